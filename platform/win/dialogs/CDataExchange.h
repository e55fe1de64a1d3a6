#pragma once
// The exchange DoDataExchange works with: which way data flows, and
// DDX_Control, which attaches a screen's control object to its dialog item.
#include "platform/win/messages/WinTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    // Marks the exchange failed; UpdateData then returns FALSE.
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;

private:
    bool m_failed = false;
};

// Subclasses the dialog's control id with the object the first time the exchange runs.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
