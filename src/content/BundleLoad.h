#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ContentArchive;

// One loaded content bundle (a bundle load request that has finished): the
// checked archive and the templates and scenes taken from it into the engine.
// Unloading removes them again.
class BundleLoad {
public:
    ~BundleLoad();
    BundleLoad(const BundleLoad&) = delete;
    BundleLoad& operator=(const BundleLoad&) = delete;

    // Checks a stored file against the shipped digest (a regular file, its
    // size, its SHA-256), then opens it within the archive limits. Null with
    // error set when anything fails.
    static std::unique_ptr<BundleLoad> Open(const std::string& bundle, const std::filesystem::path& file,
                                            std::string& error);
    // Bytes that match the shipped digest of the bundle; error says why not.
    static bool MatchesDigest(const std::string& bundle, std::string_view bytes, std::string& error);

    static std::string LevelEntry(int level);
    // The template of a level number into the engine's library: its library
    // path, or "" (logged) when the bundle has none or it is no level template.
    std::string LoadLevelTemplate(int level);
    // The first scene entry of the bundle ("Assets/Scenes/Chapter2.scene"), or "".
    std::string FirstScenePath() const;
    // Registers that scene with the engine under its file name without extension.
    bool PrepareScene(const std::string& entry, std::string& sceneName, std::string& error);
    void Unload();

    const std::string& name() const { return name_; }
    const std::vector<std::string>& templates() const { return templates_; }

private:
    BundleLoad(std::string name, std::unique_ptr<ContentArchive> archive);

    std::string name_;
    std::unique_ptr<ContentArchive> archive_;
    std::vector<std::string> templates_;  // library paths added
};
