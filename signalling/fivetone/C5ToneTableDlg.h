#pragma once
// Signaling > 5-Tone > 5-Tone Table (dialog 405): the tone frequencies of
// the digits 0-F, the tone period and the gap of the 15 5-tone formats in
// one resizable grid, a format a column. The standard formats' tones are
// read only (their periods are not); the two user formats are free. A cell
// goes into the image copy as it is left; OK refuses overlapping decode
// bands of a user format, stores the editable cells once more and
// recomputes the 5-tone timer table.
#include "resources/ResourceIds.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridDialog.h"
#include "ui/print/PrintableScreen.h"

#include <string>

struct RadioDataImage;

class C5ToneTableDlg : public GridDialog, public ClassHtmlCache<C5ToneTableDlg>, public AutoGridWidth {
public:
    static constexpr UINT IDD = IDD_5_TONE_TABLE;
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

private:
    void SetUpGrid();
    void SetUpHeaders();
    void LoadGrid();
    void ShowCell(long row, long column);
    std::string LoadedCellText(long row, long column) const;
    void SaveEditableCells();

    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnKeyPressEdit(long row, long column, short* key) override;
    void OnAfterEdit(long row, long column) override;
    void OnDblClick() override;
    void OnEditCopy() override;
    void OnEditPaste() override;
    int GridHelpItem() override;
};
