// The answers of the network services: any bytes as the body of the country
// lookup and as the "date" header of the time host.
#include <string_view>

#include "FuzzSupport.h"
#include "platform/engine/HttpDate.h"
#include "services/GeolocationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    if (auto answer = GeolocationManager::Parse(text)) (void)answer->countryCode.value_or("");
    if (auto millis = HttpDate::Parse(text)) (void)HttpDate::Format(*millis);
    return 0;
}
