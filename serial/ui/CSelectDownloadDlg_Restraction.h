#pragma once
// What the Select Download dialog shows of its tree for the document: items
// the radio's firmware or this program cannot write are hidden and
// disabled. The restriction table gives each check box a code (0 leave, 3
// hide and disable, 5 as the visible rule says), the same for every radio
// variant; the table selects no restrict rule.
#include "data/image/RadioDataImage.h"

class CWnd;

struct SelectDownloadRestriction {
    int control;
    int code;
};

inline constexpr int kRestrictLeave = 0;
inline constexpr int kRestrictHide = 3;
inline constexpr int kRestrictVisibleRule = 5;

class CSelectDownloadDlg_Restraction {
public:
    CSelectDownloadDlg_Restraction(CWnd* dialog, const RadioDataImage* image)
        : m_dialog(dialog), m_image(image) {}
    virtual ~CSelectDownloadDlg_Restraction() = default;

    virtual void RestrictRule(int control) {}
    // 1 when the control is shown (and enabled).
    virtual int VisibleRule(int control);

    // Applies the table to the dialog's check boxes.
    void Apply();

private:
    void ShowControl(int control, bool shown);

    CWnd* m_dialog;
    const RadioDataImage* m_image;
};
