/*
 * Opens the settings screen registered for a menu command and commits its edits. FindScreen maps
 * the command id to a descriptor, which builds the dialog over a private copy; RunSettingsCommand
 * shows it modally and, after OK, commits the copy, reports refused changes and refreshes the
 * views if the descriptor asks for that.
 */
#include "app/commands/SettingsCommands.h"

#include "app/document/CHestaraDoc.h"
#include "platform/sys/core/MessageBoxService.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "ui/controls/ChangesNotKept.h"
#include "ui/screens/ScreenRegistry.h"

bool HasSettingsDialog(UINT id) {
    return FindScreen(id) != nullptr;
}

std::unique_ptr<CDialog> MakeSettingsDialog(UINT id, RadioDataImage* copy, CWnd* parent,
                                            const RadioDataImage* working) {
    const ScreenDescriptor* screen = FindScreen(id);
    return screen ? screen->makeDialog({copy, parent, working}) : nullptr;
}

bool RunSettingsCommand(UINT id, CHestaraDoc& document, CWnd* parent) {
    const ScreenDescriptor* screen = FindScreen(id);
    if (screen == nullptr)
        return false;
    EditCopy copy = document.MakeEditCopy();
    // Taken before the modal loop runs: the comparison after OK needs the content as it was when
    // the copy was made.
    const unsigned openedOn = document.Content();
    std::unique_ptr<CDialog> dialog = screen->makeDialog({copy.Image(), parent, document.GetWorkingImage()});
    if (dialog == nullptr || dialog->DoModal() != IDOK)
        return false;
    // The copy belongs to the content the screen was opened on: over another
    // one (a file opened meanwhile) it would put back the document it replaced.
    if (document.Content() != openedOn) {
        HSMessageBox(LoadTranslatedString(IDS_SCREEN_DOCUMENT_REPLACED), "", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // A refused change does not fail the command: the user is told, and the function still returns
    // true.
    TellChangesNotKept(document.GetWorkingImage(), document.CommitWorkingCopy(copy, screen->commitsTags),
                       copy.Image());
    if (screen->refreshesPanes)
        document.UpdateAllViews(nullptr, CHestaraDoc::kHintImageChanged);
    return true;
}
