#pragma once
// File > New: the user picks the frequency band of the new radio data; the
// product type, front panel and keypad follow the current image (their
// combos stay hidden but keep their rules, so the variant derived at OK is
// the one those choices name). OK finds the variant's default data file
// beside the program, offers to save the current document, and loads the
// default file into the document. The dialog reads the image copy it was
// given and never writes to it.
#include "data/RadioDataImage.h"
#include "platform/win/CDialog.h"
#include "share/OptionItem.h"

#include <string>

class CComboBox;
class CHestaraDoc;

class CFileNewDlg : public CDialog {
public:
    enum { IDD = 603 };
    static constexpr int kBandCombo = 2101;
    static constexpr int kProductCombo = 2102;
    static constexpr int kPanelCombo = 2103;
    static constexpr int kKeypadCombo = 2104;
    static constexpr int kCancelButton = 1096;

    CFileNewDlg(const RadioDataImage* image, CHestaraDoc* document, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Acts only when the OK button has the focus.
    void OnOK() override;

    // The default data file the current choices name (program folder and
    // name); empty while band, product type or front panel is unchosen.
    std::string ChosenDefaultFile();

private:
    void OnComboSelChange(UINT id);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton();

    void Preselect();
    void ApplyProductRule();
    void ApplyBandRule();
    void ApplyKeypadRule();
    // Offers the rows and selects key, keeping the table for the key look-up.
    void FillCombo(int id, OptionTable& current, OptionTable rows, int key);
    int SelectedKey(int id, const OptionTable& table);
    CComboBox* Combo(int id);

    const RadioDataImage* m_image;
    CHestaraDoc* m_document;
    OptionTable m_panelRows;  // the front-panel pair on show
    OptionTable m_keypadRows; // the keypad items on show
};
