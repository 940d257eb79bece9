// The remote A/B variables: any bytes as the answer of the variable service.
#include <fstream>

#include "FuzzSupport.h"
#include "ads/ads_types.h"
#include "platform/sdk/HouseRemoteVariables.h"

// Puts the input through the whole path of the remote values: written to a file, loaded by a fresh
// service, then read into a fresh ABVariables, so no value carries over from one input to the
// next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        fuzz::QuietLog();
        return fuzz::ScratchFolder("remote") / "remote.json";
    }();
    // The temporary stream closes at the end of this statement, so the service reads a complete
    // file.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    HouseRemoteVariables::Options options;
    options.source = file.string();
    HouseRemoteVariables service(options);
    service.LoadVariables();
    service.Poll();
    ABVariables values;
    values.GetVariables(service);
    return 0;
}
