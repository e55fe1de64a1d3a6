#pragma once
// The list of CTCSS tones or DCS codes for one tone cell of the selectable
// tone grid (template 227, the channel grids' sub-audio list): the cell's
// current tone is selected, or the first one when the list lacks it. OK
// writes the chosen code into the image it was given (a decode cell's code
// is the encode code too); the types stay. DoModal gives IDOK after a pick.
#include "ui/controls/CPopupDlg.h"

struct RadioDataImage;

class CSelectableTone_SubAudioDlg : public CPopupDlg {
public:
    // entry 0-7, column 2, 3, 5 or 6 of the grid (which names the table).
    CSelectableTone_SubAudioDlg(RadioDataImage* image, int entry, int column, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    BOOL OnHelpInfo(HELPINFO* info) override;

    RadioDataImage* m_image;
    int m_entry;
    int m_column;
};
