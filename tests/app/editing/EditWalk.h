#pragma once
// What a user does who puts a value into every field of a window and leaves
// each field one way. On every page of its tab controls each enabled edit,
// combo box and up-down control, and each cell of a grid's first data rows
// that opens an editor, gets a value from the keyboard: a new one (an edit's
// or a cell's text as the same field shows it on another document, else its
// shown text a little changed; a combo box's or a cell list's next item; an
// up-down control's step key) or the text it shows typed back (lists have
// none to type back). What a field shows is read once it has the focus, as
// the user sees it then. A number that its field's range would give back as
// shown steps down instead, and a tag the radio shows otherwise is not typed
// back. The field is then left by Tab, by a click on another field (one
// that took its value), by Enter, by a popup opened and cancelled (a double
// click on an edit, F4 on a combo box) or by OK. A way of leaving that ends
// the window (OK) ends the opening: the walk goes on with the next field at
// the next opening, so that every way puts the same values in the same
// order. Message boxes the values cause are declined and counted as
// refusals; dialogs a field opens are cancelled. A text of blanks (a name
// not given yet) gets a name: a "1" at its start. A walk may also put the
// values another walk put once more, in the same places, or give each grid
// cell the Space key instead of a value.
#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CDialog;
class CVSFlexGrid;
class CWnd;
class FlexGrid;
class QComboBox;
class ModalDriver;
class QWidget;
class ScriptedMessageBoxResponder;

// What a window shows on every page, by place: each edit's and combo box's
// text, each button's check and each grid cell's text.
using ShownTexts = std::map<std::string, std::string>;

class EditWalk {
public:
    enum class Leave { Tab, Click, Enter, Popup, Ok };
    // New: a value of the walk's own; Shown: the text the field shows typed
    // back; Again: the value given for the place (PutAgain), chosen in a
    // list by its text, and no value where none is given; Space: each grid
    // cell gets the Space key, which steps its value on, switches a channel
    // or opens the cell's popup (a cell whose Space opens its editor takes
    // the other walks' values: it is left).
    enum class Value { New, Shown, Again, Space };

    // What the walk did to one field, by its place.
    struct Field {
        std::string before;   // shown when the walk came to it
        std::string put;      // typed or chosen
        std::string left;     // shown once left; empty when leaving ended the window
        bool ended = false;   // leaving it ended the window
        bool refused = false; // a message box came while it was given or left its value
        bool popup = false;   // leaving it opened a popup (a dialog, its list)
        bool editing = false; // left with its cell's editor open (the screen keeps Tab there)
        bool tookKey = true;  // Space acted on the cell (a value put is taken as a key)
        std::string stored;   // shown when the window opened again
        // A cell left with its editor open (some editors keep Tab): what it
        // showed once the walk went on and its edit ended.
        std::optional<std::string> settled;
        int opening = 0; // the opening that gave it its value
        int control = 0; // its control's id
        int column = -1; // a cell's column
    };
    // What the window showed as an opening began, and when the walk was
    // done, before its OK (empty when a field's leaving ended the window).
    struct Opening {
        ShownTexts atStart;
        ShownTexts atEnd;
        std::string okRefusedBy; // the message that refused OK
    };

    EditWalk(ModalDriver& modal, ScriptedMessageBoxResponder& boxes, Leave leave, Value value);
    ~EditWalk();
    EditWalk(const EditWalk&) = delete;
    EditWalk& operator=(const EditWalk&) = delete;

    // The new texts of edits and cells: what they show on another document.
    void TakeTextsFrom(ShownTexts donor) { m_donor = std::move(donor); }
    // A control that chooses what the window shows (a channel, a group)
    // rather than holds a value: its pane's template (0: any pane; a main
    // window's panes give the same ids to other controls) and its id.
    using Chooser = std::pair<unsigned, int>;
    // The walk leaves the choosers alone.
    void PassOver(std::set<Chooser> choosers) { m_passOver = std::move(choosers); }
    // Grid rows the walk gives values besides each grid's first data rows
    // (a grid's rows of another kind below them).
    void WalkRowsToo(std::set<int> rows) { m_rowsToo = std::move(rows); }
    // The values the Tab walk put: a list that shows another item by then
    // (an earlier OK stored a blank as its rule does) steps on to the same.
    void PutAsIn(const EditWalk& tab);
    // The values an Again walk puts, by place.
    void PutAgain(std::map<std::string, std::string> puts) { m_tabPuts = std::move(puts); }
    // The walk comes only to these places (none given: to every place).
    void Only(std::set<std::string> places) { m_only = std::move(places); }
    // The openings keep no texts of what the window showed (reading every
    // cell of the main window's grids takes longer than a single edit).
    void KeepNoTexts() { m_keepsTexts = false; }
    // List boxes are fields too: each gets its next item (a popup's list
    // is the value it chooses).
    void TakeLists() { m_takesLists = true; }
    // A tag's rule shows a text as the radio shows it (refused characters
    // as blanks, letters in upper case): true when it shows the text so.
    static bool TagShowsAs(const std::string& text, const std::string& shown);
    // Where the window's panes are scrolled to and each of its grids shows
    // its current cell from, by place. The main window keeps that as it
    // makes its panes anew: a walk that is to begin where another began
    // puts it back.
    struct Views {
        std::map<std::string, std::array<long, 2>> panes; // scrolled to x, y
        std::map<std::string, std::array<long, 4>> grids; // row, col, top row, left col
    };
    static Views ViewsOf(QWidget* window);
    static void ShowAsIn(QWidget* window, const Views& views);
    // What the window shows on every page; each tab control goes back to
    // the page it showed. Places name the page and the control's ids, not
    // the window, so that two windows of the same panes share them.
    static ShownTexts Shown(QWidget* window);
    // One opening of the window (dialog null for the main window, which
    // has no OK): what the window shows is taken as what the last opening
    // stored, then each field not yet given a value gets one and is left,
    // and a dialog still open is closed with OK. True when a field got a
    // value.
    bool Work(QWidget* window, CDialog* dialog);
    const std::vector<Opening>& Openings() const { return m_openings; }
    const std::map<std::string, Field>& Fields() const { return m_fields; }
    Leave Way() const { return m_leave; }

private:
    struct Place;
    // The fields of the page a user can reach now.
    std::vector<Place> Places(QWidget* window, const std::string& page) const;
    std::set<int> RowsOf(const FlexGrid& flex) const;
    bool PassesOver(const CWnd& control) const;
    bool Visits(const std::string& key) const;
    static std::string Read(const Place& place);
    void Visit(const std::vector<Place>& places, std::size_t at, CDialog* dialog, int opening);
    // The value put in; none when the field takes none (a cell that opens
    // no editor, a list of one item, no new text found).
    std::optional<std::string> Put(const Place& place, const std::string& before);
    std::optional<std::string> PutCell(const Place& place, const std::string& before);
    std::optional<std::string> PutSpace(const Place& place);
    static std::optional<std::string> ChooseInCellList(QComboBox* list, const std::string& item);
    // False when the place went as the walk came to it (below).
    static bool MakeCurrent(const Place& place);
    static CVSFlexGrid* GridAt(const Place& place);
    bool Arrive(const Place& place) const;
    void LeaveField(const std::vector<Place>& places, std::size_t at, CDialog* dialog, Field& field);
    const Place* ClickTarget(const std::vector<Place>& places, std::size_t at) const;
    static bool Clickable(const Place& place);
    static void ClickOn(const Place& place);
    static bool EditorOpen(const Place& place);
    static std::string EditorText(const Place& place);
    void SettleEditedCell();
    std::string NewText(const std::string& key, const std::string& before) const;

    ModalDriver& m_modal;
    ScriptedMessageBoxResponder& m_boxes;
    Leave m_leave;
    Value m_value;
    ShownTexts m_donor;
    std::set<Chooser> m_passOver;
    std::set<std::string> m_only;
    bool m_tookKey = true;
    bool m_keepsTexts = true;
    bool m_takesLists = false;
    std::set<int> m_rowsToo;
    std::map<std::string, std::string> m_tabPuts;
    std::map<std::string, Field> m_fields;
    // The fields that took no value.
    std::set<std::string> m_passed;
    std::vector<Opening> m_openings;
    // The cell last left with its editor open.
    std::unique_ptr<Place> m_editing;
};

const char* NameOf(EditWalk::Leave leave);
