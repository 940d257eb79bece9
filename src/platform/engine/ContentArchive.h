#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A downloaded content archive opened for reading. It is data only: entries
// are read by the names the game asks for, never unpacked to disk, and
// opening refuses archives over the limits or with unsafe entry names.
class ContentArchive {
public:
    struct Limits {
        std::size_t maxEntries = 64;
        std::uint64_t maxEntryBytes = 4u << 20;   // one entry, unpacked
        std::uint64_t maxTotalBytes = 32u << 20;  // every entry, unpacked
        std::uint64_t maxRatio = 200;             // unpacked bytes per packed byte
    };

    virtual ~ContentArchive() = default;
    ContentArchive(const ContentArchive&) = delete;
    ContentArchive& operator=(const ContentArchive&) = delete;

    virtual std::vector<std::string> EntryNames() const = 0;
    virtual bool Contains(const std::string& name) const = 0;
    // The unpacked bytes of one entry, or nothing with error set.
    virtual std::optional<std::string> Read(const std::string& name, std::string& error) = 0;

    // True for a relative name of plain parts: no "..", ".", empty parts,
    // backslashes, drive letters or control characters.
    static bool IsSafeEntryName(const std::string& name);

protected:
    ContentArchive() = default;
};

// Opens content archives; the platform provides one as an engine service.
class ContentArchiveReader {
public:
    virtual ~ContentArchiveReader() = default;
    // Null with error set when the file is no archive, is damaged or breaks a limit.
    virtual std::unique_ptr<ContentArchive> Open(const std::filesystem::path& file, const ContentArchive::Limits& limits,
                                                 std::string& error) = 0;
};
