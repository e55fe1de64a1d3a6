#pragma once
// The channel grid pane of the main window: every channel of the working
// image in one grid row (grid 1063 of template 134, two header rows), one
// column per channel setting. It works on the document's image directly
// through the row model and rebuilds the whole grid on every refresh.
#include "channels/pane/ChannelCellPopups.h"
#include "channels/pane/ChannelGridClipboard.h"
#include "channels/pane/ChannelGridEditing.h"
#include "channels/pane/ChannelGridPrint.h"
#include "channels/rows/ChannelRowSet.h"
#include "platform/win/frames/FrameDefs.h"
#include "resources/ResourceIds.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/print/PrintableScreen.h"

#include <memory>
#include <string>
#include <vector>

class ChannelPaneHost;
class CMenu;
struct HELPINFO;
struct RadioDataImage;

constexpr UINT kChannelListTemplate = IDD_CH_DATA;
constexpr int kChannelGridId = IDC_CHANNEL_GRID;
// Back colour of an editable cell of a selected row.
constexpr unsigned long kChannelSelectionColor = 0xFFFFE0;
// Text colour of the Pri-1 channel's number (0x00BBGGRR: red).
constexpr unsigned long kPri1MarkColor = 0x0000FF;
constexpr const char* kChannelGridSection = "CHSetting";

// The Edit commands the pane carries out (menu 128, accelerator table 128).
constexpr UINT kCopyCommand = ID_EDIT_COPY;
constexpr UINT kPasteCommand = ID_EDIT_PASTE;
constexpr UINT kCutCommand = ID_EDIT_CUT;
constexpr UINT kChCopyCommand = ID_EDIT_CH_COPY;
constexpr UINT kChPasteCommand = ID_EDIT_CH_PASTE;
constexpr UINT kChCutCommand = ID_EDIT_CH_CUT;
constexpr UINT kChInsertCommand = ID_EDIT_CH_INSERT;
constexpr UINT kChNewCommand = ID_EDIT_CH_NEW;
constexpr UINT kAssignToGroupCommand = ID_EDIT_ASSIGN_TO_CURRENT_GROUP;
constexpr UINT kSetPri1Command = ID_EDIT_SET_TO_PRI_1_CH;
constexpr UINT kCancelPri1Command = ID_EDIT_CANCEL_THE_PRI_1_CH;
constexpr UINT kPrintCommand = ID_FILE_PRINT;

class ChannelList : public HPainBaseDlg,
                    public ClassHtmlCache<ChannelList>,
                    public AutoGridWidth,
                    public GridEventHost {
public:
    explicit ChannelList(RadioDataImage* image);
    ~ChannelList() override;

    BOOL OnInitDialog() override;
    // The pane's key and mouse handling (ChannelGridEditing).
    BOOL PreTranslateMessage(MSG* msg) override;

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
    // Whether the cell takes keys: the data hold it (IsChannelCellHeld),
    // and but for CH No. the channel is in use, the cell applies to its
    // kind and the row model left it usable.
    bool IsCellEditable(int column, int channel);
    void ShowCellHelp(int channel, int column);
    // "Auto Grid Width": fits every column to its contents and saves the widths.
    void AutoFitColumns() override;

    // The pane in the printed document (ChannelGridPrint).
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;

    // Editing, popups and the Edit commands.
    ChannelGridEditing& Editing() { return m_editor; }
    ChannelGridClipboard& Clipboard() { return m_clipboard; }
    // Action 6: the popup of the column for the channel; 1 when it acted.
    int OpenCellPopup(int channel, int column);
    // The selected grid rows' channels, top to bottom.
    std::vector<int> SelectedChannels();
    void SetEditing(int flag) { m_editing = flag; }
    // The group list pane rebuilds its list (it shows tags and in-use channels too).
    void RebuildGroupList();
    HPainBaseDlg* GroupListPane();

    void OnEditCopy() { m_clipboard.OnEditCopy(); }
    void OnEditPaste() { m_clipboard.OnEditPaste(); }
    void OnChCut() { m_clipboard.OnChCut(); }
    void OnChCopy() { m_clipboard.OnChCopy(); }
    void OnChPaste() { m_clipboard.OnChPaste(); }
    void OnChInsert() { m_clipboard.OnChInsert(); }
    void OnChNew() { m_clipboard.OnChNew(); }
    void OnAssignToCurrentGroup() { m_clipboard.OnAssignToCurrentGroup(); }
    void OnSetPri1Channel() { m_clipboard.OnSetPri1Channel(); }
    void OnCancelPri1Channel() { m_clipboard.OnCancelPri1Channel(); }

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
    void OnBeforeEdit(long row, long column, BOOL* cancel);
    void OnStartEdit(long row, long column, BOOL* cancel);
    void OnKeyPressEdit(long row, long column, short* key);
    void OnAfterEdit(long row, long column);
    void OnStartDrag(const FlexGridDragData* data, long* allowedEffects);
    void OnCompleteDrag(long* effect);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnPrint();

private:
    void LoadColumnWidths();
    void HideColumns();
    void ApplyColumnVisibility();
    void SetFrozenColumns();
    void ShowBlankCell(int column, int channel);
    void ShowCheckPicture(int column, int channel, const std::string& text);
    // Grey or normal row text and the Pri-1 mark; false for no such row.
    bool PaintRowColors(int channel);
    void SaveWidthsUnlessSkipped();
    void WriteVisibleColumns();
    void SaveGridPosition();
    int FixedRows() const;
    // The main window the pane reports to; none for a pane made to be printed.
    ChannelPaneHost* Host() const;

    CVSFlexGrid m_grid;
    std::unique_ptr<ChannelRowSet> m_rows;
    RadioDataImage* m_image;
    int m_editing = 0;
    ChannelGridEditing m_editor{*this};
    ChannelGridClipboard m_clipboard{*this};
    ChannelCellPopups m_popups{*this};
    ChannelGridPrint m_print{*this};
    // A pane made to be printed lives under the print host; the grid on
    // screen gets the channel cell state back when it goes.
    bool m_printCopy = false;
    CVSFlexGrid* m_screenGrid = nullptr;
    // A pane made only for Auto Grid Width: its grid is measured and deleted
    // unseen, so the colours, which take no room, are never painted.
    bool m_fitOnly = false;
    CRect m_initialRect;
    CRect m_lastRect;
};

// "Grid_Visible": "1," for every shown column and "0," for every hidden one.
std::string ChannelGridVisibleText(CVSFlexGrid* grid);
