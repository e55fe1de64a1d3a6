#pragma once
// The list popup of a channel grid cell (template 227) in six kinds, each
// choosing one field of a channel or of an LTR group row: scan group (0),
// VOX (1), privacy/encryption (2), LTR encryption (3, on LTR group row r),
// DMR contact number (4) and emergency system (5). It works on the caller's
// scratch copy of the image. The current value's row is selected, the first
// row when no row holds it. DoModal gives IDOK after OK or a double click
// (the choice stored), IDCANCEL after Cancel. The contact numbers come from
// the contact list and the scan groups from the radio information: where
// the data lack the block a kind's rows come from, the list shows no row
// and takes no choice, and OK stores nothing (IDCANCEL).
#include "data/image/RadioDataImage.h"
#include "ui/controls/CPopupDlg.h"

class CChSetupPopup : public CPopupDlg {
public:
    enum Kind { kScanGroup = 0, kVox, kPrivacyEncryption, kLtrEncryption, kContactNo, kEmergencySystem };

    // channelOrRow is the channel (0-1023), or the LTR group row (0-249) for kind 3.
    CChSetupPopup(RadioDataImage* image, int channelOrRow, int kind, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Stores the selected row's key with the kind's setter.
    void OnOK() override;

private:
    // The rows the kind offers, ended by the end row, and the current key.
    OptionItem* BuildRows();
    // The data hold the block the kind's rows come from.
    bool HoldsRows() const;
    int CurrentKey();
    void StoreKey(int key);
    void OnListSetFocus();
    BOOL OnHelpInfo(HELPINFO* info) override;

    RadioDataImage* m_pImage;
    int m_nChannel;
    int m_nKind;
    // The offered rows of the kinds that filter or build their rows.
    OptionTable m_rows;
};
