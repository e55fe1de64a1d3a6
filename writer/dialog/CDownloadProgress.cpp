/*
 * Shows the progress of an unattended write in a dialog that offers no button. OnInitDialog hides
 * the buttons, picks the language, centres the window and only then marks it ready, which the
 * write thread waits for. From there on the thread's stage and step messages move the bar on the
 * user-interface thread. The total of pieces and the ready flag are atomic because both threads
 * use them.
 */
#include "writer/dialog/CDownloadProgress.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/resources/ResourceLoader.h"
#include "resources/ResourceIds.h"
#include "writer/write/WriterMessages.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace zu7 {

namespace {

constexpr UINT kCaptionText = IDS_ZU7_DOWNLOAD; // "Download"
constexpr UINT kWaitText = IDS_ZU7_DOWNLOADING; // "Now, Downloading... Please Wait."
constexpr const char* kChineseCaption = "写入";
constexpr const char* kChineseWaitText = "现在开始写入...请等待";
constexpr const char* kChineseFace = "SimSun";
constexpr int kChineseCodePage = 936;
constexpr LONG kChineseFontHeight = -11;
constexpr BYTE kFixedPitch = 1;
constexpr int kFirstRangeEnd = 35;
// The stage of the first flash sets the range for every piece of the run;
// the later flash stages leave the bar as it is.
constexpr WPARAM kFirstFlashStage = 12;

} // namespace

bool IsChinesePrcLocale() {
    // The first variable that is set and not empty decides alone: LC_ALL=en_US.UTF-8 gives false
    // even when LANG is zh_CN.UTF-8.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return std::strncmp(value, "zh_CN", 5) == 0;
    }
    return false;
}

CDownloadProgress::CDownloadProgress(int runMode, bool chinese, CWnd* parent)
    : CDialog(IDD, parent), m_runMode(runMode), m_chinese(chinese) {
    ON_MESSAGE(WM_WRITER_STAGE, &CDownloadProgress::OnProgressStage);
    ON_MESSAGE(WM_WRITER_STEP, &CDownloadProgress::OnProgressStep);
}

CProgressCtrl& CDownloadProgress::Bar() {
    return *static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar));
}

BOOL CDownloadProgress::OnInitDialog() {
    CDialog::OnInitDialog();
    GetDlgItem(kGet50hButton)->ShowWindow(SW_HIDE);
    GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
    if (IsChinesePrcLocale() || m_chinese) {
        SpeakChinese();
    } else {
        SetWindowText(LoadString(kCaptionText));
        SetDlgItemText(kText, LoadString(kWaitText));
    }
    Bar().SetRange32(0, kFirstRangeEnd);
    Bar().SetPos(0);
    CentreOnPlacement();
    // Last, because the write thread goes ahead once it sees this: the range and position set
    // above would otherwise overwrite its progress.
    m_ready = true;
    return TRUE;
}

void CDownloadProgress::SpeakChinese() {
    LOGFONT font;
    font.lfHeight = kChineseFontHeight;
    font.lfWeight = 400;
    font.lfPitchAndFamily = kFixedPitch;
    std::strncpy(font.lfFaceName, kChineseFace, sizeof(font.lfFaceName) - 1);
    m_font.CreateFontIndirect(&font);
    SetFont(&m_font);
    for (int child : {kText, kProgressBar, static_cast<int>(IDCANCEL), kGet50hButton})
        GetDlgItem(child)->SetFont(&m_font);
    // The program's texts are in its code page: from here on the Chinese one
    // (the writer's other texts are ASCII, which it keeps as they are).
    SetSystemCodePage(kChineseCodePage);
    SetWindowText(Utf8ToCodePage(kChineseCaption, kChineseCodePage));
    SetDlgItemText(kText, Utf8ToCodePage(kChineseWaitText, kChineseCodePage));
}

void CDownloadProgress::CentreOnPlacement() {
    CRect window;
    GetWindowRect(&window);
    const ScreenRect& p = m_placement;
    // The spare width is halved: a placement from 100 to 500 and a window 300 wide give 100 + (400
    // - 300) / 2 = 150.
    const int left = p.left + ((p.right - p.left) - window.Width()) / 2;
    const int top = p.top + ((p.bottom - p.top) - window.Height()) / 2;
    SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

BOOL CDownloadProgress::PreTranslateMessage(MSG* pMsg) {
    // Swallowed here, before the dialog turns the keys into OK or Cancel, either of which would
    // close the window while the write runs.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CDownloadProgress::OnProgressStage(WPARAM stage, LPARAM) {
    if ((stage & 0xFFFF) == kFirstFlashStage) {
        Bar().SetRange32(0, m_totalPieces);
        Bar().SetPos(0);
    }
    return 0;
}

LRESULT CDownloadProgress::OnProgressStep(WPARAM, LPARAM position) {
    // Position 0 means one piece more, so a step cannot send the bar back to 0; OnProgressStage
    // does that.
    Bar().SetPos(position != 0 ? static_cast<int>(position) : Bar().GetPos() + 1);
    return 0;
}

} // namespace zu7
