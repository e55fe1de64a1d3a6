#pragma once
// Base of every pane: a modeless child dialog hosted by a pane view in a
// cell of the main window. It keeps its design size (the view scrolls over
// it and never shrinks it below) and declares the operations through which
// the main frame, the views and the other panes reach a pane without knowing
// its class. Each pane overrides only what it offers; the defaults do
// nothing and answer 0, false or nothing.
#include "platform/win/dialogs/CDialog.h"

class CMenu;

// What GetPaneKind answers; the main frame switches its commands on it.
constexpr int kPaneKindOther = 0;
constexpr int kPaneKindChannelGrid = 1;
constexpr int kPaneKindLtrRfChannelGrid = 2;
constexpr int kPaneKindLtrGroupChannelGrid = 3;
constexpr int kPaneKindLtrSystemInfo = 4;

class HPainBaseDlg : public CDialog {
public:
    explicit HPainBaseDlg(UINT templateId = 0, CWnd* parent = nullptr);

    // The dialog's own initialisation, then the size of its normal window
    // placement becomes the initial size.
    BOOL OnInitDialog() override;
    int GetInitialHeight() const { return m_initialHeight; }
    int GetInitialWidth() const { return m_initialWidth; }
    // The narrowest width at which the pane still shows everything it
    // shows, arranged anew for it; 0 for a pane that sets none.
    virtual int GetNarrowestWidth();

    virtual int GetPaneKind();
    // Rebuilds everything shown from the memory image (every document update).
    virtual void RefreshFromImage();
    // The pane's own grid changed its selection.
    virtual void OnGridSelChange();
    // Group lists rebuild their channel list.
    virtual void RebuildList();
    // The channel index a group list shows in the row (its column 1, minus 1).
    virtual int GetRowChannel(int row);
    // The channel of a group list's current row, or the channel an
    // information pane shows.
    virtual int GetCurrentChannel();
    // The restriction code of a grid column for the current radio variant.
    virtual int GetColumnRestriction(int column);
    // A group list stores an edited cell of one of its rows into the image.
    virtual void StoreListCell(int row, int column);
    // The channel grid rewrites the TAG column of every channel row.
    virtual void RefreshTagColumn();
    // A group list's first selected row (or first data row) holds no channel.
    virtual bool IsSelectedRowEmpty();
    // A group list writes channel + 1 into its first selected row and stores it.
    virtual void SetSelectedRowChannel(int channel);
    // A group list inserts the channels at its selected row, moving the rows below down.
    virtual void InsertChannelsAtSelection(const int* channels, int count);
    // One channel record changed; a pane that shows it reloads.
    virtual void OnChannelChanged(int channel);
    // The channel grid marks the channel a group list has just stored as the
    // image's zone/channel selection.
    virtual void ShowSelectedChannel(int channel);
    // The channel grid marks the zone/channel selection stored in the image again.
    virtual void RefreshSelectedChannel();
    // The LTR group grid marks the Pri-1 LTR group row stored in the image
    // again, after the LTR group list changed a group's members.
    virtual void RefreshPriorityMark();
    // The LTR RF group list moves the group's Home position to its first
    // member (it stays when the group has none).
    virtual void ResetHomePosition(int group);
    // The LTR RF group list grows a full list by one row.
    virtual void ExtendList(int group);
    // The pane's grid has the focus and its current column is 0.
    virtual bool IsGridAtFirstColumn();
    // Appends the pane's column show/hide items to a popup menu.
    virtual void AppendColumnMenu(CMenu* menu);
    // The column is hidden for the current radio.
    virtual bool IsColumnHidden(int column);
    // Puts the focus on the pane's first item.
    virtual void GoToFirstCell();

protected:
    int m_initialHeight = 0;
    int m_initialWidth = 0;
};
