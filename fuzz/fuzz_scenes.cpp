// Scenes: any bytes as a scene file, built detached as the content check does.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TemplateLibrary& templates = fuzz::ContentApp().engine().templates();
    nlohmann::json document = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::string error;
    templates.BuildSceneRoots(document, "fuzz.json", roots, error);
    return 0;
}
