// Templates: any bytes as a template file, built the way the game builds a
// level (nested templates come from the game's assets).
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TemplateLibrary& templates = fuzz::ContentApp().engine().templates();
    nlohmann::json document = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    templates.Add("Fuzz/Input", std::move(document));
    const Template* source = templates.Load("Fuzz/Input");
    std::string error;
    if (source) templates.Build(*source, error);
    return 0;
}
