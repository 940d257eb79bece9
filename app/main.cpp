#include <fstream>
#include <iostream>

#include "game/GameApp.h"
#include "platform/ScriptRunner.h"

namespace {
int RunHeadless(GameApp& app) {
    ScriptRunner& runner = app.CreateScriptRunner(std::cout);
    if (!app.options().script) {
        std::cerr << "--headless needs --script FILE (or - for standard input)\n";
        return 2;
    }
    if (*app.options().script == "-") return runner.Run(std::cin);
    std::ifstream script(*app.options().script);
    if (!script) {
        std::cerr << "cannot read the script " << *app.options().script << "\n";
        return 2;
    }
    return runner.Run(script);
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = LaunchOptions::Parse(std::vector<std::string>(argv, argv + argc), error);
    if (!options) {
        std::cerr << error << "\n" << LaunchOptions::Usage();
        return 2;
    }
    if (options->showHelp) {
        std::cout << LaunchOptions::Usage();
        return 0;
    }
    if (options->checkContent) {
        GameApp app(*options);
        return app.CheckContent();
    }
    if (!options->headless) {
        std::cerr << "the window is not available in this build; use --headless --script FILE\n";
        return 2;
    }
    GameApp app(*options);
    if (!app.Start()) return 1;
    int status = RunHeadless(app);
    app.Shutdown();
    return status;
}
