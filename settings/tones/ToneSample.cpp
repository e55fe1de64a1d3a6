/*
 * Builds the path of a tone's sample file from its row in an option table, and plays such a file
 * through a CPhrase. A path gets no test of its own before the load, so an empty one takes the
 * same way as a missing file.
 */
#include "settings/tones/ToneSample.h"

#include "platform/win/dialogs/MessageBox.h"
#include "settings/tones/CPhrase.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"

namespace {

constexpr const char* kToneFolder = "Tone_sample/";

bool CanNameFile(const std::string& label) {
    return !label.empty() && label.find_first_of("/\\") == std::string::npos &&
           label.find("..") == std::string::npos;
}

} // namespace

std::string ToneSamplePath(const OptionItem* table, int key) {
    const int row = table ? FindOptionRowByKey(table, key) : -1;
    if (row < 0)
        return std::string();
    const OptionItem& item = table[row];
    const std::string& label = item.baseText.empty() ? item.label : item.baseText;
    if (!CanNameFile(label))
        return std::string();
    return GetModuleFolder() + kToneFolder + label + ".wav";
}

void PreviewToneSample(CPhrase* player, CWnd* screen, const std::string& path) {
    if (player->Load(path, TRUE)) {
        // Play's result is not looked at: the box below tells of a failed load only.
        player->Play();
        return;
    }
    const std::string text = LoadTranslatedString(kToneFileNotFoundString) + path;
    MessageBox(screen ? screen->GetSafeHwnd() : nullptr, text, "", MB_OK | MB_ICONEXCLAMATION);
}
