#pragma once
// The Channel Information window (template 142): a resizable frame around
// one channel information page on the opener's working copy of the image,
// with Help, OK, Cancel and a line of key hints. F2 and F5 step through the
// channels; OK (only when it has the focus) keeps the copy, Cancel drops
// it. The window never writes to the image itself: the page does. In a
// window smaller than at opening the buttons and the hint line stay in view
// at the foot, and the page scrolls in the room above them.
#include "channels/info/CCHInfoSub.h"
#include "channels/info/ChannelInfoScroll.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/windows/WindowScrollBars.h"

#include <memory>

struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

// The window's size on a small desktop (at most 800 x 600), and the smallest it can be made.
constexpr int kChannelInfoSmallWidth = 800;
constexpr int kChannelInfoSmallHeight = 580;

class CCHInformation : public CDialog {
public:
    CCHInformation(int channel, RadioDataImage* image, int context, CWnd* parent = nullptr);
    ~CCHInformation() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // Closes with IDOK only while the OK button has the focus.
    void OnOK() override;
    void OnCancel() override;

    CCHInfoSub& Pane() { return *m_pane; }
    const ChannelInfoScroll& VerticalScroll() const { return m_vertical; }
    const ChannelInfoScroll& HorizontalScroll() const { return m_horizontal; }
    WindowScrollBars* ScrollBars() { return m_bars.get(); }
    CRect InitialWindowRect() const { return m_initialWindow; }
    // Placed on the desktop and given its tracking limits (just after it shows).
    bool IsPlaced() const { return m_placed; }

protected:
    void OnVScroll(UINT code, UINT position, CWnd* bar);
    void OnHScroll(UINT code, UINT position, CWnd* bar);
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnPlaceWindow(WPARAM, LPARAM);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnControlSetFocus(UINT id);

private:
    void TranslateTexts();
    void FitToPage();
    void Scroll(ChannelInfoScroll& axis, int bar, UINT code, int thumb);
    void RecordButtonPlaces();
    void PlaceParts(int cx, int cy);

    RadioDataImage* m_image;
    int m_channel;
    std::unique_ptr<CCHInfoSub> m_pane;
    std::unique_ptr<WindowScrollBars> m_bars;
    ChannelInfoScroll m_vertical;
    ChannelInfoScroll m_horizontal;
    CRect m_initialWindow;
    CRect m_initialClient;
    CSize m_pageSize;
    int m_verticalBarWidth = 0;
    int m_horizontalBarHeight = 0;
    bool m_placed = false;
};
