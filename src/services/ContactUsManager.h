#pragma once

#include <optional>
#include <string>

#include "game/base/Manager.h"

// Opens the mail app with a support e-mail whose body lists the device, the
// system and app versions, the region and the advertising identifier.
class ContactUsManager : public Manager<ContactUsManager, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(ContactUsManager)
public:
    std::string email;  // empty: the network settings' support address
    std::string gameName = "Tendrell";
    std::optional<std::string> advertisingId;

    void ContactUsCall();
    // The mail address this call opens.
    std::string MailUrl() const;
    std::string Body() const;
    // URL escaping with spaces as "%20" (never "+").
    static std::string MyEscapeURL(const std::string& text);

protected:
    void OnFirstFrame() override;
};
