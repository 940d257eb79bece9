// The text tables: any bytes as each of the text files.
#include <fstream>

#include "FuzzSupport.h"
#include "localization/LanguageLocalizationGame.h"
#include "localization/LanguageLocalizationLoading.h"
#include "localization/LocalizationDatabase.h"
#include "localization/LocalizationStaticText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once, at the first input; later inputs reuse the folder and overwrite its files.
    static const std::filesystem::path assets = [] {
        fuzz::ContentApp();  // the checks read the value cache through the engine
        std::filesystem::path folder = fuzz::ScratchFolder("texts");
        // An ofstream creates a missing file but not a missing folder, so the subfolder has to
        // exist before the first write.
        std::filesystem::create_directories(folder / "texts");
        return folder;
    }();
    // Every table gets the same bytes, so one input tries all four readers. Each stream closes
    // within its own pass, before the checks below open the files.
    for (const char* file : {LocalizationDatabase::kFile, LocalizationStaticText::kFile, LanguageLocalizationGame::kFile,
                             LanguageLocalizationLoading::kFile}) {
        std::ofstream(assets / file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                                 static_cast<std::streamsize>(size));
    }
    LocalizationDatabase::CheckContent(assets);
    LocalizationStaticText::CheckContent(assets);
    LanguageLocalizationGame::CheckContent(assets);
    LanguageLocalizationLoading::CheckContent(assets);
    return 0;
}
