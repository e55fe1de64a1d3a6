/*
 * Shows a row of text panes, each a label in a horizontal layout, and keeps their ids, styles,
 * widths and texts in m_panes. Create makes the widget and layout that SetIndicators then fills;
 * every later change goes through the pane record and then to Arrange, which rebuilds the layout,
 * or to Show, which only refreshes a label. During command updates OnUpdateCmdUI offers each
 * indicator to the target, whose answers come back through StatusCmdUI as changes of style or
 * text.
 */
#include "platform/win/frames/CStatusBar.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/UiText.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include <algorithm>

HS_IMPLEMENT_DYNAMIC(CStatusBar, CControlBar);

namespace {

// The texts of the standard indicators when the program has no string for them.
std::string IndicatorText(UINT id) {
    // A string of the program takes precedence over the built-in texts. An unknown id without a
    // string gives an empty indicator.
    std::string text = LoadString(id);
    if (!text.empty())
        return text;
    switch (id) {
    case ID_INDICATOR_CAPS:
        return "CAP";
    case ID_INDICATOR_NUM:
        return "NUM";
    case ID_INDICATOR_SCRL:
        return "SCRL";
    default:
        return std::string();
    }
}

// The bar's own update object: an indicator shows its text while enabled.
class StatusCmdUI : public CCmdUI {
public:
    // Changes only the disabled bit and keeps the pane's other styles. m_pOther must be a
    // CStatusBar and m_nIndex the pane's index, as OnUpdateCmdUI sets them.
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_DISABLED;
        bar->SetPaneStyle(static_cast<int>(m_nIndex), on ? style : style | SBPS_DISABLED);
    }
    void SetCheck(int check) override {
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_POPOUT;
        bar->SetPaneStyle(static_cast<int>(m_nIndex), check ? style | SBPS_POPOUT : style);
    }
    void SetText(const std::string& text) override {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), text);
    }
};

} // namespace

CStatusBar::CStatusBar() = default;
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    auto* widget = new QWidget(parent && parent->GetWidget() ? parent->GetWidget() : nullptr);
    // Arrange casts the widget's layout to QHBoxLayout without a check, so the layout made here
    // must stay in place.
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    return CreateBar(widget, parent, style, id);
}

// Replaces all panes. A count of 0 empties the bar and may come with a null array; a positive
// count needs the ids.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    QWidget* widget = GetWidget();
    if (!widget || (count > 0 && !ids))
        return FALSE;
    // The records hold plain pointers, so the old labels are deleted before the list is cleared.
    for (Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        Pane pane;
        pane.id = ids[i];
        pane.text = ids[i] == ID_SEPARATOR ? std::string() : IndicatorText(ids[i]);
        pane.label = new QLabel(widget);
        pane.label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QFontMetrics metrics(pane.label->font());
        // Room for the text and the sunken frame around it.
        pane.label->setText(UiText::ToQt(pane.text));
        // The first pane gets a nominal width of 1 because it stretches over the space the others
        // leave. For the rest, a text 24 pixels wide asks for 32, or more if the label's own hint
        // is larger.
        pane.width = i == 0 ? 1
                            : std::max(metrics.horizontalAdvance(UiText::ToQt(pane.text)) + 8,
                                       pane.label->sizeHint().width());
        if (i == 0)
            pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
        m_panes.push_back(pane);
    }
    Arrange();
    return TRUE;
}

void CStatusBar::Arrange() {
    auto* layout = static_cast<QHBoxLayout*>(GetWidget()->layout());
    // Deleting a layout item does not delete its label, which remains a child of the widget and is
    // added again below.
    while (layout->count() > 0)
        delete layout->takeAt(0);
    for (Pane& pane : m_panes) {
        bool stretch = pane.style & SBPS_STRETCH;
        layout->addWidget(pane.label, stretch ? 1 : 0);
        if (stretch)
            pane.label->setMinimumWidth(0);
        else
            pane.label->setFixedWidth(pane.width);
        pane.label->setFrameStyle((pane.style & SBPS_NOBORDERS) ? QFrame::NoFrame
                                                                : QFrame::Panel | QFrame::Sunken);
        Show(pane);
    }
}

// A disabled pane shows nothing but keeps its text, which returns when it is enabled. The
// comparison avoids needless label updates, since command updates can run often.
void CStatusBar::Show(Pane& pane) {
    std::string shown = (pane.style & SBPS_DISABLED) ? std::string() : pane.text;
    QString text = UiText::ToQt(shown);
    if (pane.label->text() != text)
        pane.label->setText(text);
}

// An index out of range gives 0.
UINT CStatusBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].id : 0;
}

// With duplicate ids the first pane is found.
int CStatusBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

// The width is in pixels and applies to a pane that does not stretch. The layout is always
// rebuilt, even if nothing changed.
void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(index)];
    pane.id = id;
    pane.style = style;
    pane.width = width;
    Arrange();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
    if (index < 0 || index >= GetCount())
        return;
    const Pane& pane = m_panes[static_cast<std::size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

UINT CStatusBar::GetPaneStyle(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style) {
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(index)];
    if (pane.style == style)
        return;
    // The XOR leaves the bits that differ. Only stretching and borders affect the arrangement, so
    // switching an indicator on or off just refreshes its text.
    bool layoutChange = (pane.style ^ style) & (SBPS_STRETCH | SBPS_NOBORDERS);
    pane.style = style;
    if (layoutChange)
        Arrange();
    else
        Show(pane);
}

// Succeeds for a disabled pane too: the text is stored and appears once the pane is enabled.
BOOL CStatusBar::SetPaneText(int index, const std::string& text, BOOL) {
    if (index < 0 || index >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<std::size_t>(index)];
    pane.text = text;
    Show(pane);
    return TRUE;
}

std::string CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].text : std::string();
}

// Reads the label itself, so a disabled pane gives an empty string here while GetPaneText still
// returns the stored text.
std::string CStatusBar::GetShownText(int index) const {
    if (index < 0 || index >= GetCount())
        return std::string();
    return UiText::FromQt(m_panes[static_cast<std::size_t>(index)].label->text());
}

// The size follows the layout's size hint, and both arguments are ignored. Without a widget the
// size is empty.
CSize CStatusBar::CalcFixedLayout(BOOL, BOOL) {
    QWidget* widget = GetWidget();
    return widget ? CSize(widget->sizeHint().width(), widget->sizeHint().height()) : CSize();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL) {
    StatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        UINT id = m_panes[static_cast<std::size_t>(i)].id;
        // Separators have no command to ask about, so a message written into such a pane is left
        // alone by updates.
        if (id == ID_SEPARATOR)
            continue;
        // One update object serves all panes, so index and id must be set before each DoUpdate:
        // the overrides write to the pane that m_nIndex names.
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = id;
        state.DoUpdate(target, FALSE);
    }
}
