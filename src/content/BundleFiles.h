#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where stored bundles live, and the writing and discarding of them.
class BundleFiles {
public:
    // The data folder's path text, a backslash, "AssetDataNew4", a backslash
    // and the bundle name. The backslashes are part of the name: on this
    // desktop the file lies beside the data folder.
    static std::filesystem::path LevelBundlePath(const std::string& bundle);
    // <data>/AssetData/chapter2.
    static std::filesystem::path ChapterPath();
    static bool Exists(const std::filesystem::path& file);
    // Writes through a temporary file beside the target, so a failed write
    // (a full disk) leaves no half file. Logs as the game always has.
    static bool SaveAsset(std::string_view data, const std::filesystem::path& file);
    // Removes a stored bundle that failed its checks (a file or a folder in its place).
    static void Discard(const std::filesystem::path& file);
    // The path as the log shows it: every forward slash as a backslash.
    static std::string Shown(const std::filesystem::path& file);
};
