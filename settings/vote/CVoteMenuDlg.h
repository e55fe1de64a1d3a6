#pragma once
// Common > Vote Menu (dialog 371): the RSSI levels of fast voting and of the
// vote scan start, the re-vote resume and forced re-vote times, the LET
// (shown in milliseconds, kept in tens of milliseconds) and three switches.
// The dialog has no related-items window.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "ui/edits/HEditBase.h"

class CVoteMenuDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_VOTE_MENU;
    static constexpr int kLetEdit = IDC_VOTE_MENU_LET;
    static constexpr int kVoteDisplay = IDC_VOTE_MENU_VOTE_DISPLAY;
    // The LET edit's range in milliseconds; the radio keeps a tenth of it.
    static constexpr int kLetMaxMs = 2550;
    static constexpr int kLetStepMs = 10;

    explicit CVoteMenuDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void StoreToImage() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadFromImage() override;

private:
    void OnLetKillFocus();

    HEditBase m_let;
};
