/*
 * Tries the startup candidates in order until TryCandidate says that the search is over. Loading
 * is left to the caller's function; the code here judges its result and tells a missing file from
 * an unreadable one. The scratch images used for the profile's variant and for the sibling files
 * keep those lookups out of the document's image.
 */
#include "app/document/StartupFileSearch.h"

#include "app/commands/HardwareProfile.h"
#include "app/document/DocumentDataFile.h"
#include "data/files/PlainDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/MessageBoxService.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr unsigned kNoDefaultFileText = IDS_NO_DEFAULT_FILE;
constexpr unsigned kCannotOpenFileText = IDS_CANNOT_OPEN_FILE;
const char* const kSiblingDefaultFiles[] = {"default_kpr610v.h615", "default_kpr610ua.h615",
                                            "default_kpr610ud.h615"};

// The error_code overload makes a failed lookup count as "not there" instead of throwing.
bool IsThere(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The variant comes from the hardware identity loaded into a scratch image.
std::string ProfileVariantFile() {
    RadioImageHolder scratch;
    LoadHardwareIdentity(scratch.Image());
    return GetModuleFolder() + GetDefaultDataFileName(GetRadioVariantId(scratch.Image()), 1);
}

// Loads one candidate; true when the search ends with it. A damaged file
// the user chose not to open is passed over like one that is not there.
bool TryCandidate(const std::string& path, int addToRecent, const StartupFileLoader& load,
                  StartupSearchResult& found) {
    found.result = load(path, addToRecent);
    if (found.result == 1)
        found.loadedPath = path;
    // Tested before the last line, which would otherwise end the search, as a declined file has a
    // nonzero result.
    if (found.result == kDataFileDeclined)
        return false;
    // Result 0 alone is ambiguous: with the file on disk it means unreadable and ends the search,
    // without it the next candidate gets its turn.
    return found.result != 0 || IsThere(path);
}

} // namespace

StartupSearchResult SearchStartupFile(const std::string& commandLineFile, const StartupFileLoader& load) {
    StartupSearchResult found;
    if (!commandLineFile.empty() && TryCandidate(commandLineFile, 1, load, found)) {
        if (found.result != 1)
            HSMessageBox(LoadTranslatedString(kCannotOpenFileText), "", MB_OK);
        return found;
    }
    if (TryCandidate(ProfileVariantFile(), 0, load, found))
        return found;
    if (TryCandidate(GetModuleFolder() + GetFallbackDataFileName(), 0, load, found))
        return found;
    if (!HasSiblingDefaultFile()) {
        HSMessageBox(LoadTranslatedString(kNoDefaultFileText), "", MB_OK);
        found.defaultFileMissing = true;
    }
    return found;
}

bool HasSiblingDefaultFile() {
    for (const char* name : kSiblingDefaultFiles) {
        // A new, reset image for each name, so one failed read leaves nothing behind for the next.
        RadioImageHolder scratch;
        ResetRadioImage(scratch.Image());
        if (ReadPlainDataFile(GetModuleFolder() + name, scratch.Image()) == 1)
            return true;
    }
    return false;
}
