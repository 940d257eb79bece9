/*
 * Works out where stored bundles live and changes them on disk. The path functions build on the
 * engine's data directory, so an engine must be current when they run. SaveAsset and Discard
 * report file errors through error codes and the log.
 */
#include "content/BundleFiles.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

fs::path BundleFiles::LevelBundlePath(const std::string& bundle) {
    // Trailing slashes go first, so "/games/data/" becomes "/games/data" before the backslash is
    // added. The size test keeps a lone "/" intact.
    std::string data = Engine::Current().dataDirectory().string();
    while (data.size() > 1 && data.back() == '/') data.pop_back();
    return data + "\\AssetDataNew4\\" + bundle;
}

fs::path BundleFiles::ChapterPath() { return Engine::Current().dataDirectory() / "AssetData" / "chapter2"; }

bool BundleFiles::Exists(const fs::path& file) {
    std::error_code ignored;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing. A status that cannot be read counts as absent.
    return fs::exists(fs::symlink_status(file, ignored));
}

std::string BundleFiles::Shown(const fs::path& file) {
    std::string text = file.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

bool BundleFiles::SaveAsset(std::string_view data, const fs::path& file) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    fs::path temporary = file;
    temporary += ".part";
    if (!error) {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Closing flushes the last buffered bytes, so a full disk may show up only here; the
        // stream has to be tested after this, not before.
        stream.close();
        if (!stream) error = std::error_code(errno ? errno : EIO, std::generic_category());
    }
    // The temporary file shares the target's folder, so this is a rename within one file system
    // and the target never holds partly written data.
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Log::Warning("Failed To Save Data to: " + Shown(file));
        Log::Warning("Error: " + error.message());
        return false;
    }
    Log::Info("Saved Data to: " + Shown(file));
    return true;
}

void BundleFiles::Discard(const fs::path& file) {
    // The status call and the removal share this variable, and the removal resets it, so the final
    // test reflects the removal. A file that is already gone is no error, and a link is removed
    // without touching its target.
    std::error_code error;
    // A folder in a bundle's place is removed whole; it can only be ours,
    // as the path is the game's own fixed name.
    if (fs::is_directory(fs::symlink_status(file, error)))
        fs::remove_all(file, error);
    else
        fs::remove(file, error);
    if (error) Log::Warning("Cannot remove the stored bundle " + file.string() + ": " + error.message());
}
