#pragma once
// LTR > Universal ID List (dialog 640): the 32 universal ID records in one
// resizable grid, two rows per record (its primary and its secondary ID),
// with the ID, TAG, horn alert, decode LED mode and colour and TX inhibit.
// A cell's change goes into the image copy at once; OK writes every cell
// once more through the cell rules, so a value without a label takes its
// column's first one. The horn alert column shows only on radio variants 3
// and 4.
#include "resources/ResourceIds.h"
#include "settings/NotKeptCheck.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridDialog.h"
#include "ui/print/PrintableScreen.h"

#include <string>
#include <utility>
#include <vector>

struct RadioDataImage;

class CLtrUnivIdListDlg : public GridDialog, public ClassHtmlCache<CLtrUnivIdListDlg> {
public:
    static constexpr UINT IDD = IDD_LTR_UNIV_ID_LIST;
    static constexpr int kFixedRows = 2;
    static constexpr int kColumns = 8;
    static constexpr int kMinWidth = 465;
    static constexpr int kMinHeight = 550;
    static constexpr const char* kProfileSection = "LTR_UnivIDList";

    enum Column {
        kNumberColumn = 0,
        kOrderColumn = 1,
        kIdColumn = 2,
        kTagColumn = 3,
        kHornAlertColumn = 4,
        kLedModeColumn = 5,
        kLedColorColumn = 6,
        kTxInhibitColumn = 7,
    };

    explicit CLtrUnivIdListDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CLtrUnivIdListDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The text of a cell from the image (data row 0-63); known is false for
    // a stored value its column's list lacks (shown as an empty cell).
    std::string GetCellText(int column, int row, bool* known = nullptr) const;
    // Stores the text through the column's list: a text that is no label
    // stores the list's first key.
    void SetCellValue(int column, int row, const std::string& text);
    // The list a cell chooses from: the colour column's depends on the row's
    // LED mode; null for the number and TAG columns.
    const OptionItem* CellOptions(int column, int row) const;
    // The same rules on any image.
    static std::string CellText(const RadioDataImage* image, int column, int row, bool* known = nullptr);
    static void StoreCell(RadioDataImage* image, int column, int row, const std::string& text);
    static const OptionItem* CellOptions(const RadioDataImage* image, int column, int row);
    // What OK does: every cell of every row stored again as it shows.
    static void StoreAllCells(RadioDataImage* image);
    // The next option of the column in every selected row.
    void StepSelectedRows(int column);
    void StepCell(int column, int row);
    // Draws every cell of the data row from the image.
    void DrawRow(int row);
    void DrawAllRows();
    bool IsColumnShown(int column) const;
    bool IsColumnPrinted(int column) const;

    // The caption, then the 64 rows as two tables side by side.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;

private:
    void SnapshotAsStored();
    void SetUpGrid();
    void SetUpHeader();
    void TranslateTables();
    void ApplyColors();
    int Variant() const;
    void PasteToSelection(const std::string& text);
    bool PasteCell(int column, int row, const std::string& text);
    bool HandleGridAction(int action);
    void BuildHalfTableHtml(std::string& out, int firstRow, int rows);
    void BuildHeaderHtml(std::string& out);

    void OnBeforeEdit(long row, long column, BOOL* cancel) override;
    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnKeyPressEdit(long row, long column, short* key) override;
    void OnAfterEdit(long row, long column) override;
    void OnCellEntered() override;
    void OnDblClick() override;
    void OnEditCopy() override;
    void OnEditPaste() override;

    NotKeptCheck m_notKept;
    bool m_editing = false;
    // Cells of the row being drawn whose stored value has no label.
    std::vector<std::pair<long, long>> m_unknownCells;
};
