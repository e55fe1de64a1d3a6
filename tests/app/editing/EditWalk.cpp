#include "editing/EditWalk.h"

#include "data/image/QVTagString.h"
#include "looking/LookWalk.h"
#include "looking/ReachableControls.h"
#include "main/TabPages.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/frames/CScrollView.h"
#include "platform/win/testing/ModalDriver.h"
#include "platform/win/testing/ScriptedMessageBoxResponder.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/CWnd.h"
#include "ui/edits/HEditBase.h"
#include "ui/grid/CVSFlexGrid.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cctype>
#include <optional>

namespace {

// The data rows of a grid the walk gives values: the cells of a data
// column take values alike.
constexpr int kRowsPerGrid = 2;

enum class Kind { Edit, Combo, Spin, Cell, List };

// The control's place within the window: the ids of the windows from the
// window down to it.
std::string IdPath(QWidget* widget, QWidget* window) {
    std::string path;
    for (QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget())
        if (CWnd* wnd = CWnd::FromWidget(w))
            path = std::to_string(wnd->GetDlgCtrlID()) + (path.empty() ? "" : "/") + path;
    return path;
}

std::string CellKey(const std::string& gridKey, int row, int col) {
    return gridKey + " " + std::to_string(row) + "," + std::to_string(col);
}

std::string PositionOf(const CWnd& upDown) {
    return std::to_string(static_cast<const CSpinButtonCtrl&>(upDown).GetPos());
}

// A cell whose editor is open (with the cells merged into it) shows the
// editor's text.
void AddShownCells(const FlexGrid& flex, const std::string& key, ShownTexts& shown) {
    for (int row = 0; row < flex.Rows(); ++row)
        for (int col = 0; col < flex.Cols(); ++col)
            shown[CellKey(key, row, col)] = flex.TextMatrix(row, col);
    const auto* line = qobject_cast<QLineEdit*>(flex.EditWindow());
    if (line == nullptr)
        return;
    const GridRange cell = flex.MergedRange(flex.Row(), flex.Col());
    for (int row = cell.row1; row <= cell.row2; ++row)
        for (int col = cell.col1; col <= cell.col2; ++col)
            shown[CellKey(key, row, col)] = line->text().toStdString();
}

void AddShown(QWidget* window, const std::string& page, ShownTexts& shown) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        CWnd* control = CWnd::FromWidget(widget);
        if (control == nullptr || widget->window() != window->window() || !widget->isVisibleTo(window))
            continue;
        const std::string key = page + "|" + IdPath(widget, window);
        if (IsClass(*control, "Edit") || IsClass(*control, "ComboBox"))
            shown[key] = control->GetWindowText();
        else if (IsClass(*control, "msctls_updown32"))
            shown[key] = PositionOf(*control);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
            shown[key] = button->isChecked() ? "checked" : "clear";
        // A grid no user edits (Related Items) shows what goes with the focus.
        else if (auto* grid = dynamic_cast<CVSFlexGrid*>(control);
                 grid && grid->GetControl() && grid->GetControl()->Editable())
            AddShownCells(*grid->GetControl(), key, shown);
    }
}

// A small change of a text that a field's rule is likely to take: its last
// digit stepped (9 to 8), else its last letter; a step of -1 goes down
// (0 to 1).
std::string Nudged(std::string text, int step = 1) {
    const auto stepped = [step](char c, char last) {
        return static_cast<char>(c == last ? c - step : c + step);
    };
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        if (std::isdigit(static_cast<unsigned char>(*c))) {
            *c = stepped(*c, step > 0 ? '9' : '0');
            return text;
        }
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        if (std::isalpha(static_cast<unsigned char>(*c))) {
            const bool upper = std::isupper(static_cast<unsigned char>(*c)) != 0;
            *c = stepped(*c, step > 0 ? (upper ? 'Z' : 'z') : (upper ? 'A' : 'a'));
            return text;
        }
    return {};
}

// A key that steps a list on by one; back by one at its end.
template <typename Text> std::string StepWith(int key, int back, Text text) {
    const std::string before = text();
    UserInput::Key(key);
    if (text() == before)
        UserInput::Key(back);
    return text();
}

// Stepped on, then back, until it shows the text or a step changes nothing.
template <typename Text, typename Step> std::string StepTo(const std::string& target, Text text, Step step) {
    for (const bool on : {true, false})
        for (std::string last; text() != target && text() != last;) {
            last = text();
            step(on);
        }
    return text();
}

// What a list or up-down control stepped to the value again took: none
// when it still shows what it showed (it took no key: its steps changed
// nothing, or it shows no value to step from, or the value already).
std::optional<std::string> StepAgain(const std::string& before, const std::string& got) {
    if (got == before)
        return std::nullopt;
    return got;
}

// A list stepped on with the key, then back, until it shows the text.
template <typename Text> std::string StepTo(const std::string& target, Text text) {
    return StepTo(target, text, [](bool on) { UserInput::Key(on ? Qt::Key_Down : Qt::Key_Up); });
}

// The editor's whole text selected with the keys that only move the caret,
// and the text typed over it.
void TypeOver(const std::string& text) {
    UserInput::Key(Qt::Key_Home);
    UserInput::Key(Qt::Key_End, Qt::ShiftModifier);
    UserInput::TypeAtCaret(text);
}

// The item a list shows chosen again: its list opened (Alt+Down) and
// Enter on the item it opens at.
template <typename Text> std::string ChooseShownItem(Text text) {
    UserInput::Key(Qt::Key_Down, Qt::AltModifier);
    if (QApplication::activePopupWidget() != nullptr)
        UserInput::Key(Qt::Key_Return);
    return text();
}

} // namespace

struct EditWalk::Place {
    Kind kind;
    QPointer<QWidget> widget; // for a cell, its grid
    int row = -1;
    int col = -1;
    std::string key;
};

const char* NameOf(EditWalk::Leave leave) {
    switch (leave) {
    case EditWalk::Leave::Tab:
        return "Tab";
    case EditWalk::Leave::Click:
        return "Click";
    case EditWalk::Leave::Enter:
        return "Enter";
    case EditWalk::Leave::Popup:
        return "Popup";
    case EditWalk::Leave::Ok:
        return "OK";
    }
    return "?";
}

EditWalk::EditWalk(ModalDriver& modal, ScriptedMessageBoxResponder& boxes, Leave leave, Value value)
    : m_modal(modal), m_boxes(boxes), m_leave(leave), m_value(value) {
    m_modal.SetFallback([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
}

EditWalk::~EditWalk() {
    m_modal.SetFallback(nullptr);
}

bool EditWalk::TagShowsAs(const std::string& text, const std::string& shown) {
    return QVTagString(text, static_cast<int>(text.size())).GetText() == shown;
}

void EditWalk::PutAsIn(const EditWalk& tab) {
    for (const auto& [key, field] : tab.Fields())
        m_tabPuts[key] = field.put;
}

EditWalk::Views EditWalk::ViewsOf(QWidget* window) {
    Views views;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (const auto* pane = dynamic_cast<CScrollView*>(CWnd::FromWidget(widget)))
            views.panes[IdPath(widget, window)] = {pane->GetScrollPosition().x, pane->GetScrollPosition().y};
    ForEachReachableGrid(window, [&](CVSFlexGrid& grid) {
        views.grids[IdPath(grid.GetWidget(), window)] = {grid.GetRow(), grid.GetCol(), grid.GetTopRow(),
                                                         grid.GetLeftCol()};
    });
    return views;
}

void EditWalk::ShowAsIn(QWidget* window, const Views& views) {
    ForEachReachableGrid(window, [&](CVSFlexGrid& grid) {
        const auto view = views.grids.find(IdPath(grid.GetWidget(), window));
        if (view == views.grids.end())
            return;
        const auto [row, col, top, left] = view->second;
        grid.SetRow(row);
        grid.SetCol(col);
        grid.SetTopRow(top);
        grid.SetLeftCol(left);
    });
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (auto* pane = dynamic_cast<CScrollView*>(CWnd::FromWidget(widget)))
            if (const auto view = views.panes.find(IdPath(widget, window)); view != views.panes.end())
                pane->ScrollToPosition(
                    POINT{static_cast<int>(view->second[0]), static_cast<int>(view->second[1])});
    UserInput::ProcessEvents();
}

ShownTexts EditWalk::Shown(QWidget* window) {
    ShownTexts shown;
    ForEachTabPage(window, "", [&](const std::string& page) { AddShown(window, page, shown); });
    return shown;
}

bool EditWalk::Work(QWidget* window, CDialog* dialog) {
    const int opening = static_cast<int>(m_openings.size());
    m_editing.reset();
    m_openings.push_back({m_keepsTexts ? Shown(window) : ShownTexts(), {}, {}});
    for (auto& [key, field] : m_fields)
        if (field.opening == opening - 1) {
            const auto stored = m_openings.back().atStart.find(key);
            field.stored = stored != m_openings.back().atStart.end() ? stored->second : "(not shown)";
        }
    const std::size_t before = m_fields.size() + m_passed.size();
    const auto ended = [dialog] { return dialog != nullptr && dialog->HasEnded(); };
    ForEachTabPage(window, "", [&](const std::string& page) {
        const std::vector<Place> places = Places(window, page);
        for (std::size_t at = 0; at < places.size() && !ended(); ++at)
            if (m_fields.count(places[at].key) == 0 && m_passed.count(places[at].key) == 0 &&
                Visits(places[at].key))
                Visit(places, at, dialog, opening);
    });
    if (ended())
        return true;
    // The last field left, as the user goes on: Enter keeps the focus in
    // an edit of a window whose Enter only acts on its OK button, and such
    // a field takes its text (and sets the fields that follow it) only once
    // it is left.
    if (dialog == nullptr || m_leave == Leave::Enter)
        UserInput::Key(Qt::Key_Tab);
    if (m_keepsTexts)
        m_openings.back().atEnd = Shown(window);
    if (dialog != nullptr) {
        const std::size_t boxes = m_boxes.Records().size();
        if (!LookWalk::PressOk(*dialog))
            m_openings.back().okRefusedBy =
                m_boxes.Records().size() != boxes ? m_boxes.Records().back().text : "(no message)";
    }
    return m_fields.size() + m_passed.size() != before;
}

std::vector<EditWalk::Place> EditWalk::Places(QWidget* window, const std::string& page) const {
    std::vector<Place> places;
    for (const QPointer<QWidget>& widget : ReachableControls(window)) {
        CWnd* control = StillReachable(widget);
        if (control == nullptr || PassesOver(*control))
            continue;
        const std::string key = page + "|" + IdPath(widget, window);
        if (IsClass(*control, "Edit") && !(control->GetStyle() & ES_READONLY) &&
            (widget->focusPolicy() & Qt::ClickFocus))
            places.push_back({Kind::Edit, widget, -1, -1, key});
        else if (IsClass(*control, "ComboBox"))
            places.push_back({Kind::Combo, widget, -1, -1, key});
        else if (m_takesLists && IsClass(*control, "ListBox"))
            places.push_back({Kind::List, widget, -1, -1, key});
        else if (IsClass(*control, "msctls_updown32") &&
                 StillReachable(static_cast<CSpinButtonCtrl*>(control)->GetBuddy()->GetWidget()))
            places.push_back({Kind::Spin, widget, -1, -1, key});
        else if (auto* grid = dynamic_cast<CVSFlexGrid*>(control);
                 grid && grid->GetControl() && grid->GetControl()->Editable())
            for (const FlexGrid* flex = grid->GetControl(); const int r : RowsOf(*flex))
                for (int col = flex->FixedCols(); col < flex->Cols(); ++col) {
                    const QRect cell = r < flex->Rows() ? flex->CellRect(r, col) : QRect();
                    // Cells merged into one show and take one value: the
                    // walk gives it to the first of them. A cell that shows
                    // a picture (a tick) takes no value, only Space.
                    if (!flex->RowHidden(r) && !flex->ColHidden(col) && cell.width() >= 3 &&
                        flex->MergedRange(r, col).col1 == col && cell.height() >= 3 &&
                        (m_value == Value::Space || flex->CellPicture(r, col).isNull()) &&
                        flex->viewport()->rect().contains(cell.center()))
                        places.push_back({Kind::Cell, widget, r, col, CellKey(key, r, col)});
                }
    }
    return places;
}

bool EditWalk::PassesOver(const CWnd& control) const {
    const CWnd* pane = control.GetParent();
    while (pane != nullptr && dynamic_cast<const CDialog*>(pane) == nullptr)
        pane = pane->GetParent();
    const unsigned paneTemplate = pane != nullptr ? static_cast<const CDialog*>(pane)->GetTemplateId() : 0;
    return m_passOver.count({0, control.GetDlgCtrlID()}) != 0 ||
           m_passOver.count({paneTemplate, control.GetDlgCtrlID()}) != 0;
}

bool EditWalk::Visits(const std::string& key) const {
    return (m_only.empty() || m_only.count(key) != 0) && (m_value != Value::Again || m_tabPuts.count(key) != 0);
}

std::set<int> EditWalk::RowsOf(const FlexGrid& flex) const {
    std::set<int> rows = m_rowsToo;
    for (int row = 0; row < kRowsPerGrid; ++row)
        rows.insert(flex.FixedRows() + row);
    return rows;
}

std::string EditWalk::Read(const Place& place) {
    CWnd* control = place.widget.isNull() ? nullptr : CWnd::FromWidget(place.widget.data());
    if (control == nullptr)
        return "(gone)";
    switch (place.kind) {
    case Kind::Spin:
        return PositionOf(*control);
    case Kind::Cell:
        return static_cast<CVSFlexGrid*>(control)->GetControl()->TextMatrix(place.row, place.col);
    case Kind::List: {
        const auto* list = static_cast<CListBox*>(control);
        return list->GetCurSel() < 0 ? std::string() : list->GetText(list->GetCurSel());
    }
    default:
        return control->GetWindowText();
    }
}

void EditWalk::Visit(const std::vector<Place>& places, std::size_t at, CDialog* dialog, int opening) {
    const Place& place = places[at];
    if (StillReachable(place.widget) == nullptr)
        return;
    Field field;
    field.opening = opening;
    field.control = CWnd::FromWidget(place.widget.data())->GetDlgCtrlID();
    field.column = place.col;
    // Coming here ends a cell's edit left open: a box then is that value's.
    const std::size_t boxesBefore = m_boxes.Records().size();
    const bool arrived = Arrive(place);
    if (m_editing != nullptr && m_boxes.Records().size() != boxesBefore)
        m_fields[m_editing->key].refused = true;
    if (!arrived) {
        SettleEditedCell();
        return;
    }
    field.before = Read(place);
    const std::size_t boxes = m_boxes.Records().size();
    const std::optional<std::string> put = Put(place, field.before);
    CloseDroppedList();
    SettleEditedCell();
    if (!put) {
        m_passed.insert(place.key);
        return;
    }
    field.put = *put;
    field.tookKey = m_tookKey;
    m_tookKey = true;
    LeaveField(places, at, dialog, field);
    field.refused = m_boxes.Records().size() != boxes;
    m_fields[place.key] = field;
}

std::optional<std::string> EditWalk::Put(const Place& place, const std::string& before) {
    CWnd* control = CWnd::FromWidget(place.widget.data());
    switch (place.kind) {
    case Kind::Edit: {
        if (m_value == Value::Space)
            return std::nullopt;
        // Typed again, an edit that shows what it showed took no key.
        if (m_value == Value::Again) {
            UserInput::Type(control, m_tabPuts.at(place.key));
            if (control->GetWindowText() == before)
                return std::nullopt;
            return m_tabPuts.at(place.key);
        }
        std::string text = m_value == Value::Shown ? before : NewText(place.key, before);
        if (m_value == Value::New && text.empty())
            return std::nullopt;
        const auto* edit = dynamic_cast<const HEditBase*>(control);
        // A tag the radio shows otherwise (in lower case) cannot be typed
        // back: its typing rule writes it as the radio shows it.
        if (m_value == Value::Shown && edit != nullptr && edit->GetFormat().charMode == kCharModeTag &&
            !TagShowsAs(before, before))
            return std::nullopt;
        // A number that its field's range gives back as the number shown
        // (the highest stepped up) is the number below it instead.
        long long number = 0;
        if (m_value == Value::New && edit != nullptr && edit->GetFormat().charMode == kCharModeDecimal &&
            text == Nudged(before) && ClampToFormat(text, edit->GetFormat()) == before &&
            ParseWholeLong(before, 10, &number))
            text = std::to_string(number - 1);
        UserInput::Type(control, text);
        // An edit whose characters are a set (DTMF digits end at D) drops a
        // letter stepped past its end without a word: it is stepped back.
        if (m_value == Value::New && control->GetWindowText() == before && text == Nudged(before) &&
            !Nudged(before, -1).empty()) {
            UserInput::Type(control, Nudged(before, -1));
            return Nudged(before, -1);
        }
        // A text another of the edit's typing rules writes otherwise cannot
        // be typed back: undone, it is passed over.
        for (int undo = 0; m_value == Value::Shown && undo < 2 && control->GetWindowText() != before; ++undo)
            UserInput::Key(Qt::Key_Z, Qt::ControlModifier);
        if (m_value == Value::Shown && control->GetWindowText() != before)
            ADD_FAILURE() << place.key << ": Ctrl+Z did not bring back \"" << before << "\"";
        return text;
    }
    case Kind::Combo: {
        // A list has no text to type back: the item it shows, picked
        // again, is a choice the screen may act on.
        auto* combo = static_cast<CComboBox*>(control);
        if (m_value == Value::Shown || m_value == Value::Space || combo->GetCount() < 2)
            return std::nullopt;
        const auto shown = [control] { return control->GetWindowText(); };
        if (m_value == Value::Again)
            return StepAgain(before, StepTo(m_tabPuts.at(place.key), shown));
        const std::string stepped = StepWith(Qt::Key_Down, Qt::Key_Up, shown);
        const auto tabPut = m_tabPuts.find(place.key);
        if (tabPut == m_tabPuts.end() || tabPut->second == stepped ||
            combo->FindStringExact(-1, tabPut->second) < 0)
            return stepped;
        return StepTo(tabPut->second, shown);
    }
    case Kind::Spin: {
        if (m_value == Value::Shown || m_value == Value::Space)
            return std::nullopt;
        auto* upDown = static_cast<CSpinButtonCtrl*>(control);
        const auto position = [upDown] { return PositionOf(*upDown); };
        if (m_value == Value::Again && (upDown->GetStyle() & UDS_ARROWKEYS))
            return StepAgain(before, StepTo(m_tabPuts.at(place.key), position,
                                    [](bool up) { UserInput::Key(up ? Qt::Key_Up : Qt::Key_Down); }));
        if (m_value == Value::Again)
            return StepAgain(
                before,
                StepTo(m_tabPuts.at(place.key), position, [upDown](bool up) { UserInput::ClickSpin(upDown, up); }));
        if (upDown->GetStyle() & UDS_ARROWKEYS)
            return StepWith(Qt::Key_Up, Qt::Key_Down, position);
        const std::string shown = position();
        UserInput::ClickSpin(upDown, true);
        if (position() == shown)
            UserInput::ClickSpin(upDown, false);
        return position();
    }
    case Kind::Cell:
        return m_value == Value::Space ? PutSpace(place) : PutCell(place, before);
    case Kind::List: {
        if (m_value == Value::Shown || m_value == Value::Space || static_cast<CListBox*>(control)->GetCount() < 2)
            return std::nullopt;
        const auto chosen = [&place] { return Read(place); };
        if (m_value == Value::Again)
            return StepAgain(before, StepTo(m_tabPuts.at(place.key), chosen));
        return StepWith(Qt::Key_Down, Qt::Key_Up, chosen);
    }
    }
    return std::nullopt;
}

// The place's grid with its cell made current; null where the grid would
// not make that cell current (a row or column it no longer has).
CVSFlexGrid* EditWalk::GridAt(const Place& place) {
    if (!MakeCurrent(place))
        return nullptr;
    auto* grid = static_cast<CVSFlexGrid*>(CWnd::FromWidget(place.widget.data()));
    const FlexGrid* flex = grid->GetControl();
    return flex != nullptr && flex->Row() == place.row && flex->Col() == place.col ? grid : nullptr;
}

// The cell made current, its editor opened as the grid's own keys open it
// (F2 and Enter mean other things in some grids); a list steps to its next
// item (which ends the edit), a text is typed.
std::optional<std::string> EditWalk::PutCell(const Place& place, const std::string& before) {
    CVSFlexGrid* grid = GridAt(place);
    if (grid == nullptr)
        return std::nullopt;
    const QPointer<FlexGrid> flex = grid->GetControl();
    grid->EditCell();
    UserInput::ProcessEvents();
    QWidget* editor = flex.isNull() ? nullptr : flex->EditWindow();
    if (editor == nullptr)
        return std::nullopt;
    if (auto* list = qobject_cast<QComboBox*>(editor); list != nullptr && m_value == Value::Again)
        return ChooseInCellList(list, m_tabPuts.at(place.key));
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // What the list shows while it is open, what the cell shows once
        // a choice ended the edit.
        const auto chosen = [list = QPointer<QComboBox>(list), &place] {
            return !list.isNull() && list->isVisible() ? list->currentText().toStdString() : Read(place);
        };
        if (m_value == Value::New && list->count() >= 2)
            return StepWith(Qt::Key_Down, Qt::Key_Up, chosen);
        // A value no item names shows blank and its list opens on no item
        // (or at its first item, a new choice): there is nothing to choose
        // back, whatever item Enter would take is another value.
        if (list->currentIndex() < 0 ||
            (m_value == Value::Shown && list->findText(QString::fromStdString(before)) < 0)) {
            UserInput::Key(Qt::Key_Escape);
            return std::nullopt;
        }
        return ChooseShownItem(chosen);
    }
    const std::string text = m_value == Value::Shown  ? before
                             : m_value == Value::Again ? m_tabPuts.at(place.key)
                                                       : NewText(place.key, before);
    if (m_value == Value::New && text.empty()) {
        UserInput::Key(Qt::Key_Escape);
        return std::nullopt;
    }
    const auto editorText = [&flex] {
        const auto* line = qobject_cast<QLineEdit*>(flex.isNull() ? nullptr : flex->EditWindow());
        return line != nullptr ? std::optional(line->text().toStdString()) : std::nullopt;
    };
    const std::optional<std::string> opened = editorText();
    TypeOver(text);
    // A shown text the editor writes otherwise cannot be typed back; a new
    // text that the editor's rule leaves as the editor opened (keys it
    // refuses, characters beyond its length) is no value the cell takes.
    if (const std::optional<std::string> typed = editorText();
        m_value != Value::Again && typed && (m_value == Value::Shown ? *typed != before : typed == opened)) {
        UserInput::Key(Qt::Key_Escape);
        return std::nullopt;
    }
    return text;
}

// The item chosen from the cell's list as a user picks it by the keys: the
// list dropped down, its first item, down to the item, Enter. None when the
// list has no such item or shows it already (a choice of it would change
// nothing).
std::optional<std::string> EditWalk::ChooseInCellList(QComboBox* list, const std::string& item) {
    const int index = list->findText(QString::fromStdString(item));
    if (index < 0 || index == list->currentIndex()) {
        UserInput::Key(Qt::Key_Escape);
        return std::nullopt;
    }
    UserInput::Key(Qt::Key_Down, Qt::AltModifier);
    if (QApplication::activePopupWidget() == nullptr) {
        UserInput::Key(Qt::Key_Escape);
        return std::nullopt;
    }
    UserInput::Key(Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        UserInput::Key(Qt::Key_Down);
    UserInput::Key(Qt::Key_Return);
    return item;
}

// Space on the cell made current. A cell whose Space opens its editor (or
// its list) takes a value from the other walks: the editor is closed and
// the cell left alone. Whether the cell took the key: Space brought a box
// or changed what the cell shows (a dialog it opens takes values of its
// own, and the panes it leaves made anew show nothing of the key).
std::optional<std::string> EditWalk::PutSpace(const Place& place) {
    CVSFlexGrid* grid = GridAt(place);
    if (grid == nullptr)
        return std::nullopt;
    const QPointer<FlexGrid> flex = grid->GetControl();
    const auto shown = [&flex, &place] {
        return std::pair(flex->TextMatrix(place.row, place.col), flex->CellPicture(place.row, place.col).cacheKey());
    };
    const auto before = shown();
    const std::size_t boxes = m_boxes.Records().size();
    UserInput::Key(Qt::Key_Space);
    if (!flex.isNull() && flex->EditWindow() != nullptr) {
        UserInput::Key(Qt::Key_Escape);
        return std::nullopt;
    }
    m_tookKey = (!flex.isNull() && shown() != before) || m_boxes.Records().size() != boxes;
    return std::string("Space");
}

// The field given the focus as a user comes to it, before the walk reads
// what it shows: a field left by Enter keeps the focus until then, and only
// as it loses it takes its text and sets the fields that follow it. A grid
// that keeps Tab in a cell's editor ends that edit (and shows what it
// stored across the row) once another cell is made current. Lists and
// up-down controls have no text to type back: that walk leaves them alone.
bool EditWalk::Arrive(const Place& place) const {
    CWnd* control = CWnd::FromWidget(place.widget.data());
    switch (place.kind) {
    case Kind::Edit:
        if (m_value != Value::Space)
            UserInput::Focus(control);
        break;
    case Kind::Combo:
    case Kind::List:
        if (m_value == Value::New || m_value == Value::Again) {
            place.widget->setFocus(Qt::TabFocusReason);
            UserInput::ProcessEvents();
        }
        break;
    case Kind::Spin:
        if (m_value == Value::New || m_value == Value::Again)
            UserInput::Focus(static_cast<CSpinButtonCtrl*>(control)->GetBuddy());
        break;
    case Kind::Cell:
        return MakeCurrent(place);
    }
    return true;
}

// The focus, the row and the column each may end the edit of a cell left
// open: when the document undoes it, the panes show the data again in a
// grid made anew, and the place went with the grid it was in. The walk
// comes to it again in the new grid.
bool EditWalk::MakeCurrent(const Place& place) {
    const auto grid = [&place] { return dynamic_cast<CVSFlexGrid*>(StillReachable(place.widget)); };
    if (grid() != nullptr && !place.widget->hasFocus())
        grid()->SetFocus();
    if (grid() != nullptr)
        grid()->SetRow(place.row);
    if (grid() != nullptr)
        grid()->SetCol(place.col);
    UserInput::ProcessEvents();
    return grid() != nullptr;
}

// The donor's text, unless the field shows it already (in its own case, or
// as a tag's rule shows the donor's).
std::string EditWalk::NewText(const std::string& key, const std::string& before) const {
    const auto donor = m_donor.find(key);
    if (donor != m_donor.end() && !donor->second.empty() &&
        QString::fromStdString(donor->second).compare(QString::fromStdString(before), Qt::CaseInsensitive) !=
            0 &&
        !TagShowsAs(donor->second, before))
        return donor->second;
    // A name not given yet (a text of blanks) gets a "1" at its start.
    if (before.find_first_not_of(' ') == std::string::npos)
        return before.empty() ? "1" : "1" + before.substr(1);
    return Nudged(before);
}

void EditWalk::LeaveField(const std::vector<Place>& places, std::size_t at, CDialog* dialog, Field& field) {
    const Place& place = places[at];
    const int dialogs = m_modal.Handled();
    switch (m_leave) {
    case Leave::Tab:
        UserInput::Key(Qt::Key_Tab);
        break;
    case Leave::Click:
        // A click on another field of the page (ClickTarget). A field that
        // a pane's scroll bar covers where a click lands is no click's
        // target: the field is left by Tab then.
        if (const Place* other = ClickTarget(places, at); other != nullptr && Clickable(*other))
            ClickOn(*other);
        else
            UserInput::Key(Qt::Key_Tab);
        break;
    case Leave::Enter:
        // A choice in a cell's list ended its edit: Enter would act on the
        // grid then. The walk goes on to the next field from there.
        if (place.kind != Kind::Cell || EditorOpen(place))
            UserInput::Key(Qt::Key_Return);
        break;
    case Leave::Popup:
        if (place.kind == Kind::Edit && StillReachable(place.widget))
            UserInput::DoubleClick(CWnd::FromWidget(place.widget.data()));
        else if (place.kind == Kind::Combo && StillReachable(place.widget))
            UserInput::Key(Qt::Key_Down, Qt::AltModifier);
        field.popup = QApplication::activePopupWidget() != nullptr;
        CloseDroppedList();
        UserInput::Key(Qt::Key_Tab);
        break;
    case Leave::Ok:
        if (dialog != nullptr)
            LookWalk::PressOk(*dialog);
        else
            UserInput::Key(Qt::Key_Tab);
        break;
    }
    // A dialog the leave opened (cancelled), or the field's list it dropped
    // (Enter on a list of a pane drops it; a click drops the list clicked):
    // a popup, whichever the way.
    field.popup = field.popup || m_modal.Handled() != dialogs ||
                  (m_leave != Leave::Click && QApplication::activePopupWidget() != nullptr);
    CloseDroppedList();
    // The window is active again as the popup closes, before the user goes on.
    if (field.popup && StillReachable(place.widget) != nullptr)
        UserInput::Activate(place.widget.data());
    field.ended = dialog != nullptr && dialog->HasEnded();
    if (!field.ended) {
        field.editing = EditorOpen(place);
        field.left = field.editing ? EditorText(place) : Read(place);
    }
    if (!field.ended && field.editing)
        m_editing = std::make_unique<Place>(place);
}

// Going on to the next field ends the edit of a cell left with its editor
// open: the cell shows then what its rule made of the text.
void EditWalk::SettleEditedCell() {
    if (m_editing == nullptr)
        return;
    const auto* grid = dynamic_cast<CVSFlexGrid*>(StillReachable(m_editing->widget));
    const FlexGrid* flex = grid != nullptr ? grid->GetControl() : nullptr;
    if (flex != nullptr && flex->EditWindow() != nullptr && flex->Row() == m_editing->row &&
        flex->Col() == m_editing->col)
        return;
    // A cell out of reach (its window ended) shows nothing to settle on.
    if (const auto field = m_fields.find(m_editing->key); flex != nullptr && field != m_fields.end())
        field->second.settled = Read(*m_editing);
    m_editing.reset();
}

// A screen may keep Tab in a cell's editor: the cell shows the editor's text.
std::string EditWalk::EditorText(const Place& place) {
    const auto* grid = static_cast<CVSFlexGrid*>(CWnd::FromWidget(place.widget.data()));
    const auto* line = qobject_cast<QLineEdit*>(grid->GetControl()->EditWindow());
    return line != nullptr ? line->text().toStdString() : Read(place);
}

bool EditWalk::EditorOpen(const Place& place) {
    const auto* grid = dynamic_cast<CVSFlexGrid*>(StillReachable(place.widget));
    return grid != nullptr && grid->GetControl()->EditWindow() != nullptr;
}

// The field a click leaves the field for: the nearest before it that took
// its value; for a field with none before it, the nearest after it that is
// no grid cell. Not a place the walk passed over, nor a cell it has not
// come to: such a cell may act on a click (a check cell turns).
const EditWalk::Place* EditWalk::ClickTarget(const std::vector<Place>& places, std::size_t at) const {
    for (std::size_t before = at; before-- > 0;)
        if (m_fields.count(places[before].key) != 0)
            return &places[before];
    for (std::size_t after = at + 1; after < places.size(); ++after)
        if (places[after].kind != Kind::Cell)
            return &places[after];
    return nullptr;
}

bool EditWalk::Clickable(const Place& place) {
    if (place.kind == Kind::Cell || place.kind == Kind::Spin || StillReachable(place.widget) == nullptr)
        return true;
    return UserInput::PressMisses(place.widget.data(), place.widget->rect().center()).empty();
}

void EditWalk::ClickOn(const Place& place) {
    if (StillReachable(place.widget) == nullptr)
        return;
    CWnd* control = CWnd::FromWidget(place.widget.data());
    if (place.kind == Kind::Cell) {
        const FlexGrid* flex = static_cast<CVSFlexGrid*>(control)->GetControl();
        UserInput::ClickAt(flex->viewport(), flex->CellRect(place.row, place.col).center());
    } else if (place.kind == Kind::Spin) {
        UserInput::Click(static_cast<CSpinButtonCtrl*>(control)->GetBuddy());
    } else {
        UserInput::Click(control);
    }
}
