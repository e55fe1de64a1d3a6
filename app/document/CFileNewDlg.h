#pragma once
// File > New: the user picks the frequency band of the new radio data; the
// band names the radio variant, whose default data file beside the program
// becomes the document after the offer to save the current one. The model
// rows of the template (product type, front panel, keypad) stay hidden: the
// variants differ only by band, and the model of the current image (erased
// after an Upload of a blank radio, or of another product) must not turn
// the user's choice into another file. The dialog reads the image copy it
// was given (for the band shown first) and never writes to it.
#include "data/image/RadioDataImage.h"
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"

#include <string>

class CComboBox;
class CHestaraDoc;

class CFileNewDlg : public CDialog {
public:
    enum { IDD = IDD_FILE_NEW };
    static constexpr int kBandCombo = IDC_FILE_NEW_FREQ_BAND;
    static constexpr int kCancelButton = IDC_CANCEL_BUTTON;

    CFileNewDlg(const RadioDataImage* image, CHestaraDoc* document, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Acts only when the OK button has the focus.
    void OnOK() override;

    // The default data file of the chosen band's variant (program folder and
    // name); empty while no band is chosen or no variant has the band.
    std::string ChosenDefaultFile();

private:
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton();
    // "There is no corresponding default file."
    void TellNoDefaultFile();

    CComboBox* BandCombo();

    const RadioDataImage* m_image;
    CHestaraDoc* m_document;
};
