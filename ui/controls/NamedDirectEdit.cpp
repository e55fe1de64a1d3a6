/*
 * Measures what an edit touched by comparing an image's records before and after it, then files
 * the difference under the words of the settings concerned. The constructor notes the reads,
 * copies and unheld blocks known so far, and the destructor takes what was added since, so the
 * object has to live around the whole store. The free functions below it build those words from
 * translated formats, the main menu or grid headings, and keep no state.
 */
#include "ui/controls/NamedDirectEdit.h"

#include "data/channels/ChannelNumbersText.h"
#include "data/image/EditJudge.h"
#include "data/image/EditPartNames.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"

namespace {

using Side = EditPartName::Side;

// Plain set difference: ids in now but not in before. The destructor also uses it to take away
// blocks that are already claimed, not only to find growth over time.
DataTypeSet Added(const DataTypeSet& now, const DataTypeSet& before) {
    DataTypeSet added;
    for (std::uint16_t id : now.Ids())
        if (!before.Has(id))
            added.Add(id);
    return added;
}

// The reads the inputs under way made of this image: the one they judge,
// or a screen's copy they read (a popup's, read after its dialog closed).
DataTypeSet InputReads(const RadioDataImage* image) {
    return image != nullptr ? EditJudge::ReadSoFarOf(image) : DataTypeSet();
}

} // namespace

NamedDirectEdit::NamedDirectEdit(const RadioDataImage* image, std::string setting)
    : NamedDirectEdit(image, std::vector<std::string>{std::move(setting)}) {}

NamedDirectEdit::NamedDirectEdit(const RadioDataImage* image, std::string setting, std::string dependsOn)
    : NamedDirectEdit(image, std::vector<std::string>{std::move(setting)}) {
    m_dependsOn = std::move(dependsOn);
}

// The other constructors end up here. A null image leaves the read sets empty, and the destructor
// then names nothing.
NamedDirectEdit::NamedDirectEdit(const RadioDataImage* image, std::vector<std::string> settings)
    : m_image(image), m_settings(std::move(settings)), m_blanks(image), m_namesMark(EditPartNamesMark()) {
    if (m_image == nullptr)
        return;
    m_readBefore = m_image->unheldReads;
    m_inputReadBefore = InputReads(m_image);
    m_copiedBefore = m_image->unheldSourceReads;
}

NamedDirectEdit::~NamedDirectEdit() {
    if (m_image == nullptr)
        return;
    const DataTypeSet changed = m_blanks.Changed();
    DataTypeSet edited = ReadNotHeld();
    edited |= changed;
    DataTypeSet copied = Added(m_image->unheldSourceReads, m_copiedBefore);
    // Blocks named since the mark belong to changes nested in this one, so they are taken out
    // before this change names anything.
    edited = Added(edited, EditPartBlocksSince(m_image, m_namesMark, Side::Edited));
    copied = Added(copied, EditPartBlocksSince(m_image, m_namesMark, Side::CopiedFrom));
    // Worked out after the claimed blocks are gone. With changed {5} and edited {5, 25} this gives
    // {25}; had a nested change claimed 25, it would be empty.
    const DataTypeSet onlyRead = Added(edited, changed);
    // Both sets are final before the first name is filed, so every non-empty setting gets the same
    // full blocks and the first does not use them up for the rest.
    for (const std::string& setting : m_settings) {
        if (setting.empty())
            continue;
        NameEditPart(m_image, {setting, edited, Side::Edited, onlyRead, m_dependsOn});
        NameEditPart(m_image, {setting, copied, Side::CopiedFrom});
    }
}

// Joins two separate records: the image's own unheld reads and those the inputs under way made of
// it. Needs a non-null image, which the destructor has checked.
DataTypeSet NamedDirectEdit::ReadNotHeld() const {
    DataTypeSet read = Added(m_image->unheldReads, m_readBefore);
    read |= Added(InputReads(m_image), m_inputReadBefore);
    return read;
}

std::string SettingOfGroup(const std::string& setting, const std::string& group) {
    return FormatString(LoadTranslatedString(IDS_SETTING_OF_GROUP).c_str(), setting.c_str(), group.c_str());
}

std::string SettingOfChannel(const std::string& setting, int channel) {
    return SettingOfChannels(setting, {channel});
}

std::string SettingOfChannels(const std::string& setting, const std::vector<int>& channels) {
    return FormatString(LoadTranslatedString(IDS_SETTING_OF_CHANNEL).c_str(), setting.c_str(),
                        ChannelNumbersText(channels).c_str());
}

std::string ChannelsWords(const std::vector<int>& channels) {
    return FormatString(LoadTranslatedString(IDS_CHANNELS_WORDS).c_str(),
                        ChannelNumbersText(channels).c_str());
}

// The row is printed as passed, with nothing added to it.
std::string SettingInGroupRow(const std::string& setting, int row, const std::string& group) {
    return FormatString(LoadTranslatedString(IDS_SETTING_IN_GROUP_ROW).c_str(), setting.c_str(),
                        std::to_string(row).c_str(), group.c_str());
}

std::string SettingOfRow(const std::string& setting, const std::string& row) {
    return FormatString(LoadTranslatedString(IDS_SETTING_OF_ROW).c_str(), setting.c_str(), row.c_str());
}

// Gives an empty string when there is no main window or it has no menu.
std::string CommandWords(unsigned command) {
    CWnd* frame = AfxGetMainWnd();
    const CMenu* menu = frame != nullptr ? frame->GetMenu() : nullptr;
    if (menu == nullptr)
        return {};
    std::string text = menu->GetMenuString(command, MF_BYCOMMAND);
    // Cuts the shortcut text after the tab. Without a tab, find gives npos and the whole text
    // stays.
    text = text.substr(0, text.find('\t'));
    // A mnemonic of its own, "(&x)", goes whole; another only loses its "&".
    if (const std::size_t own = text.find("(&"); own != std::string::npos && text.find(')', own) != std::string::npos)
        text.erase(own, text.find(')', own) - own + 1);
    // Runs after the bracketed form is gone: "New(&N)" has already become "New", while "&New"
    // loses its "&" here.
    std::erase(text, '&');
    return text;
}

// Equal rows, or an empty top one, give the bottom text once. Line breaks become blanks, so
// "CH\nNo." in both rows gives "CH No.".
std::string HeadingWords(const std::string& top, const std::string& bottom) {
    const std::string heading = top == bottom || top.empty() ? bottom : top + " " + bottom;
    std::string words;
    for (char c : heading)
        words += c == '\n' ? ' ' : c;
    return words;
}
