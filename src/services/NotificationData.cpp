/*
 * Parses reminder records from a JSON file, checking the type and content of each field. The
 * helpers only report success or failure; Load adds the message, since it knows the record's
 * index. A faulty record is left out while the rest still load, so a caller can receive both
 * reminders and errors.
 */
#include "services/NotificationData.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

bool ReadTexts(const Json& record, const char* key, std::array<std::string, NotificationData::kLanguages>& out) {
    auto it = record.find(key);
    // The exact size lets the loop index the JSON array and the output with the same i.
    if (it == record.end() || !it->is_array() || it->size() != NotificationData::kLanguages) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A failure here can leave out partly filled; Load then discards the whole record.
        if (!(*it)[i].is_string() || (*it)[i].get<std::string>().empty()) return false;
        out[i] = (*it)[i].get<std::string>();
    }
    return true;
}

bool ReadId(const Json& record, const char* key, std::string& out) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_string() || it->get<std::string>().empty()) return false;
    out = it->get<std::string>();
    return true;
}
}  // namespace

std::vector<NotificationData> NotificationData::Load(const std::filesystem::path& assets,
                                                     std::vector<std::string>& errors) {
    std::vector<NotificationData> reminders;
    std::ifstream in(assets / kFile);
    // A missing file becomes a null document, which fails the object test below just as a syntax
    // error does, so both give the same message.
    Json document = in ? Json::parse(in, nullptr, false) : Json();
    if (!document.is_object() || !document.contains("reminders") || !document["reminders"].is_array()) {
        errors.push_back(std::string(kFile) + ": expected an object with a \"reminders\" array");
        return reminders;
    }
    const Json& records = document["reminders"];
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Json& record = records[i];
        std::string where = std::string(kFile) + ": reminders[" + std::to_string(i) + "]: ";
        NotificationData data;
        if (!record.is_object()) {
            errors.push_back(where + "expected an object");
            continue;
        }
        // The list is shared by all records, so each one compares against its own starting count.
        // If record 0 added two errors, record 1 starts at 2 and is kept only if the count is
        // still 2.
        std::size_t before = errors.size();
        if (!ReadTexts(record, "title", data.title)) errors.push_back(where + "title: nine non-empty texts");
        if (!ReadTexts(record, "description", data.description))
            errors.push_back(where + "description: nine non-empty texts");
        if (!ReadId(record, "largeIconId", data.largeIconId)) errors.push_back(where + "largeIconId: an icon name");
        if (!ReadId(record, "smallIconId", data.smallIconId)) errors.push_back(where + "smallIconId: an icon name");
        auto type = record.find("type");
        // A value such as 2.0 is stored as a floating-point number and refused. The range matters
        // beyond this function: MyNotifications uses the type as an index into a four-entry table.
        if (type == record.end() || !type->is_number_integer() || type->get<int>() < 0 || type->get<int>() > 3)
            errors.push_back(where + "type: 0 to 3");
        else
            data.type = static_cast<NotifcationType>(type->get<int>());
        if (errors.size() == before) reminders.push_back(std::move(data));
    }
    return reminders;
}
