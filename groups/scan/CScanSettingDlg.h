#pragma once
// The expert scan grid ("Scan Setting (Expert)", template 600): the scan
// settings one row per scan list of the radio's groups, then the group
// scan. It is never shown: it is built hidden to print the scan settings
// as one grid (when the profile's SetupType/Scan is 1) and to fit its
// columns for View > Auto Grid Width, and it never changes the image.
#include "groups/scan/BasicRevertScanCombo.h"
#include "groups/scan/ScanDWCombo.h"
#include "groups/scan/ScanDisplayCombo.h"
#include "groups/scan/ScanGridModel.h"
#include "groups/scan/ScnZoneListCombo.h"
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "ui/controls/ChListCombo.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/PrintableScreen.h"

#include <memory>
#include <string>

struct RadioDataImage;

class CScanSettingDlg : public CDialog, public ClassHtmlCache<CScanSettingDlg>, public AutoGridWidth {
public:
    static constexpr UINT IDD = IDD_SCAN_SETTING;
    static constexpr const char* kProfileSection = "ScanSetting";
    static constexpr int kMinWidth = 800;
    static constexpr int kMinHeight = 600;

    explicit CScanSettingDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CScanSettingDlg() override;

    BOOL OnInitDialog() override;

    // The scan-list rows: the radio's group count, 32 when it is not 1-32.
    int RowCount() const { return m_rowCount; }
    CVSFlexGrid* Grid() { return &m_grid; }
    // Whether the radio has the column's setting (Scan Type and Group Scan
    // never, PRI-1 Scan by the display, Scan Display by the variant).
    bool IsColumnVisible(long column);

    // Printing: the caption, then the grid with its check cells as "v" and "-".
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count, bool withHeader) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    bool IsLabelColumn(CVSFlexGrid* grid, long column) override;
    void AutoFitColumns() override;

private:
    void SetupGrid();
    void BuildGridColumns();
    void TranslateLists();
    void LoadGrid();
    void LayOutControls();
    void OnDestroy();

    RadioDataImage* m_image;
    int m_rowCount;
    CVSFlexGrid m_grid;
    std::unique_ptr<ScanGridModel> m_model;
    ChListCombo m_channel;
    ScnZoneListCombo m_group{&m_channel};
    ScanDWCombo m_priCheckTime;
    RevertScanCombo m_revert{&m_group};
    ScanDisplayCombo m_display;
    // The tables the combos are given, as translated for this grid.
    OptionTable m_groupNumbers, m_channelNumbers, m_typeRows, m_priCheckTimeRows, m_revertRows, m_displayRows;
};
