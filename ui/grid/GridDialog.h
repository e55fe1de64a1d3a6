#pragma once
// The base of the resizable dialogs made of one grid (control 1013) with
// Help, OK and Cancel below it, editing a copy of the radio's image. It
// wires what these dialogs share: the grid's events to the handlers below,
// Copy and Paste, View > "&Auto Grid Width", the context menu and the Edit
// menu, F1 and the Help button, Cancel, the layout that follows the
// window's size, its smallest size, and the window placement and column
// widths kept in the profile. Its OnInitDialog is the common start every
// dialog's own begins with; the keys it gives as pieces (the key tables,
// Enter and Space, the mouse over the header), since each dialog orders
// them its own way.
#include "platform/win/graphics/CRect.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/controls/HOwnKeyDialog.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"

#include <vector>

class CMenu;
struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

class GridDialog : public HOwnKeyDialog, public GridEventHost {
public:
    static constexpr int kCancelButton = 1096;

    // The key tables: Copy and Paste (and Cut and Undo for the editor) with
    // Row Copy and Row Paste; the same with CH Copy in place of the row
    // keys; the main window's.
    static constexpr UINT kRowGridKeys = 162;
    static constexpr UINT kCellGridKeys = 161;
    static constexpr UINT kMainWindowKeys = 128;

    // What the Edit menu (of the menu bar and the context menu) offers.
    enum class EditMenu {
        RowsAtFirstColumn, // Row Copy and Row Paste while the first column is current
        CellsOnly,         // Copy and Paste of a cell
    };

    // What tells the dialogs apart in what they share.
    struct Traits {
        // The profile section of the window placement and the column widths.
        const char* profileSection = "";
        UINT gridKeys = kRowGridKeys;
        // The smallest size of the window; a dialog that measures it when it
        // opens sets it then (SetMinTrackSize).
        CSize minTrackSize{0, 0};
        EditMenu editMenu = EditMenu::RowsAtFirstColumn;
        // View > "&Auto Grid Width" fits the grid's columns.
        bool autoGridWidth = true;
        // Enter ends the dialog with its default button; the grid dialogs
        // that use Enter in the grid have none.
        bool defaultButton = false;
    };

    ~GridDialog() override;

    // The start of every grid dialog's OnInitDialog: the key table, the
    // translated menu bar, the grid as a CVSFlexGrid and its font size.
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CVSFlexGrid* Grid() { return &m_grid; }
    // The grid itself has the focus (not its cell editor).
    bool IsGridFocused();

protected:
    GridDialog(UINT templateId, RadioDataImage* image, CWnd* parent, const Traits& traits);

    // The grid's font size: the dialog font's scaled to the screen's.
    void ApplyGridFontSize();
    // The window as the profile keeps it (the flags say what it keeps; size
    // where it keeps none, never below minimum), with the controls laid
    // out for it. Without sizes: the smallest size for both.
    void PlaceWindow(int flags, CSize size, CSize minimum);
    void PlaceWindow(int flags) { PlaceWindow(flags, m_minTrackSize, m_minTrackSize); }
    void SetMinTrackSize(CSize size) { m_minTrackSize = size; }

    // The grid's key table: a command without a handler here takes the
    // ordinary route on to the owner.
    bool TranslateGridKeys(MSG* msg);
    // The grid's key table and the main window's, each acting on this
    // dialog alone (HOwnKeyDialog).
    bool TranslateOwnGridKeys(MSG* msg);
    bool TranslateOwnMainKeys(MSG* msg);
    static bool IsEnterOrSpace(const MSG& msg);
    // The mouse rests on a header row, where a key acts on no cell.
    bool IsMouseOverHeader() const;
    std::vector<long> SelectedRows() const;

    // Backspace, Enter and Esc reach a cell editor as they are, Tab never
    // does: true when the key is one of these and so settled.
    static bool SettleEditorKey(short* key);
    // The cell editor takes up to maxLength characters with the first
    // selected ones selected.
    void LimitEditText(long maxLength, long selected);
    void LimitEditText(long maxLength) { LimitEditText(maxLength, maxLength); }

    // The grid's events.
    virtual void OnBeforeEdit(long row, long column, BOOL* cancel);
    virtual void OnStartEdit(long row, long column, BOOL* cancel) = 0;
    virtual void OnKeyPressEdit(long row, long column, short* key) = 0;
    virtual void OnAfterEdit(long row, long column);
    virtual void OnDblClick();
    // The current cell or the selection changed.
    virtual void OnCellEntered();

    virtual void OnEditCopy() = 0;
    virtual void OnEditPaste() = 0;
    virtual void OnInitMenu(CMenu* menu);
    // The help topic's item while the grid or its editor has the focus: the
    // current column's.
    virtual int GridHelpItem();

    // Grid properties, cell settings (SetCell) and values the dialogs set.
    static constexpr int kFontSizeProperty = 2;
    static constexpr int kRedrawProperty = 31;
    static constexpr int kMergeCellsProperty = 62;
    static constexpr int kEditMaxLengthProperty = 116;
    static constexpr int kColAlignmentProperty = 119;
    static constexpr int kColWidthProperty = 120;
    static constexpr int kMergeRowProperty = 122;
    static constexpr int kMergeColProperty = 123;
    static constexpr int kFixedAlignmentProperty = 138;
    static constexpr int kRowHiddenProperty = 171;
    static constexpr int kColHiddenProperty = 172;
    static constexpr int kRowHeightMinProperty = 173;
    static constexpr int kFrozenColsProperty = 189;
    static constexpr long kCellAlignment = 2;
    static constexpr long kCellPicture = 3;
    static constexpr long kCellPictureAlignment = 4;
    static constexpr long kCellBackColor = 6;
    static constexpr long kCellForeColor = 7;
    static constexpr long kLeftCenter = 1;
    static constexpr long kCenterCenter = 4;
    static constexpr long kMergeFree = 1;
    static constexpr long kMergeFixedOnly = 5;
    static constexpr long kRowHeightMin = 300;
    static GridVariant N(long value) { return GridVariant(value); }

    RadioDataImage* m_image;
    CVSFlexGrid m_grid;

private:
    void OnAutoGridWidth();
    void OnContextMenu(CWnd* window, CPoint point);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton() { OnCancel(); }
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);

    Traits m_traits;
    GridDialogLayout m_layout;
    CSize m_minTrackSize;
    HACCEL m_accelerators = nullptr;
    HACCEL m_mainAccelerators = nullptr;
};
