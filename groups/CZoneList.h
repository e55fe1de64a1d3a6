#pragma once
// The group list pane of the main window (template 140, grid 1013): the
// member positions of the current conventional, ZQ-Trunk or Digital Search
// group, each with its channel, the channel's W/N, tag and frequencies, and
// the position's scan and PRI-2 marks. Beside the channel grid (layout 0)
// it shows a narrow set of columns; as the main grid above the channel
// information pane (layout 1) the frequencies and W/N, without Info. It
// works on the document's image directly and rebuilds its rows from it on
// every refresh. A cell whose setting the data do not hold is blank: no
// text, greyed, and it takes no edit. As the main grid, for a group whose
// record the data do not hold (a file lacking the groups' status), it
// lists the channels instead, one row each, as the channel grid does, so
// that the page below shows and edits them; their positions are unknown,
// so List, SC and P2 take no edit there.
#include "groups/ZoneListClipboard.h"
#include "groups/ZoneListEditing.h"
#include "groups/ZoneListMembers.h"
#include "resources/ResourceIds.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/print/PrintableScreen.h"

#include <QPixmap>
#include <cstdint>
#include <string>
#include <vector>

class ZoneListPaneHost;
struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

constexpr UINT kZoneListTemplate = IDD_ZONE_LIST;
constexpr int kZoneListGridId = IDC_GRID;
constexpr const char* kZoneListSection = "ZoneList";
// A group never shows more positions than this; later rows are hidden.
constexpr int kZoneListShownPositions = 512;
// In a ZQ-Trunk group the positions from this one on are greyed.
constexpr int kZoneListTrunkPositions = 16;

class CZoneList : public HPainBaseDlg,
                  public ClassHtmlCache<CZoneList>,
                  public AutoGridWidth,
                  public GridEventHost {
public:
    explicit CZoneList(RadioDataImage* image);
    ~CZoneList() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Pane operations the main frame, the view and the other panes call.
    void RefreshFromImage() override;
    // Rebuilds every member row from the image (the channel grid calls it
    // after its channel commands and tag edits).
    void RebuildList() override;
    // The channel in the row's List cell (its number minus 1); -1 when empty.
    int GetRowChannel(int row) override;
    int GetCurrentChannel() override;
    int GetColumnRestriction(int column) override;
    // A stored edit of a cell of the row (typed, or applied by the pane's
    // commands): the List cell makes its number the position's member, the
    // TAG and frequency cells are written into the channel's record.
    void StoreListCell(int row, int column) override;
    bool IsSelectedRowEmpty() override;
    // The channel becomes the member at the first selected row, as if typed.
    void SetSelectedRowChannel(int channel) override;
    // "Assign to Current Group": the channels go in at the first selected row.
    void InsertChannelsAtSelection(const int* channels, int count) override;
    void OnChannelChanged(int channel) override;
    void GoToFirstCell() override;
    // "Auto Grid Width": fits every column to its contents and saves the widths.
    void AutoFitColumns() override;
    // The current cell goes to the main frame, the widths to the profile.
    virtual void SaveGridState();

    // The grid's shape for the group and the layout, then every row.
    void SetupGrid();
    // One position's row from the image.
    void BuildRow(long gridRow);
    // The text of a data column for the channel at the position of the shown group.
    std::string GetCellText(int column, int channel, int position);
    // Whether the data do not hold what the cell shows: the member (the
    // group's record and its entry in the channel list), the member
    // channel's record or tag, the position's scan bit, or the group's
    // PRI-2 position. False for a position that has no entry in the list.
    bool IsCellBlank(long gridRow, int column);
    // The words a box names the cell's setting with: "TAG of CH 5" for the
    // member channel's own settings, "List in row 3 of group 01" for the
    // group's.
    std::string CellSettingName(long gridRow, int column);

    // The shown group (the main window's current group); -1 for none.
    int Zone() const;
    // The positions shown: the group's member count, at most the channel
    // count; the channel count where the list shows the channels.
    int PositionCount() const;
    // The rows are the channels, not the group's positions (see above).
    bool ListsChannels() const;
    // The channel count (Max CH; 512 when the stored value is out of range).
    int ChannelCount() const;
    // The layout of the middle row: 0 beside the channel grid, 1 the main grid.
    int Layout() const;
    // The channel the image selected when the pane was made, or last refreshed.
    std::uint32_t RememberedChannel() const { return m_rememberedChannel; }
    void RememberSelectedChannel();

    // The first selected data row; the first data row when the selection starts above.
    long FirstSelectedRow();
    // The selected data rows in selection order; the current row when none is.
    std::vector<long> SelectedRows();
    void SelectOnlyCurrentRow();
    // The row's position is the 17th or a later one of a group limited to 16.
    bool PastSixteen(long gridRow);
    // The row's position has an entry in the channel list.
    bool IsRowEditable(long gridRow);
    // Every row's P2 cell from the image.
    void RedrawPri2Marks();
    // The channel grid beside the list shows the tags again (once at the end
    // of a Batch).
    void RefreshChannelGrid();

    // Holds the channel grid's refresh back until a command over many rows ends.
    class Batch {
    public:
        explicit Batch(CZoneList& pane);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CZoneList& m_pane;
    };

    CVSFlexGrid* Grid() { return &m_grid; }
    RadioDataImage* Image() { return m_image; }
    ZoneListMembers& Members() { return m_members; }
    ZoneListEditing& Editing() { return m_editing; }
    ZoneListClipboard& Clipboard() { return m_clipboard; }
    // The main window the pane reports to; none for a pane made off screen.
    ZoneListPaneHost* Host() const;

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnShowWindow(BOOL show, UINT status);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnDestroy();
    BOOL OnHelpInfo(HELPINFO* info);
    void OnSelChange();
    // The page beside the list shows the current row's member: as the
    // current cell moves, and at a click on the current cell, where F2 or
    // F5 on the page may have shown another channel since.
    void ShowCurrentMember();
    void OnAfterSelChange(long oldRow, long oldCol, long newRow, long newCol);
    void OnMouseDown(short button, short shift, float x, float y, BOOL* cancel);
    void OnBeforeEdit(long row, long column, BOOL* cancel);
    void OnKeyPressEdit(long row, long column, short* key);
    void OnKeyDownEdit(long row, long column, short* key, short shift);
    void OnAfterEdit(long row, long column);
    void OnStartDrag(const FlexGridDragData* data, long* allowedEffects);
    void OnCompleteDrag(long* effect);
    void OnDragDrop(const FlexGridDragData* data, long* effect, short button, short shift, float x, float y);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnEditCopy();
    void OnEditPaste();
    void OnInsert();
    void OnDelete();

private:
    // What the data hold of one row, looked up once for all its cells: the
    // position's entry in the channel list (-1 for none), whether the data
    // hold the group's record and that entry, and then the member channel
    // (-1 for none); or the channel a row of a list of channels shows.
    struct RowHolding {
        int index = -1;
        bool listHeld = false;
        int channel = -1;
        bool channelRow = false;
    };
    RowHolding HoldingOf(long gridRow);
    bool IsCellBlank(const RowHolding& row, int column) const;
    void MarkEditableCells(long gridRow, const RowHolding& holding);
    std::uint32_t RowEntry(const RowHolding& holding, int position);

    void TranslateHeader();
    void LoadColumnWidths();
    void ShowLayoutColumns();
    void PlacePictures();
    void MergeHeaders();
    void RestoreSavedCell();
    void FitWidthToColumns();
    void SaveWidthsUnlessSkipped();
    void SetCheckPicture(long gridRow, int column, const std::string& text);
    void ShowColumnItems();

    CVSFlexGrid m_grid;
    RadioDataImage* m_image;
    std::uint32_t m_rememberedChannel;
    ZoneListMembers m_members{*this};
    ZoneListEditing m_editing{*this};
    ZoneListClipboard m_clipboard{*this};
    int m_batchDepth = 0;
    bool m_channelGridStale = false;
    QPixmap m_checkMark;
    QPixmap m_button;
    CRect m_shownRect;
    bool m_inSelChange = false;
    // A pane made under the print host (for Auto Grid Width) keeps what the
    // pane on screen reported and saved.
    bool m_offScreen = false;
};
