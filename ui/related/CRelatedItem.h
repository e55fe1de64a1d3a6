#pragma once
// The related-items table: a pane with one grid that lists, for the setting
// that has the focus, the settings related to it with their current values
// in the document's working image. The main window shows one in its bottom
// right cell; every settings dialog shows one in its related-items window.
// Enter and Esc do nothing here (so neither closes a window), F2 and F4 step
// the main window's group.
#include "resources/ResourceIds.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/options/RelatedItemContext.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/SubPaneKeys.h"
#include "ui/related/RelatedItemsPane.h"

class CRelatedItem : public HPainBaseDlg, public RelatedItemsPane {
public:
    static constexpr UINT IDD = IDD_RELATED_ITEM;
    static constexpr int kGridId = IDC_RELATED_ITEM_GRID;
    // A header row and 16 rows of names and values.
    static constexpr int kGridRows = 17;

    CRelatedItem();

    // Clears the table and shows the related items of the setting; 1 when
    // a list was shown.
    int FillRelatedItems(int settingId) override;
    void SetCurrentCode(int code) override { m_context.currentCode = code; }
    void SetCellState(bool editable) override { m_context.cellState = editable ? 1 : 0; }
    void SetCurrentChannel(int channel) override { m_context.currentChannel = channel; }
    void SetCurrentList(int zone) override { m_context.currentList = zone; }
    void SetDmrContext(int index, int value) override;
    // Where the screens told the table the user is.
    const RelatedItemContext& Context() const { return m_context; }

    CVSFlexGrid& Grid() { return m_grid; }
    // The width the table needs to show both its columns whole beside its
    // vertical scroll bar.
    int TableWidth() const;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void SetUpGrid();
    void ClearRows();
    void FitColumns();
    void OnSize(UINT type, int width, int height);
    void OnMove(int x, int y);

    CVSFlexGrid m_grid;
    SubPaneKeys m_keys;
    // What the screens told the pane, and what a fill leaves for the next.
    RelatedItemContext m_context;
};
