#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// One reminder: its texts in the nine languages, its icons and its type,
// which decides how many hours after leaving it is shown.
struct NotificationData {
    enum class NotifcationType { checkYourMom = 0, checkYourChild = 1, childGrowing = 2, momMissYou = 3 };
    static constexpr std::size_t kLanguages = 9;
    static constexpr const char* kFile = "texts/Reminders.json";

    std::array<std::string, kLanguages> title;
    std::array<std::string, kLanguages> description;
    std::string largeIconId;
    std::string smallIconId;
    NotifcationType type = NotifcationType::checkYourMom;

    // Every reminder of the file; errors name file and field. A broken record is left out.
    static std::vector<NotificationData> Load(const std::filesystem::path& assets, std::vector<std::string>& errors);
};
