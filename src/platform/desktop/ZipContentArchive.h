#pragma once

#include <map>
#include <memory>

#include "platform/engine/ContentArchive.h"

struct zip;

// A zip content archive read through libzip. Opening checks every entry's
// name and declared sizes against the limits; reading checks the real
// unpacked size again, so a header that lies gains nothing.
class ZipContentArchive : public ContentArchive {
public:
    ~ZipContentArchive() override;

    static std::unique_ptr<ZipContentArchive> Open(const std::filesystem::path& file, const Limits& limits,
                                                   std::string& error);

    std::vector<std::string> EntryNames() const override;
    bool Contains(const std::string& name) const override { return entries_.contains(name); }
    std::optional<std::string> Read(const std::string& name, std::string& error) override;

private:
    ZipContentArchive(zip* archive, Limits limits) : archive_(archive), limits_(limits) {}
    bool IndexEntries(std::string& error);

    zip* archive_;
    Limits limits_;
    std::map<std::string, std::uint64_t> entries_;  // name -> index
};

// The desktop's archive reader: every archive is a ZipContentArchive.
class ZipContentArchiveReader : public ContentArchiveReader {
public:
    std::unique_ptr<ContentArchive> Open(const std::filesystem::path& file, const ContentArchive::Limits& limits,
                                         std::string& error) override {
        return ZipContentArchive::Open(file, limits, error);
    }
};
