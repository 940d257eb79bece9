/*
 * Builds a mailto link from the support address, the game's name and a device report, and hands it
 * to the device to open. MailUrl calls Body and escapes both the subject and the body. The
 * advertising identifier is read on the first frame; until it is set, Body leaves the ADID line
 * empty.
 */
#include "services/ContactUsManager.h"

#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "services/NetworkSettings.h"

std::string ContactUsManager::MyEscapeURL(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // The unsigned type keeps bytes above 127 positive, so c >> 4 stays within kHex. Multi-byte
    // characters are escaped byte by byte: "é" in UTF-8 is C3 A9 and becomes "%C3%A9", while a
    // newline becomes "%0A".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0f];
        }
    }
    return escaped;
}

std::string ContactUsManager::Body() const {
    DeviceInfo& device = Engine::Current().device();
    std::string region = Engine::Current().preferences().GetString(SaveKeys::countryCode, "");
    return "\n" + std::string(19, '-') + "\nDevice: " + device.Model() + " " + device.DeviceName() +
           "\niOS/Android version: " + device.OperatingSystem() + "\nApp version: " + device.AppVersion() +
           "\nRegion: " + region + "\nADID: " + advertisingId.value_or("");
}

std::string ContactUsManager::MailUrl() const {
    const auto* settings = Engine::Current().Service<NetworkSettings>();
    // The component's own address wins over the settings. It goes into the link unescaped, unlike
    // the subject and body.
    std::string address = !email.empty() ? email : settings ? settings->supportEmail : "";
    return "mailto:" + address + "?subject=" + MyEscapeURL(gameName) + "&body=" + MyEscapeURL(Body());
}

void ContactUsManager::ContactUsCall() { Engine::Current().device().OpenUrl(MailUrl()); }

void ContactUsManager::OnFirstFrame() {
    std::string identifier = Engine::Current().device().AdvertisingIdentifier();
    // The desktop's identifier is the game's own, so tracking is never limited by the system.
    Log::Info("advertisingId " + identifier + " True " + (identifier.empty() ? "no advertising identifier" : ""));
    advertisingId = identifier;
}
