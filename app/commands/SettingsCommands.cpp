#include "app/commands/SettingsCommands.h"

#include "app/document/CHestaraDoc.h"

#include <algorithm>
#include <map>

namespace {

constexpr bool kTags = true;
constexpr bool kImageOnly = false;
constexpr bool kRefresh = true;
constexpr bool kNoRefresh = false;

// clang-format off
constexpr SettingsCommandRow kSettingsCommands[] = {
    // Common
    {32832, kTags, kRefresh},   // Hardware
    {32833, kTags, kRefresh},   // Option
    {32834, kTags, kRefresh},   // Power Saving
    {32835, kTags, kRefresh},   // Front Panel
    {32836, kTags, kRefresh},   // Key Function (its maker picks the screen by product type)
    {32837, kTags, kRefresh},   // Emergency
    {32838, kTags, kRefresh},   // Password
    {32839, kTags, kRefresh},   // Direct CH
    {32840, kTags, kRefresh},   // Mobile D-SUB 15
    {32841, kTags, kRefresh},   // Miscellaneous
    {32842, kTags, kRefresh},   // CH Announcement
    {32843, kTags, kRefresh},   // Marketing
    {32867, kTags, kRefresh},   // Marketing (the same screen)
    {32844, kTags, kRefresh},   // Vote Menu
    {32935, kTags, kRefresh},   // LTR Common
    {32936, kTags, kRefresh},   // LTR Universal ID List
    // Digital
    {32938, kTags, kRefresh},   // DMR Common
    {32939, kTags, kRefresh},   // Contact List
    {32945, kTags, kRefresh},   // Text Message
    // Signaling: the panes show the change at their next refresh
    {32845, kTags, kNoRefresh}, // DTMF Dialing
    {32846, kTags, kNoRefresh}, // DTMF ANI
    {32847, kTags, kNoRefresh}, // DTMF Page
    {32848, kTags, kNoRefresh}, // 2-Tone Setting
    {32849, kTags, kNoRefresh}, // 2-Tone System
    {32850, kTags, kNoRefresh}, // 5-Tone Common
    {32851, kTags, kNoRefresh}, // 5-Tone Table
    {32852, kTags, kNoRefresh}, // 5-Tone System
    {32853, kTags, kNoRefresh}, // 5-Tone Status
    {32854, kTags, kNoRefresh}, // Selectable Tone
    {32888, kTags, kNoRefresh}, // SDL1200 Common
    {32889, kTags, kNoRefresh}, // SDL1200 System
    {32890, kTags, kNoRefresh}, // SDL1200 Call
    {32961, kTags, kNoRefresh}, // Telvex ANI
    // Channel
    {32863, kTags, kRefresh},   // Scan Setting
    {32864, kTags, kRefresh},   // Group Allocation
    {32868, kTags, kRefresh},   // Search Setting
    // View
    {32925, kImageOnly, kRefresh}, // Setup Type
};
// clang-format on

std::map<UINT, SettingsDialogMaker>& Makers() {
    static std::map<UINT, SettingsDialogMaker> makers;
    return makers;
}

} // namespace

std::span<const SettingsCommandRow> SettingsCommandTable() {
    return kSettingsCommands;
}

const SettingsCommandRow* FindSettingsCommand(UINT id) {
    const auto found = std::find_if(std::begin(kSettingsCommands), std::end(kSettingsCommands),
                                    [id](const SettingsCommandRow& row) { return row.id == id; });
    return found == std::end(kSettingsCommands) ? nullptr : found;
}

void RegisterSettingsDialog(UINT id, SettingsDialogMaker maker) {
    if (maker && FindSettingsCommand(id))
        Makers()[id] = std::move(maker);
    else
        Makers().erase(id);
}

bool HasSettingsDialog(UINT id) {
    return Makers().count(id) != 0;
}

std::unique_ptr<CDialog> MakeSettingsDialog(UINT id, RadioDataImage* copy, CWnd* parent) {
    const auto maker = Makers().find(id);
    return maker == Makers().end() ? nullptr : maker->second(copy, parent);
}

bool RunSettingsCommand(UINT id, CHestaraDoc& document, CWnd* parent) {
    const SettingsCommandRow* row = FindSettingsCommand(id);
    if (row == nullptr || !HasSettingsDialog(id))
        return false;
    RadioImageHolder copy = document.MakeWorkingCopy();
    std::unique_ptr<CDialog> dialog = MakeSettingsDialog(id, copy.Image(), parent);
    if (dialog == nullptr || dialog->DoModal() != IDOK)
        return false;
    document.CommitWorkingCopy(copy, row->commitsTags);
    if (row->refreshesPanes)
        document.UpdateAllViews(nullptr, CHestaraDoc::kHintImageChanged);
    return true;
}
