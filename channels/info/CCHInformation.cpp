#include "channels/info/CCHInformation.h"

#include "channels/info/ChannelInfoPaneHost.h"
#include "platform/win/windows/SystemMetrics.h"
#include "platform/win/windows/WindowTracking.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"

#include <algorithm>
#include <array>

namespace {

// The buttons and the hint line keep their places at opening, recorded once
// for the whole run, as seen from the client area's bottom (OK and Cancel
// also from its right).
constexpr int kSmallDesktopHeight = 600;
constexpr int kTextLineUnits = 8; // vertical dialog units: the height of the font
constexpr UINT kPlaceWindowMessage = WM_USER + 142;
constexpr std::array<int, 4> kPlacedControls = {kInfoHelpButton, IDOK, IDCANCEL, kInfoHintLine};
constexpr std::array<bool, 4> kPlacedFromTheRight = {false, true, true, false};
std::array<CPoint, 4> g_placedCorners;
bool g_placesRecorded = false;

} // namespace

CCHInformation::CCHInformation(int channel, RadioDataImage* image, int context, CWnd* parent)
    : CDialog(kChannelInfoWindowTemplate, parent), m_image(image), m_channel(channel),
      m_pane(std::make_unique<CCHInfoSub>(image, channel, context, true)) {
    ON_WM_HELPINFO(&CCHInformation::OnHelpInfo);
    ON_BN_CLICKED(kInfoHelpButton, &CCHInformation::OnHelpButton);
    ON_WM_HSCROLL(&CCHInformation::OnHScroll);
    ON_WM_VSCROLL(&CCHInformation::OnVScroll);
    ON_WM_SIZE(&CCHInformation::OnSize);
    ON_MESSAGE(kPlaceWindowMessage, &CCHInformation::OnPlaceWindow);
    ON_WM_GETMINMAXINFO(&CCHInformation::OnGetMinMaxInfo);
    ON_CONTROL_RANGE(BN_SETFOCUS, 0, 65535, &CCHInformation::OnControlSetFocus);
}

CCHInformation::~CCHInformation() {
    m_bars.reset();
    if (m_pane && m_pane->GetSafeHwnd())
        m_pane->DestroyWindow();
}

BOOL CCHInformation::OnInitDialog() {
    CDialog::OnInitDialog();
    ModifyStyleEx(0, WS_EX_DLGMODALFRAME);
    SetIcon(nullptr, FALSE);
    m_verticalBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    m_horizontalBarHeight = GetSystemMetrics(SM_CYHSCROLL);
    m_bars = std::make_unique<WindowScrollBars>(this);
    TranslateTexts();
    m_pane->Create(kChannelInfoTemplate, this);
    m_pane->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_pane->ShowWindow(SW_SHOW);
    CRect page;
    m_pane->GetWindowRect(&page);
    m_pageSize = page.Size();
    m_bars->SetContent(m_pane.get());
    FitToPage();
    // The whole page's extent, taken before a small desktop makes the
    // window smaller: scrolling reaches what the desktop leaves out.
    GetWindowRect(&m_initialWindow);
    GetClientRect(&m_initialClient);
    m_vertical.SetInitialExtent(m_initialClient.Height());
    m_horizontal.SetInitialExtent(m_initialClient.Width());
    m_vertical.SetOtherBarExtent(m_horizontalBarHeight);
    m_horizontal.SetOtherBarExtent(m_verticalBarWidth);
    // An arrow moves at least a line of text, both ways.
    CRect line(0, 0, 0, kTextLineUnits);
    MapDialogRect(&line);
    m_vertical.SetTextLine(line.Height());
    m_horizontal.SetTextLine(line.Height());
    PlaceWindowOverOwner(this);
    // The window knows its frame only once it shows: it is placed then.
    PostMessage(kPlaceWindowMessage);
    SetDlgItemTextString(this, kInfoHintLine, LoadTranslatedString(kInfoHintStringId));
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    GotoDlgCtrl(m_pane->GetListCombo());
    return FALSE;
}

LRESULT CCHInformation::OnPlaceWindow(WPARAM, LPARAM) {
    // The opening size with the frame the window has now that it shows.
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    m_initialWindow =
        CRect(window.TopLeft(), CSize(m_initialClient.Width() + window.Width() - client.Width(),
                                      m_initialClient.Height() + window.Height() - client.Height()));
    m_placed = true;
    if (GetSystemMetrics(SM_CXSCREEN) <= kChannelInfoSmallWidth &&
        GetSystemMetrics(SM_CYSCREEN) <= kSmallDesktopHeight)
        MoveWindow(0, 0, kChannelInfoSmallWidth, kChannelInfoSmallHeight);
    ApplyWindowTrackingLimits(this);
    return 0;
}

// The page and the window have templates of their own, in fonts of their
// own: where the screen's fonts make the page larger than the room the
// window's template gives it, the window grows (and its buttons and hint
// line move down) so that every part of the page can be reached.
void CCHInformation::FitToPage() {
    CRect page;
    m_pane->GetWindowRect(&page);
    CRect client;
    GetClientRect(&client);
    int buttonsTop = client.Height();
    for (int id : kPlacedControls)
        if (CWnd* control = GetDlgItem(id)) {
            CRect rect;
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
            buttonsTop = std::min<int>(buttonsTop, rect.top);
        }
    const int wider = std::max(0, page.Width() - client.Width());
    const int taller = std::max(0, page.Height() - buttonsTop);
    if (wider == 0 && taller == 0)
        return;
    for (int id : kPlacedControls)
        if (CWnd* control = GetDlgItem(id)) {
            CRect rect;
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
            control->SetWindowPos(nullptr, rect.left, rect.top + taller, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + wider, window.Height() + taller, SWP_NOMOVE | SWP_NOZORDER);
}

void CCHInformation::TranslateTexts() {
    ApplyScreenFont(this);
    TranslateWindowText(this, 0, kChannelInfoWindowTemplate, 0);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (const int id = child->GetDlgCtrlID(); id > 0)
            TranslateWindowText(child, id, kChannelInfoWindowTemplate, 0);
}

BOOL CCHInformation::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_F2 || msg->wParam == VK_F5)) {
        CWnd* focus = GetFocus();
        // Inside the page the page's own keys step the channel.
        if (focus && m_pane->IsChild(focus))
            return m_pane->PreTranslateMessage(msg);
        msg->wParam == VK_F2 ? m_pane->NextChannel() : m_pane->PreviousChannel();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CCHInformation::OnOK() {
    if (IsDlgItemFocused(this, IDOK))
        EndDialog(IDOK);
}

void CCHInformation::OnCancel() {
    EndDialog(IDCANCEL);
}

// ---- Scrolling and size -------------------------------------------------------------

void CCHInformation::Scroll(ChannelInfoScroll& axis, int bar, UINT code, int thumb) {
    const int delta = axis.Scroll(code, thumb);
    if (delta == 0 || !m_bars)
        return;
    m_bars->SetScrollPos(bar, axis.Position());
    if (bar == SB_VERT)
        m_bars->ScrollWindow(0, -delta);
    else
        m_bars->ScrollWindow(-delta, 0);
}

void CCHInformation::OnVScroll(UINT code, UINT position, CWnd*) {
    Scroll(m_vertical, SB_VERT, code, static_cast<int>(position));
}

void CCHInformation::OnHScroll(UINT code, UINT position, CWnd*) {
    Scroll(m_horizontal, SB_HORZ, code, static_cast<int>(position));
}

void CCHInformation::RecordButtonPlaces() {
    for (std::size_t i = 0; i < kPlacedControls.size(); ++i) {
        CRect rect;
        if (CWnd* control = GetDlgItem(kPlacedControls[i])) {
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
        }
        g_placedCorners[i] = rect.TopLeft();
    }
    g_placesRecorded = true;
}

// The page fills the room above the buttons and scrolls inside it; the
// buttons and the hint line stay in view whatever the window's size.
void CCHInformation::PlaceParts(int cx, int cy) {
    const int shorter = std::max(0, m_initialClient.Height() - cy);
    const int narrower = std::max(0, m_initialClient.Width() - cx);
    for (std::size_t i = 0; i < kPlacedControls.size(); ++i)
        if (CWnd* control = GetDlgItem(kPlacedControls[i]))
            control->SetWindowPos(nullptr, g_placedCorners[i].x - (kPlacedFromTheRight[i] ? narrower : 0),
                                  g_placedCorners[i].y - shorter, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_pane->SetWindowPos(nullptr, 0, 0, std::min<int>(m_pageSize.cx, cx),
                         std::max<int>(0, m_pageSize.cy - shorter), SWP_NOMOVE | SWP_NOZORDER);
}

void CCHInformation::OnSize(UINT, int cx, int cy) {
    if (m_pane->GetSafeHwnd() && !m_initialClient.IsRectEmpty()) {
        if (!g_placesRecorded)
            RecordButtonPlaces();
        // The page's content back where it was at opening.
        if (m_bars)
            m_bars->ScrollWindow(m_horizontal.Position(), m_vertical.Position());
        PlaceParts(cx, cy);
    }
    m_vertical.SetClientExtent(cy);
    m_horizontal.SetClientExtent(cx);
    if (m_bars) {
        const int vertical = m_vertical.Maximum(m_horizontalBarHeight);
        const int horizontal = m_horizontal.Maximum(m_verticalBarWidth);
        m_bars->SetScrollInfo(SB_VERT, vertical, vertical / 10, 0);
        m_bars->SetScrollInfo(SB_HORZ, horizontal, horizontal / 10, 0);
    }
    if (m_placed)
        ApplyWindowTrackingLimits(this);
}

void CCHInformation::OnGetMinMaxInfo(MINMAXINFO* info) {
    if (!m_placed || !IsWindowVisible())
        return;
    info->ptMaxTrackSize = POINT{m_initialWindow.Width(), m_initialWindow.Height()};
    info->ptMinTrackSize = POINT{kChannelInfoSmallWidth, kChannelInfoSmallHeight};
}

// ---- Help ------------------------------------------------------------------------------

BOOL CCHInformation::OnHelpInfo(HELPINFO*) {
    const int screen = MakeRid(0, kChannelInfoTemplate, 0);
    CWnd* focus = GetFocus();
    const int key = focus ? MakeRid(0, kChannelInfoWindowTemplate, focus->GetDlgCtrlID()) : screen;
    ShowHelpTopicOr(key, screen, this);
    return TRUE;
}

void CCHInformation::OnHelpButton() {
    ShowControlHelp(this, kChannelInfoWindowTemplate, 0);
}

void CCHInformation::OnControlSetFocus(UINT id) {
    ChannelInfoPaneHost* host = GetChannelInfoPaneHost();
    if (host && host->HasMainView())
        host->ShowItemHelp(MakeRid(0, kChannelInfoWindowTemplate, static_cast<int>(id)));
}
