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
#include "resources/ResourceIds.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridDialog.h"
#include "ui/print/PrintableScreen.h"

#include <array>
#include <memory>
#include <string>

class CMenu;
struct RadioDataImage;

class CZoneAllocationDlg : public GridDialog, public ClassHtmlCache<CZoneAllocationDlg> {
public:
    static constexpr UINT IDD = IDD_ZONE_ALLOCATION;
    static constexpr UINT kClearChCountCommand = ID_ZONE_CLEAR_CH_COUNT;
    static constexpr const char* kProfileSection = "ZoneAllocation";

    explicit CZoneAllocationDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CZoneAllocationDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    zone_allocation_grid* Model() { return m_model.get(); }
    ZoneAllocationEditor* Editor() { return m_editor.get(); }
    int MemberRowLimit() const { return m_memberRowLimit; }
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

    void OnBeforeEdit(long row, long column, BOOL* cancel) override;
    void OnStartEdit(long row, long column, BOOL* cancel) override;
    void OnKeyPressEdit(long row, long column, short* key) override;
    void OnAfterEdit(long row, long column) override;
    // Groups are the grid's columns and their settings its rows: "Group TAG
    // of Group 01", a member's "TAG of No.1 of Group 01".
    std::string CellWordsOf(unsigned int controlId, int row, int col) const override;
    bool HandleGridKey(const MSG* msg);
    void OnEditCopy() override;
    void OnEditPaste() override;
    void OnClearChCount();
    void OnInitMenu(CMenu* menu) override;
    int GridHelpItem() override;
    void MarkPrintChecks();
    void ChoosePrintGroups();
    int PrintMemberRows() const;
    bool IsPrintedColumn(CVSFlexGrid* grid, long column) const;

    int m_groupCount;
    int m_channelCount;
    bool m_announceAvailable;
    int m_memberRowLimit = 512;
    std::unique_ptr<zone_allocation_grid> m_model;
    // What storing the grid as loaded would make of the image.
    std::unique_ptr<RadioImageHolder> m_loadedStore;
    std::unique_ptr<ZoneAllocationEditor> m_editor;

    // The page being printed: its groups' columns and its width in percent.
    int m_printCursor = 0;
    int m_printWidth = 0;
    std::array<int, 3> m_printGroups{};
    int m_printGroupCount = 0;
    std::array<bool, kAllocationCols> m_printColumns{};
};
