/*
 * Keeps a QToolBar and a list of command ids in step, so that one index reaches both the id in
 * m_ids and the QAction in the bar. Create must come before SetButtons, which needs the widget.
 * Clicks then go through PressButton to the parent window as WM_COMMAND, and hovering hands the id
 * to the frame as a prompt. State travels the other way: OnUpdateCmdUI offers each command button
 * to the target, and the answers reach the QAction through ToolCmdUI and SetButtonStyle.
 */
#include "platform/win/frames/CToolBar.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/UiText.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QStyle>
#include <QToolBar>

HS_IMPLEMENT_DYNAMIC(CToolBar, CControlBar);

namespace {

// Icons of the standard commands: the desktop theme's, else Qt's own.
struct StandardButton {
    UINT id;
    const char* themeName;
    int fallback; // a QStyle::StandardPixmap, or -1
};

constexpr StandardButton kStandardButtons[] = {
    {ID_FILE_NEW, "document-new", QStyle::SP_FileIcon},
    {ID_FILE_OPEN, "document-open", QStyle::SP_DialogOpenButton},
    {ID_FILE_SAVE, "document-save", QStyle::SP_DialogSaveButton},
    {ID_FILE_PRINT, "document-print", -1},
    {ID_EDIT_COPY, "edit-copy", -1},
    {ID_EDIT_PASTE, "edit-paste", -1},
    {ID_APP_ABOUT, "help-about", QStyle::SP_MessageBoxInformation},
    {ID_HELP_INDEX, "help-contents", QStyle::SP_DialogHelpButton},
    {ID_HELP, "help-contents", QStyle::SP_DialogHelpButton},
};

QIcon StandardIcon(UINT id, const QStyle* style) {
    for (const StandardButton& button : kStandardButtons) {
        if (button.id != id)
            continue;
        QIcon icon = QIcon::fromTheme(QString::fromLatin1(button.themeName));
        // A theme without the name gives a null icon. The test is >= 0 because 0 is itself a valid
        // pixmap value; entries with -1 stay null and the button then shows its text.
        if (icon.isNull() && button.fallback >= 0)
            icon = style->standardIcon(static_cast<QStyle::StandardPixmap>(button.fallback));
        return icon;
    }
    return QIcon();
}

// "prompt\ntip": the tip, or the prompt when there is no tip.
std::string TipOf(UINT id) {
    std::string text = LoadString(id);
    std::size_t newline = text.find('\n');
    // For "Open a file\nOpen" the newline is at 11 and substr(12) gives "Open"; a text that ends
    // in the newline gives an empty tip.
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

// The bar's own update object: enables and checks its buttons.
class ToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CToolBar*>(m_pOther);
        // Starts from the current style so that a check mark survives; only the disabled bit is
        // replaced.
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), on ? style : style | TBBS_DISABLED);
    }
    void SetCheck(int check) override {
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        // Any check value, 0 included, makes the button checkable. From 0x0102 (checked),
        // SetCheck(2) ends at 0x0202 and SetCheck(0) at 0x0002.
        style |= TBBS_CHECKBOX;
        if (check == 1)
            style |= TBBS_CHECKED;
        else if (check == 2)
            style |= TBBS_INDETERMINATE;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
    }
    // A button keeps the tip from its string resource as its text, whatever name an update handler
    // supplies.
    void SetText(const std::string&) override {}
};

// Leaving the bar ends its fly-by prompt.
class LeaveWatcher : public QObject {
public:
    explicit LeaveWatcher(CToolBar* bar) : m_bar(bar) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Leave && (m_bar->GetBarStyle() & CBRS_FLYBY))
            if (CFrameWnd* frame = m_bar->GetParentFrame())
                frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        return false;
    }

private:
    CToolBar* m_bar;
};

} // namespace

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    return CreateEx(parent, 0, style, CRect(0, 0, 0, 0), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id) {
    auto* bar = new QToolBar(parent && parent->GetWidget() ? parent->GetWidget() : nullptr);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    // A click on the bar must not take the keyboard focus away from the window the user is working
    // in.
    bar->setFocusPolicy(Qt::NoFocus);
    if (!CreateBar(bar, parent, style, id))
        return FALSE;
    m_dwStyle |= ctrlStyle & TBSTYLE_FLAT;
    bar->installEventFilter(new LeaveWatcher(this));
    return TRUE;
}

QToolBar* CToolBar::Bar() const {
    // Null before the window exists, which is why the callers test the result.
    return qobject_cast<QToolBar*>(GetWidget());
}

QAction* CToolBar::ActionAt(int index) const {
    QToolBar* bar = Bar();
    if (!bar || index < 0 || index >= GetCount())
        return nullptr;
    return bar->actions().value(index);
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    const ToolBarTemplate* found = ResourceLoader::Current().FindToolBar(resourceId);
    if (!found)
        return FALSE;
    return SetButtons(found->buttons.data(), static_cast<int>(found->buttons.size()));
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    QToolBar* bar = Bar();
    if (!bar || (count > 0 && !ids))
        return FALSE;
    bar->clear();
    // A negative count is treated as 0, which leaves the bar empty; ids may be null in that case.
    m_ids.assign(ids, ids + std::max(count, 0));
    for (UINT id : m_ids) {
        if (id == ID_SEPARATOR) {
            // A separator is an action too, so positions in actions() and m_ids stay equal: the
            // ids {0xE100, 0, 0xE103} put the save button at index 2 in both.
            bar->addSeparator();
            continue;
        }
        QString tip = UiText::ToQt(TipOf(id));
        QAction* action = bar->addAction(tip);
        QIcon icon = StandardIcon(id, bar->style());
        if (!icon.isNull())
            action->setIcon(icon);
        action->setToolTip(tip);
        action->setData(id);
        // The id is captured and its position looked up at the click. If an id occurs twice, the
        // first button's enabled state decides for both.
        QObject::connect(action, &QAction::triggered, bar, [this, id] { PressButton(CommandToIndex(id)); });
        QObject::connect(action, &QAction::hovered, bar, [this, id] {
            if (m_dwStyle & CBRS_FLYBY)
                if (CFrameWnd* frame = GetParentFrame())
                    frame->SetMessageText(id);
        });
    }
    // New buttons change the size hint that CalcFixedLayout reports, so the frame has to place its
    // bars again.
    if (CFrameWnd* frame = GetParentFrame())
        frame->RecalcLayout();
    return TRUE;
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_ids[static_cast<std::size_t>(index)] : 0;
}

int CToolBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_ids[static_cast<std::size_t>(i)] == id)
            return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int index) const {
    QAction* action = ActionAt(index);
    if (!action)
        return 0;
    if (action->isSeparator())
        return TBBS_SEPARATOR;
    UINT style = TBBS_BUTTON;
    if (action->isCheckable())
        style |= TBBS_CHECKBOX;
    if (action->isChecked())
        style |= TBBS_CHECKED;
    // QAction has no third check state, so it is kept as a dynamic property; one that was never
    // set reads as false.
    if (action->property("indeterminate").toBool())
        style |= TBBS_INDETERMINATE;
    if (!action->isEnabled())
        style |= TBBS_DISABLED;
    return style;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    QAction* action = ActionAt(index);
    if (!action || action->isSeparator())
        return;
    // Each of the three bits implies a checkable button, so setting 0x0100 alone reads back as
    // 0x0102.
    bool checkable = style & (TBBS_CHECKBOX | TBBS_CHECKED | TBBS_INDETERMINATE);
    if (action->isEnabled() != !(style & TBBS_DISABLED))
        action->setEnabled(!(style & TBBS_DISABLED));
    // This has to precede setChecked, because only a checkable action can be checked.
    if (action->isCheckable() != checkable)
        action->setCheckable(checkable);
    if (action->isChecked() != ((style & TBBS_CHECKED) != 0))
        action->setChecked(style & TBBS_CHECKED);
    action->setProperty("indeterminate", (style & TBBS_INDETERMINATE) != 0);
}

std::string CToolBar::GetToolTipText(int index) const {
    QAction* action = ActionAt(index);
    return action ? UiText::FromQt(action->toolTip()) : std::string();
}

void CToolBar::PressButton(int index) {
    QAction* action = ActionAt(index);
    CWnd* owner = GetParent();
    if (!action || action->isSeparator() || !action->isEnabled() || !owner)
        return;
    UINT id = GetItemID(index);
    // The id is the low word and the notification code the high word: BN_CLICKED is 0, so
    // ID_FILE_NEW gives 0xE100. The call returns after the owner has handled the command.
    owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL) {
    QToolBar* bar = Bar();
    return bar ? CSize(bar->sizeHint().width(), bar->sizeHint().height()) : CSize();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    ToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        UINT id = m_ids[static_cast<std::size_t>(i)];
        if (id == ID_SEPARATOR)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = id;
        state.DoUpdate(target, disableIfNoHandler);
    }
}
