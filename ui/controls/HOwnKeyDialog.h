#pragma once
// A modal dialog on a copy of the document whose keys it translates through
// accelerator tables (the main window's, its own). A command a key brings
// acts on this dialog alone: one the dialog has no handler for never takes
// the ordinary command route on to the owner window, whose channel and file
// commands would change the document behind the copy that OK then writes
// back over them. Such a key goes on to the focused window instead, so an
// editor still cuts with Ctrl+X.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/menus/Accelerators.h"

class HOwnKeyDialog : public CDialog {
public:
    explicit HOwnKeyDialog(UINT templateId, CWnd* parent = nullptr);

    BOOL OnCmdMsg(UINT id, int code, void* extra) override;

protected:
    // True when the key matched a command of the table that this dialog
    // handled; false leaves the message to the rest of the key handling.
    bool TranslateOwnKey(HACCEL table, MSG* msg);

private:
    bool m_translatingKey = false;
    bool m_keyHandled = false;
};
