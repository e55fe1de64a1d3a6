#pragma once
// The About box (template 100): the program's name and version, the region,
// the product and the maker's lines with a link to the maker's web site.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CDC.h"
#include "platform/win/graphics/CFont.h"
#include "resources/ResourceIds.h"

class CAbout : public CDialog {
public:
    enum { IDD = IDD_ABOUT };
    static constexpr int kVersionLine = IDC_ABOUT_VERSION;
    static constexpr int kRegionLine = IDC_ABOUT_REGION;
    static constexpr int kLinkLine = IDC_ABOUT_LINK;

    explicit CAbout(CWnd* parent = nullptr);
    ~CAbout() override;

    BOOL OnInitDialog() override;
    // Closes only while the OK button has the focus.
    void OnOK() override;

private:
    void LocaliseAboutBox();
    void ShowVersion();
    void MakeLineFonts();
    void ShowLinkCursor();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnLinkClicked();

    CFont m_versionFont;
    CFont m_linkFont;
};
