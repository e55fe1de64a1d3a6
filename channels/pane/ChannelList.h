#pragma once
// The channel grid pane of the main window: every channel of the working
// image in one grid row (grid 1063 of template 134, two header rows), one
// column per channel setting. It works on the document's image directly
// through the row model and rebuilds the whole grid on every refresh.
#include "channels/ChannelRowSet.h"
#include "ui/AutoGridWidth.h"
#include "ui/CVSFlexGrid.h"
#include "ui/GridEventHost.h"
#include "ui/HPainBaseDlg.h"
#include "ui/PrintableScreen.h"

#include <memory>
#include <string>

class CMenu;
struct HELPINFO;
struct RadioDataImage;

constexpr UINT kChannelListTemplate = 134;
constexpr int kChannelGridId = 1063;
// Back colour of an editable cell of a selected row.
constexpr unsigned long kChannelSelectionColor = 0xFFFFE0;
// Text colour of the Pri-1 channel's number (0x00BBGGRR: red).
constexpr unsigned long kPri1MarkColor = 0x0000FF;
constexpr const char* kChannelGridSection = "CHSetting";

class ChannelList : public HPainBaseDlg,
                    public ClassHtmlCache<ChannelList>,
                    public AutoGridWidth,
                    public GridEventHost {
public:
    explicit ChannelList(RadioDataImage* image);
    ~ChannelList() override;

    BOOL OnInitDialog() override;

    // Pane operations the main frame and the other panes call.
    int GetPaneKind() override { return kPaneKindChannelGrid; }
    void RefreshFromImage() override;
    void OnGridSelChange() override;
    int GetColumnRestriction(int column) override;
    void RefreshTagColumn() override;
    void ShowSelectedChannel(int channel) override;
    void RefreshSelectedChannel() override;
    bool IsGridAtFirstColumn() override;
    void AppendColumnMenu(CMenu* menu) override;
    bool IsColumnHidden(int column) override;
    void GoToFirstCell() override;

    // Row operations of the editing, clipboard and print parts.
    void FillRow(int channel);
    void RefreshRowState(int channel);
    void MarkPri1Channel(int channel);
    void PaintSelection();
    void FillAllRows();
    bool IsCellEditable(int column, int channel);
    void ShowCellHelp(int channel, int column);
    // "Auto Grid Width": fits every column to its contents and saves the widths.
    void AutoFitColumns() override;

    CVSFlexGrid* Grid() { return &m_grid; }
    ChannelRowSet* Rows() { return m_rows.get(); }
    RadioDataImage* Image() { return m_image; }
    int IsEditing() const { return m_editing; }

    // The channel count the grid shows for the image: Max CH, 512 when the
    // stored value is out of range.
    static int ChannelCount(const RadioDataImage* image);

protected:
    void BuildGrid();
    void SetHeaderTexts();
    void ReleaseRows();
    void RestoreGridPosition();
    void LayoutGrid();
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    BOOL OnHelpInfo(HELPINFO* info);
    void OnGridSelChangeEvent();
    void OnGridAfterSelChange(long oldRow, long oldCol, long newRow, long newCol);

private:
    void LoadColumnWidths();
    void HideColumns();
    void ApplyColumnVisibility();
    void SetFrozenColumns();
    void ShowCheckPicture(int column, int channel, const std::string& text);
    // Grey or normal row text and the Pri-1 mark; false for no such row.
    bool PaintRowColors(int channel);
    void SaveWidthsUnlessSkipped();
    void WriteVisibleColumns();
    void SaveGridPosition();
    int FixedRows() const;

    CVSFlexGrid m_grid;
    std::unique_ptr<ChannelRowSet> m_rows;
    RadioDataImage* m_image;
    int m_editing = 0;
    void* m_accelerators = nullptr; // loaded by the editing on first use
    CRect m_initialRect;
    CRect m_lastRect;
};

// "Grid_Visible": "1," for every shown column and "0," for every hidden one.
std::string ChannelGridVisibleText(CVSFlexGrid* grid);
