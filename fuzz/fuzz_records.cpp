// The record files of the desktop services: any bytes as the attribution
// file, read at start for its forget-me mark, then a record appended.
#include <fstream>

#include "FuzzSupport.h"
#include "platform/sdk/JsonLinesAttributionSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::ScratchFolder("records") / JsonLinesAttributionSdk::kFileName;
    Engine& engine = fuzz::ContentApp().engine();
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    JsonLinesAttributionSdk sdk(engine, file);
    sdk.Start(AttributionConfig{"q7wd2mkp9bzh"});
    sdk.TrackEvent("level_achieved_1");
    if (size % 2) sdk.ForgetMe();
    return 0;
}
