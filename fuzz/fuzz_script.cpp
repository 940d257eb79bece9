// The script reader and its built-in commands, against an engine without scenes.
#include <sstream>

#include "FuzzSupport.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::ContentApp().engine();
    // One frame a second keeps the longest wait a script may ask for short.
    std::ostringstream output;
    ScriptRunner runner(engine, 1.0, output);
    std::istringstream script(fuzz::Text(data, size));
    runner.Run(script);
    return 0;
}
