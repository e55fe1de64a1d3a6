#include "ui/help/CAbout.h"

#include "platform/win/windows/UiText.h"
#include "share/program/ProgramVersion.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <cstring>

namespace {

constexpr int kScreen = 100;
constexpr LONG kLineFontHeight = 18;
constexpr BYTE kLineFontCharset = 128;
constexpr BYTE kLineFontQuality = 1;

// The version line's text is a format with one string argument; only its
// first "%s" is filled, so no other "%" in the text can reach a formatter.
std::string FillVersion(std::string format, const std::string& version) {
    const std::size_t at = format.find("%s");
    if (at != std::string::npos)
        format.replace(at, 2, version);
    return format;
}

} // namespace

CAbout::CAbout(CWnd* parent) : CDialog(IDD, parent) {
    ON_STN_CLICKED(kLinkLine, &CAbout::OnLinkClicked);
    ON_WM_CTLCOLOR(&CAbout::OnCtlColor);
}

CAbout::~CAbout() {
    m_versionFont.DeleteObject();
    m_linkFont.DeleteObject();
}

BOOL CAbout::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kRegionLine, "EXP");
    LocaliseAboutBox();
    ShowVersion();
    MakeLineFonts();
    ShowLinkCursor();
    return TRUE;
}

// The version line and the link line always show what the program puts there.
void CAbout::LocaliseAboutBox() {
    ApplyScreenFont(this);
    TranslateWindowText(this, 0, kScreen, 0);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const int id = child->GetDlgCtrlID();
        if (id > 0 && id != kVersionLine && id != kLinkLine)
            TranslateWindowText(child, id, kScreen, 0);
    }
}

void CAbout::ShowVersion() {
    SetDlgItemText(kVersionLine, FillVersion(GetDlgItemText(kVersionLine), GetProgramVersionText()));
}

// Both lines take the dialog's face in a larger size; the link is underlined.
// A font that cannot be made leaves the line in the dialog's font.
void CAbout::MakeLineFonts() {
    LOGFONT logFont;
    if (CFont* dialogFont = GetFont())
        dialogFont->GetLogFont(&logFont);
    LOGFONT line;
    std::memcpy(line.lfFaceName, logFont.lfFaceName, sizeof line.lfFaceName);
    line.lfHeight = kLineFontHeight;
    line.lfWeight = 0;
    line.lfCharSet = kLineFontCharset;
    line.lfQuality = kLineFontQuality;
    if (m_versionFont.CreateFontIndirect(&line))
        if (CWnd* version = GetDlgItem(kVersionLine))
            version->SetFont(&m_versionFont);
    line.lfUnderline = 1;
    if (m_linkFont.CreateFontIndirect(&line))
        if (CWnd* link = GetDlgItem(kLinkLine))
            link->SetFont(&m_linkFont);
}

// The link line is pure blue on the dialog's background; the others keep
// their colours.
HBRUSH CAbout::OnCtlColor(CDC* dc, CWnd* control, UINT /*kind*/) {
    if (!control || control->GetDlgCtrlID() != kLinkLine)
        return nullptr;
    dc->SetTextColor(RGB(0, 0, 255));
    dc->SetBkMode(TRANSPARENT);
    return GetStockObject(HOLLOW_BRUSH);
}

void CAbout::ShowLinkCursor() {
    CWnd* link = GetDlgItem(kLinkLine);
    if (QWidget* widget = link ? link->GetWidget() : nullptr)
        widget->setCursor(Qt::PointingHandCursor);
}

void CAbout::OnLinkClicked() {
    QDesktopServices::openUrl(QUrl(UiText::ToQt(GetDlgItemText(kLinkLine))));
}

void CAbout::OnOK() {
    CWnd* ok = GetDlgItem(IDOK);
    if (ok && GetFocus() != ok)
        return;
    CDialog::OnOK();
}
