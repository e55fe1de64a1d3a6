#pragma once
// Channel > Search Setting: for every group an RSSI threshold and a research
// time, one grid row per group (rows of conventional groups hidden, as
// search does not apply to them), and the Digital Search switch, which is
// the kind of group 01. The dialog works on the main frame's copy of the
// image: the switch writes the copy at once, the grid only on OK.
#include "groups/search/SearchSettingClipboard.h"
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridCellPainter.h"
#include "ui/grid/GridDialog.h"
#include "ui/print/PrintableScreen.h"

#include <string>

class CComboBox;
struct RadioDataImage;

class CSearchSettingDlg : public GridDialog, public ClassHtmlCache<CSearchSettingDlg>, public AutoGridWidth {
public:
    static constexpr UINT IDD = IDD_SEARCH_SETTING;
    static constexpr int kDigitalSearchCombo = IDC_SEARCH_SETTING_DIGITAL_SEARCH;
    static constexpr int kFixedRows = 2;
    static constexpr int kGridRows = 32;
    static constexpr int kRssiColumn = 1;
    static constexpr int kResearchTimeColumn = 2;
    static constexpr int kMinWidth = 400;
    static constexpr int kMinHeight = 600;
    static constexpr const char* kProfileSection = "SearchSetting";

    explicit CSearchSettingDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CSearchSettingDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The groups whose rows are live: the stored group count, 32 when it
    // is not 1-32.
    int GroupCount() const { return m_groupCount; }
    CComboBox* DigitalSearchCombo();
    // A cell the user may change: a live row, a value column, painted white.
    bool IsEditableCell(long row, long column);
    // The rows the column's cells choose from; null for column 0.
    const OptionItem* ColumnOptions(long column) const;

    // Printing: the caption, then 34 group rows per call.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count, bool withHeader) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    bool IsLabelColumn(CVSFlexGrid* grid, long column) override;
    // Fits the columns to their contents and keeps the widths in the profile.
    void AutoFitColumns() override;

private:
    void InitGrid();
    void BuildGrid();
    void SetHeaderTexts();
    void LoadFromImage();
    void StoreToImage();
    void UpdateRowVisibility();
    void StoreDigitalSearchChoice();
    int GroupKind(int group) const;
    bool IsLiveRow(long row) const;

    void OnDigitalSearchChange();
    void OnBeforeEdit(long row, long column, BOOL* cancel) override;
    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnKeyPressEdit(long row, long column, short* key) override;
    void OnEditCopy() override { m_clipboard.Copy(); }
    void OnEditPaste() override { m_clipboard.Paste(); }

    int m_groupCount;
    GridCellPainter m_painter;
    // The rows the value columns show: the shared stores, or their copies
    // converted for HTML while a print is built.
    const OptionItem* m_rssiRows = nullptr;
    const OptionItem* m_researchTimeRows = nullptr;
    OptionTable m_rssiPrintRows;
    OptionTable m_researchTimePrintRows;
    SearchSettingClipboard m_clipboard{*this};
};
