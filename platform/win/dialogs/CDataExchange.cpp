/*
 * Attaches a control object without a window to its dialog item, whichever way data flows.
 */
#include "platform/win/dialogs/CDataExchange.h"

#include "platform/win/windows/CWnd.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.m_hWnd && pDX && pDX->m_pDlgWnd)
        control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd);
}
