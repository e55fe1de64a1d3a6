#pragma once
// What the two trunking group lists share (templates 174 and 175, grid
// 1013): a fixed number of member positions of the current group, each
// naming a member by its number in the List column, and check columns that
// mark positions. The List column is the only one typed into; a number that
// names no member empties the position (except while the editor is open).
// Space, a double click or Enter toggles a check column over the selected
// rows; Insert and Delete move the members below; Copy and Paste work on
// cell texts; rows are dragged within the list. Every change is written
// into the image at once and the row rebuilt from it. The variants say what
// a member is, where it is stored and what the check columns mean.
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"
#include "ui/panes/HPainBaseDlg.h"

#include <QPixmap>
#include <cstdint>
#include <string>
#include <vector>

struct HELPINFO;
struct RadioDataImage;
struct FlexGridDragData;

constexpr int kLtrListGridId = IDC_GRID;
constexpr int kLtrListColumns = 5;
constexpr int kLtrListFixedRows = 2;
constexpr int kLtrListPositionColumn = 0;
constexpr int kLtrListMemberColumn = 1;

// Column kinds.
constexpr int kLtrListPlain = 1;
constexpr int kLtrListText = 2;
constexpr int kLtrListCheck = 5;

struct LtrZoneListColumn {
    const char* caption;
    int width; // twips
    int kind;
    OptionTable& (*options)(); // check columns: row 0 clear, row 1 set
};

// What one list is: its template, its positions and columns, the profile
// section of its widths, and where its members are stored.
struct LtrZoneListKind {
    UINT templateId;
    int positions;
    const LtrZoneListColumn* columns; // kLtrListColumns rows
    const char* widthSection;
    // The stored value of an empty position; members are below memberLimit.
    std::uint32_t emptyMember;
    std::uint32_t (*memberLimit)(const RadioDataImage* image);
    std::uint32_t (*readMember)(const RadioDataImage* image, int zone, int position);
    void (*writeMember)(RadioDataImage* image, int zone, int position, std::uint32_t member);
};

class LtrZoneList : public HPainBaseDlg, public GridEventHost {
public:
    LtrZoneList(const LtrZoneListKind& kind, RadioDataImage* image);
    ~LtrZoneList() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void RefreshFromImage() override;
    void RebuildList() override;
    // The member in the row's List cell (its number minus 1); -1 when empty.
    int GetRowChannel(int row) override;
    int GetCurrentChannel() override;
    void StoreListCell(int row, int column) override;
    bool IsSelectedRowEmpty() override;
    void SetSelectedRowChannel(int channel) override;
    // The members from the first selected row down, the ones below moving
    // down by as many; none past the last position.
    void InsertChannelsAtSelection(const int* channels, int count) override;
    void OnChannelChanged(int channel) override;
    void GoToFirstCell() override;
    // The column widths to the profile (once, when the pane goes).
    virtual void SaveGridState();

    void BuildRow(long gridRow);
    // Writes the List text of the row and applies it as an edit.
    void SetListText(long gridRow, const std::string& text);
    // The same for a member moved within the list (Insert, Delete, a drag):
    // it is kept even where a newly entered one would be refused.
    void MoveListText(long gridRow, const std::string& text);
    // A List text of digits (or empty) names the position's member; any
    // other text changes nothing (false).
    bool ApplyListEdit(long gridRow);
    // The check column's action over the selected rows that hold a member.
    void ToggleSelected(int column);

    void OnEditCopy();
    void OnEditPaste();
    // Command ID_ZONE_LIST_INSERT: an empty position at each selected row.
    void OnInsert();
    // Command ID_ZONE_LIST_DELETE: the selected positions taken out, the members below moving up.
    void OnDelete();
    void PasteToSelectedRows(const std::string& text);
    long OnDrop(const FlexGridDragData* data, long dropRow);

    int Zone() const;
    long LastRow() const { return kLtrListFixedRows + PositionCount() - 1; }
    static int Position(long gridRow) { return static_cast<int>(gridRow) - kLtrListFixedRows; }
    std::vector<long> SelectedRows();
    CVSFlexGrid* Grid() { return &m_grid; }
    RadioDataImage* Image() const { return m_image; }

protected:
    // ---- what each list is ----
    int PositionCount() const { return m_kind.positions; }
    const LtrZoneListColumn* Columns() const { return m_kind.columns; }
    const char* WidthSection() const { return m_kind.widthSection; }
    std::uint32_t ReadMember(int zone, int position) const {
        return m_kind.readMember(m_image, zone, position);
    }
    void WriteMember(int zone, int position, std::uint32_t member) {
        m_kind.writeMember(m_image, zone, position, member);
    }
    std::uint32_t EmptyMember() const { return m_kind.emptyMember; }
    std::uint32_t MemberLimit() const { return m_kind.memberLimit(m_image); }
    // The text of a plain or check column for the member at the position.
    virtual std::string CellText(int column, int position, std::uint32_t member) = 0;
    // The check column toggled at one row that holds a member.
    virtual void ToggleCheck(long gridRow, int column) = 0;
    // A member the list refuses (the row shows what it held).
    virtual bool RefusesMember(std::uint32_t) const { return false; }
    virtual void AfterMemberStored() {}
    virtual void AfterListEdit(long) {}
    virtual void BeforeInsertAt(long) {}
    virtual void BeforeDeleteAt(long) {}
    // Delete moved the member of the row up one row.
    virtual void MemberMovedUp(long) {}
    virtual void AfterInsertChannels() {}
    // Whether a drop of channels dragged from the channel grid beside is taken.
    virtual bool TakesChannelGridDrop() const { return false; }

    void SetCheckPicture(long gridRow, int column, const std::string& text);
    std::string ClearLabel(int column) const;
    bool HoldsMember(long gridRow) { return GetRowChannel(static_cast<int>(gridRow)) >= 0; }

    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    BOOL OnHelpInfo(HELPINFO* info);
    void OnSelChange();
    void OnMouseDown(short button, short shift, float x, float y, BOOL* cancel);
    void OnBeforeEdit(long row, long column, BOOL* cancel);
    void OnKeyPressEdit(long row, long column, short* key);
    void OnKeyDownEdit(long row, long column, short* key, short shift);
    void OnAfterEdit(long row, long column);
    void OnStartDrag(const FlexGridDragData* data, long* allowedEffects);
    void OnCompleteDrag(long* effect);
    void OnDragDrop(const FlexGridDragData* data, long* effect, short button, short shift, float x, float y);
    void OnContextMenu(CWnd* window, CPoint point);

private:
    void SetupGrid();
    void StoreMember(long gridRow, std::uint32_t member);
    bool GridHasFocus() const;
    bool PreTranslateGridMessage(MSG* msg);
    bool RunColumnAction(int column);
    void SelectDroppedRows();
    void ShowColumnHelp();

    const LtrZoneListKind& m_kind;
    CVSFlexGrid m_grid;
    RadioDataImage* m_image;
    UINT m_template;
    QPixmap m_checkMark;
    HACCEL m_accelerators = nullptr;
    short m_lastKey = 0;
    long m_dropRow = -1;
    long m_dropCount = 0;
    bool m_moving = false;
};
