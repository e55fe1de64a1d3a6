#pragma once
// Signaling > Selectable Tone (dialog 413): the radio's two tables of
// selectable tones side by side in one grid, a row per entry, with the
// TAG, the decode and the encode tone of table A and then of table B. Every
// change goes into the dialog's image copy at once; OK stores every cell
// once more as it shows. The tables lie in the flash area, which no data
// file and no write keeps, and OK says so when they changed.
//
// Keys on the grid: Enter and a double click open a TAG's editor or a
// tone's list of codes, Space steps the tone type of every selected row,
// F3 the polarity of a DCS tone; Copy and Paste take one cell.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CRect.h"
#include "resources/ResourceIds.h"
#include "settings/NotKeptCheck.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"

#include <string>

class CMenu;
struct HELPINFO;
struct RadioDataImage;

class CSelectableToneDlg : public CDialog, public GridEventHost {
public:
    static constexpr UINT IDD = IDD_SELECTABLE_TONE;
    static constexpr int kCancelButton = IDC_CANCEL_BUTTON;
    static constexpr int kFixedRows = 2;
    static constexpr const char* kProfileSection = "SelectableTone";

    explicit CSelectableToneDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CSelectableToneDlg() override;

    BOOL OnInitDialog() override;
    // Acts only while the OK button has the focus: Enter in the grid or
    // its editor reaches OK too.
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    CVSFlexGrid* Grid() { return &m_grid; }

    // The text of a cell of entry 0-7 from the image.
    std::string FormatCell(int column, int entry) const;
    // Stores the cell's text into the image and rewrites the cells that
    // changed; a user's edit of a decode cell sets the encode side too.
    void OnGridCellEdited(long row, long column);
    // What OK does: every cell stored again as it shows, each into its own side.
    void SaveAllCells();

private:
    // Column actions of the Enter, Space and double-click keys.
    enum Action { kActionNone = 0, kActionEdit = 2, kActionStep = 4, kActionPick = 6 };

    void SetupGrid();
    void SetupHeaders();
    void LoadGrid();
    void StoreCell(long row, long column, bool mirror);
    void RewriteToneCells(long row, long column, bool mirror);
    bool IsGridFocused();
    bool RunGridKey(const MSG* msg);
    bool RunColumnAction(int entry, long row, int column, int action);
    bool SelectNextOption(int column);
    bool HandleGridKey(int entry, long row, int column);
    bool PickSubAudio(int column, int entry, long row);
    void PasteCellText(long row, const std::string& text, long column);

    void OnGridEditSetup(long row, long column, BOOL* cancel);
    void OnGridEditKeyPress(long row, long column, short* key);
    void OnEditCopy();
    void OnEditPaste();
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton() { OnCancel(); }
    void OnDestroy();

    RadioDataImage* m_image;
    CVSFlexGrid m_grid;
    NotKeptCheck m_notKept;
    HACCEL m_accelerators = nullptr;
};
