// The store's open path: any bytes as the database file, then a write and a
// flush, as the game does at its first pause.
#include <fstream>

#include "FuzzSupport.h"
#include "platform/store/SqlitePreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        fuzz::QuietLog();
        return fuzz::ScratchFolder("store");
    }();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    std::ofstream(folder / "preferences.db", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                       static_cast<std::streamsize>(size));
    auto store = SqlitePreferenceStore::Open(folder);
    store->GetInt("currentLevel");
    store->SetInt("currentLevel", 1);
    store->Flush();
    return 0;
}
