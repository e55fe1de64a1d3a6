#pragma once
// The "Setup Type" dialog (template 624) of the View menu: Basic or Expert
// for the 5-tone and key function screens, kept in the profile section
// "SetupType". The SDL1200 and scan pairs are in the template but not
// offered. OK, only while the OK button has the focus, stores all four
// choices and takes every channel of Signaling Type 4 back to Signaling
// No. 0 in the image it was given (each channel whose record the data hold).
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"

struct RadioDataImage;

class CViewSetup : public CDialog {
public:
    enum { IDD = IDD_VIEW_SETUP };

    explicit CViewSetup(RadioDataImage* image, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // F1: the page of the focused choice, else of the dialog.
    BOOL OnHelpInfo(HELPINFO* info);
    void ResetSignalingType4Numbers();

    RadioDataImage* m_image;
};
