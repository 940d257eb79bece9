/*
 * Opens a zip file through libzip, indexes its entries once, then unpacks single entries into
 * memory on request. Open hands the libzip handle to a new object, and IndexEntries walks the
 * entries, giving up at the first one that breaks a limit and otherwise filling entries_ with name
 * to index. Read and EntryNames work from that map, so they depend on a completed IndexEntries.
 * Failures come back as null, false or an empty optional, with the reason in error.
 */
#include "platform/desktop/ZipContentArchive.h"

#include <zip.h>

#include <system_error>

namespace {
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the zip_error_t, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}
}  // namespace

ZipContentArchive::~ZipContentArchive() { zip_discard(archive_); }

std::unique_ptr<ZipContentArchive> ZipContentArchive::Open(const std::filesystem::path& file, const Limits& limits,
                                                           std::string& error) {
    std::error_code status;
    // The error_code overload keeps a missing or unreachable path from throwing; it simply counts
    // as not a file.
    if (!std::filesystem::is_regular_file(file, status)) {
        error = "not a file";
        return nullptr;
    }
    int code = 0;
    // ZIP_CHECKCONS: a truncated or inconsistent archive fails here, not halfway.
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        error = "not a readable archive: " + ZipErrorText(code);
        return nullptr;
    }
    // The unique_ptr owns the handle from here on, so a failed IndexEntries closes the archive
    // through the destructor.
    std::unique_ptr<ZipContentArchive> opened(new ZipContentArchive(archive, limits));
    if (!opened->IndexEntries(error)) return nullptr;
    return opened;
}

bool ZipContentArchive::IndexEntries(std::string& error) {
    zip_int64_t count = zip_get_num_entries(archive_, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits_.maxEntries) {
        error = "holds " + std::to_string(count) + " entries, more than " + std::to_string(limits_.maxEntries);
        return false;
    }
    std::uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !stat.name) {
            error = "entry " + std::to_string(index) + " cannot be read";
            return false;
        }
        std::string name = stat.name;
        if (!IsSafeEntryName(name)) {
            error = "entry \"" + name + "\" is not a plain relative name";
            return false;
        }
        if (stat.size > limits_.maxEntryBytes) {
            error = "entry \"" + name + "\" unpacks to " + std::to_string(stat.size) + " bytes";
            return false;
        }
        // The extra byte gives tiny entries some room: at a ratio of 200, an entry packed into 9
        // bytes may unpack to 2000, and one packed into 0 bytes to 200.
        if (stat.size > (stat.comp_size + 1) * limits_.maxRatio) {
            error = "entry \"" + name + "\" packs too tightly to be content";
            return false;
        }
        total += stat.size;
        // Tested after each addition, so the walk stops at the entry that crosses the limit. With
        // the default limits, eight entries of 4 MiB just fit.
        if (total > limits_.maxTotalBytes) {
            error = "the entries unpack to more than " + std::to_string(limits_.maxTotalBytes) + " bytes";
            return false;
        }
        // emplace does not overwrite, so a repeated name shows up here instead of hiding one of
        // the two entries.
        if (!entries_.emplace(name, static_cast<std::uint64_t>(index)).second) {
            error = "entry \"" + name + "\" appears twice";
            return false;
        }
    }
    return true;
}

std::vector<std::string> ZipContentArchive::EntryNames() const {
    std::vector<std::string> names;
    // The map is sorted, so names come in name order, not in archive order.
    for (const auto& [name, index] : entries_) names.push_back(name);
    return names;
}

std::optional<std::string> ZipContentArchive::Read(const std::string& name, std::string& error) {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        error = "no entry \"" + name + "\"";
        return std::nullopt;
    }
    zip_file_t* entry = zip_fopen_index(archive_, found->second, 0);
    if (!entry) {
        error = "entry \"" + name + "\" cannot be opened: " + zip_strerror(archive_);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16384];
    zip_int64_t got = 0;
    // zip_fread gives 0 at the end and a negative number on an error; both end the loop, and got
    // tells them apart afterwards.
    while ((got = zip_fread(entry, chunk, sizeof chunk)) > 0) {
        // The declared size was checked; the real one is checked as it grows.
        if (bytes.size() + static_cast<std::uint64_t>(got) > limits_.maxEntryBytes) {
            zip_fclose(entry);
            error = "entry \"" + name + "\" unpacks past its limit";
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    if (got < 0) {
        // The message is taken before zip_fclose, because it belongs to the open entry.
        error = "entry \"" + name + "\" is damaged: " + zip_file_strerror(entry);
        zip_fclose(entry);
        return std::nullopt;
    }
    zip_fclose(entry);
    return bytes;
}
