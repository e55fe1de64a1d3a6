#pragma once
// Signaling > 5-Tone > 5-Tone Table (dialog 405): the tone frequencies of
// the digits 0-F, the tone period and the gap of the 15 5-tone formats in
// one resizable grid, a format a column. The standard formats' tones are
// read only (their periods are not); the two user formats are free. A cell
// goes into the image copy as it is left; OK refuses overlapping decode
// bands of a user format, stores the editable cells once more and
// recomputes the 5-tone timer table.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CRect.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridEventHost.h"
#include "ui/help/ContextHelp.h"
#include "ui/print/PrintableScreen.h"

#include <string>

class CMenu;
struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

class C5ToneTableDlg : public CDialog,
                       public ClassHtmlCache<C5ToneTableDlg>,
                       public AutoGridWidth,
                       public GridEventHost {
public:
    static constexpr UINT IDD = 405;
    static constexpr int kCancelButton = 1096;
    static constexpr int kPeriodGridRow = 17;
    static constexpr int kGapGridRow = 18;
    static constexpr const char* kProfileSection = "Tone5_Table";

    explicit C5ToneTableDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~C5ToneTableDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void AutoFitColumns() override;

    // Whether the user may change the cell (grid row 1-18, column 1-15).
    bool IsCellEditable(long row, long column) const;
    // The text typed into the cell, stored and shown as stored; a new tone
    // period brings its gap with it.
    void CommitCellText(long row, long column, const std::string& text);
    // A pasted text: a whole decimal integer goes into an editable cell as
    // if typed; anything else is ignored.
    bool PasteCellText(long row, long column, const std::string& text);
    // Marks overlapping decode bands of the user formats red; true when
    // there are none.
    bool CheckDecodeBands();
    CVSFlexGrid* Grid() { return &m_grid; }

private:
    void SetUpGrid();
    void SetUpHeaders();
    void LoadGrid();
    void ShowCell(long row, long column);
    std::string LoadedCellText(long row, long column) const;
    void SaveEditableCells();
    bool IsGridFocused();

    void OnStartEdit(long row, long column, BOOL* cancel);
    void OnKeyPressEdit(long row, long column, short* key);
    void OnAfterEdit(long row, long column);
    void OnDblClick();
    void OnEditCopy();
    void OnEditPaste();
    void OnAutoGridWidth();
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton() { OnCancel(); }
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);

    RadioDataImage* m_image;
    CVSFlexGrid m_grid;
    GridDialogLayout m_layout{kGridScreenGridId, kHelpButtonId, kCancelButton};
    HACCEL m_accelerators = nullptr;
    CRect m_minimumSize;
};
