#pragma once
// Channel > Group Allocation: every group of the radio side by side in one
// grid, with each group's tag, allocation, group scan, CH announce and
// member count over its members' channel numbers, tags, scan and PRI-2
// marks. The dialog works on the main frame's copy of the image: every
// edit goes into the copy at once and the grid is reloaded from it; OK
// checks the member counts and hands the copy back, Cancel drops it.
#include "data/image/RadioImageHolder.h"
#include "groups/allocation/ZoneAllocationEditor.h"
#include "groups/allocation/zone_allocation_grid.h"
#include "platform/win/graphics/CRect.h"
#include "resources/ResourceIds.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/controls/HOwnKeyDialog.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridEventHost.h"
#include "ui/help/ContextHelp.h"
#include "ui/print/PrintableScreen.h"

#include <array>
#include <memory>
#include <string>

class CMenu;
struct HELPINFO;
struct MINMAXINFO;
struct RadioDataImage;

class CZoneAllocationDlg : public HOwnKeyDialog,
                           public ClassHtmlCache<CZoneAllocationDlg>,
                           public GridEventHost {
public:
    static constexpr UINT IDD = 601;
    static constexpr int kCancelButton = 1096;
    static constexpr int kHelpButton = 2450;
    static constexpr UINT kClearChCountCommand = ID_ZONE_CLEAR_CH_COUNT;
    static constexpr const char* kProfileSection = "ZoneAllocation";

    explicit CZoneAllocationDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CZoneAllocationDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CVSFlexGrid* Grid() { return &m_grid; }
    zone_allocation_grid* Model() { return m_model.get(); }
    ZoneAllocationEditor* Editor() { return m_editor.get(); }
    int MemberRowLimit() const { return m_memberRowLimit; }
    // The grid (not its cell editor) has the focus.
    bool IsGridFocused();
    // Rebuilds every cell from the image copy.
    void ReloadGrid();
    // The image as the grid, stored as it was loaded, would make it.
    void RememberLoadedGrid();
    // The grid would store nothing but what storing it as loaded stores.
    bool StoresAsLoaded();

    // Printing: up to three Used groups a page.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count, bool withHeader) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) override;

private:
    void InitGrid();
    void SetHeaderTexts();
    void FitColumnWidths();
    void HideRowsByDisplay();
    void TranslateTables();

    void OnEditStarting(long row, long column, BOOL* cancel);
    void OnEditSetup(long row, long column, BOOL* cancel);
    void OnEditKeyPress(long row, long column, short* key);
    void OnCellEdited(long row, long column);
    bool HandleGridKey(const MSG* msg);
    void OnEditCopy();
    void OnEditPaste();
    void OnClearChCount();
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton() { OnCancel(); }
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void LayOutControls();
    void MarkPrintChecks();
    void ChoosePrintGroups();
    int PrintMemberRows() const;
    bool IsPrintedColumn(CVSFlexGrid* grid, long column) const;

    RadioDataImage* m_image;
    int m_groupCount;
    int m_channelCount;
    bool m_announceAvailable;
    int m_memberRowLimit = 512;
    CVSFlexGrid m_grid;
    GridDialogLayout m_layout{kGridScreenGridId, kHelpButtonId, kCancelButton};
    std::unique_ptr<zone_allocation_grid> m_model;
    // What storing the grid as loaded would make of the image.
    std::unique_ptr<RadioImageHolder> m_loadedStore;
    std::unique_ptr<ZoneAllocationEditor> m_editor;
    HACCEL m_mainAccelerators = nullptr;
    HACCEL m_accelerators = nullptr;
    CSize m_minTrackSize;

    // The page being printed: its groups' columns and its width in percent.
    int m_printCursor = 0;
    int m_printWidth = 0;
    std::array<int, 3> m_printGroups{};
    int m_printGroupCount = 0;
    std::array<bool, kAllocationCols> m_printColumns{};
};
