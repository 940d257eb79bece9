// Links the game and the engine layer without the desktop target and checks
// the authored content through them: if game or engine code needed SDL, GL,
// SQLite or curl, this program would not link.
#include <memory>
#include <string>

#include "game/GameApp.h"
#include "platform/engine/Backends.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/store/MemoryPreferenceStore.h"

namespace {
class FixedDevice : public DeviceInfo {
public:
    std::string LanguageTag() const override { return "en"; }
    std::string Model() const override { return "link check"; }
    std::string OperatingSystem() const override { return "none"; }
    std::string AppVersion() const override { return TENDRELL_VERSION; }
    bool IsNetworkReachable() const override { return false; }
    std::int64_t UnixMillis() const override { return 0; }
    int LocalUtcOffsetSeconds() const override { return 0; }
    bool OpenUrl(const std::string&) override { return false; }
};

class NoPlatform : public Backends {
public:
    std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path&) override {
        return std::make_unique<MemoryPreferenceStore>();
    }
    std::unique_ptr<DeviceInfo> CreateDevice(const LaunchOptions&) override { return std::make_unique<FixedDevice>(); }
    void Install(Installer&) override {}
};
}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    options.headless = true;
    options.contentDirectory = argc > 1 ? argv[1] : TENDRELL_SOURCE_ASSETS;
    NoPlatform platform;
    GameApp app(options, platform);
    return app.CheckContent();
}
