/*
 * Finds the name of the help page for a context number. The number is looked up in the topic map
 * with less and less detail, and when no key matches, a page name is built from a folder table and
 * the screen's dialog caption. The result is a relative name with forward slashes; whether such a
 * page exists is not checked here, so callers have to deal with a missing one.
 */
#include "ui/help/DialogHelpPage.h"

#include "platform/win/resources/ResourceLoader.h"
#include "share/language/LanguageTable.h"
#include "ui/help/HelpTopicMap.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// One row of the folder table. Rows must stay in ascending screen order, because the lookup is a
// binary search; a row out of place can hide itself or others. Folders carry no slash at either
// end.
struct ScreenFolder {
    int screen;
    const char* folder;
};

// The folder each screen's own page lies in, by screen; the pages of its
// controls may lie in folders below it.
constexpr ScreenFolder kScreenFolders[] = {
    {128, "Help"},
    {134, "Main/Ch"},
    {140, "Main/Ch"},
    {142, "Main/Ch"},
    {143, "Main/Ch"},
    {177, "Common"},
    {178, "Common"},
    {222, "Main/Ch"},
    {223, "Main/Ch"},
    {233, "Radio/CHBaseLineAlignment/RX/SQL"},
    {235, "Radio/CHBaseLineAlignment"},
    {237, "Radio/CHBaseLineAlignment/Modulation"},
    {240, "Radio/CHBaseLineAlignment/TXPower"},
    {241, "Radio/CHBaseLineAlignment/RX"},
    {276, "Radio/CHBaseLineAlignment/Modulation"},
    {277, "Radio/CHBaseLineAlignment/Modulation"},
    {278, "Radio/CHBaseLineAlignment/Modulation"},
    {281, "Radio/CHBaseLineAlignment/Modulation"},
    {287, "Radio/CHBaseLineAlignment/Sub-Audio"},
    {307, "Radio/CHBaseLineAlignment/TXPower"},
    {308, "Radio/CHBaseLineAlignment/TXPower"},
    {309, "Radio/CHBaseLineAlignment/TXPower"},
    {310, "Radio/CHBaseLineAlignment/TXPower"},
    {339, "Radio/CHBaseLineAlignment/Sub-Audio"},
    {340, "Radio/CHBaseLineAlignment/Sub-Audio"},
    {341, "Radio/CHBaseLineAlignment/Sub-Audio"},
    {342, "Radio/CHBaseLineAlignment/Sub-Audio"},
    {343, "Radio/CHBaseLineAlignment/Sub-Audio"},
    {344, "Radio/CHBaseLineAlignment/OtherItems"},
    {350, "Common"},
    {351, "Common"},
    {352, "Common"},
    {354, "Common"},
    {355, "Common"},
    {356, "Common"},
    {357, "Common"},
    {358, "Common/Key"},
    {359, "Common"},
    {360, "Common"},
    {361, "Common"},
    {362, "Common"},
    {363, "Common"},
    {364, "Common"},
    {365, "Common"},
    {366, "Common"},
    {368, "Common"},
    {369, "Common"},
    {400, "Signal/DTMF"},
    {401, "Signal/DTMF"},
    {402, "Signal/DTMF"},
    {403, "Signal/2T"},
    {404, "Signal/2T"},
    {405, "Signal/5T"},
    {406, "Signal/5T"},
    {407, "Signal/5T"},
    {408, "Signal/5T"},
    {409, "Signal/5T"},
    {410, "Signal/5T"},
    {411, "Signal/5T/Sts"},
    {412, "Signal/5T/Sts"},
    {450, "Radio"},
    {468, "Radio/CHBaseLineAlignment/Sub-Audio"},
    {600, "Channel"},
    {601, "Channel"},
    {602, "File"},
    {603, "File"},
    {606, "Common/Key"},
    {610, "Common"},
    {611, "Common"},
    {613, "Common"},
    {614, "Signal/SDL"},
    {615, "Signal/SDL"},
    {616, "File"},
    {617, "File"},
    {618, "Signal/SDL"},
    {619, "Signal/SDL"},
    {620, "Signal/SDL"},
    {629, "Signal/SDL"},
    {630, "Channel"},
    {631, "Channel"},
    {632, "Channel"},
    {637, "Main/ZoneInfo"},
    {643, "Main/Ch"},
    {644, "Digital"},
    {647, "Digital"},
    {648, "Digital"},
    {649, "Digital"},
    {650, "Digital"},
    {653, "Common"},
    {654, "Common"},
    {655, "Signal/SDL"},
    {656, "Digital"},
    {657, "Digital"},
    {658, "Radio"},
    {661, "Channel"},
    {663, "Signal"},
    {664, "Signal/Telvex"},
};

constexpr const char* kRoot = "Hestara/";

// Spaces and punctuation are dropped, so "A-B 2" gives "AB2". A missing template or a caption
// without letters or digits gives the number instead, such as "357". Characters are read as
// unsigned because std::isalnum is undefined for negative values.
std::string CaptionPageName(int screenId) {
    const DialogTemplate* dialog = ResourceLoader::Current().FindDialog(static_cast<UINT>(screenId));
    std::string name;
    if (dialog)
        for (const unsigned char c : dialog->caption)
            if (std::isalnum(c))
                name += static_cast<char>(std::toupper(c));
    return name.empty() ? std::to_string(screenId) : name;
}

// The lowest four decimal digits hold the control and the digits from ten million up the
// sub-screen: 13570012 % 10000000 is 3570012, and dividing by 10000 leaves screen 357.
int ScreenOf(int rid) {
    return (rid % 10000000) / 10000;
}

} // namespace

std::string DialogHelpFolder(int screenId) {
    // lower_bound stops at the first row not below the id, which may belong to a later screen: 353
    // lands on the row of 354. Hence the equality test after the end test.
    const auto found = std::lower_bound(std::begin(kScreenFolders), std::end(kScreenFolders), screenId,
                                        [](const ScreenFolder& row, int id) { return row.screen < id; });
    return found != std::end(kScreenFolders) && found->screen == screenId ? found->folder : "";
}

std::string DialogHelpPage(int screenId) {
    const std::string folder = DialogHelpFolder(screenId);
    // The slash is added only after a folder, so a screen without one does not get a double slash.
    return kRoot + (folder.empty() ? std::string() : folder + "/") + CaptionPageName(screenId) + ".htm";
}

std::string HelpPageName(const std::string& topicPath) {
    std::string name = topicPath;
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::string HelpPageOfContext(int rid) {
    if (rid == 0)
        return {};
    const int screen = ScreenOf(rid);
    // For 13570012 the keys tried are the number itself, then sub-screen 1 with screen 357 and no
    // control, then screen 357 alone. The first non-empty path wins, so a specific page must stay
    // ahead of the general ones.
    for (const int key : {rid, MakeRid(rid / 10000000, screen, 0), MakeRid(0, screen, 0)}) {
        const std::string topic = GetHelpTopicPath(key);
        if (!topic.empty())
            return HelpPageName(topic);
    }
    return DialogHelpPage(screen);
}
