// The story record reader: any bytes as a record file.
#include "FuzzSupport.h"
#include "game/StoryDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    LevelData record;
    std::string error;
    StoryDatabase::Parse(fuzz::Text(data, size), record, error);
    return 0;
}
