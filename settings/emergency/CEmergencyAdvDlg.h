#pragma once
// Common > Emergency (dialog 654): the emergency settings of the whole
// radio (key hold time, key inhibit, lone worker timer, the DTMF emergency
// code and the digital flags) above the grid of emergency systems, its
// child CEmergencyGridDlg. The frame is resizable: OK and Cancel keep to the
// bottom right corner, Help and Relation to the bottom, and the grid takes
// every change of size; it never gets smaller than it opened. The menu
// bar's Edit and View commands act on the grid. OK stores the dialog and
// then every grid cell, whose checks may keep the dialog open.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "ui/edits/HEditDtmf.h"

#include <memory>

class CEmergencyGridDlg;

class CEmergencyAdvDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_EMERGENCY_ADV;
    static constexpr int kHoldTimeCombo = IDC_EMERGENCY_ADV_EMERGENCY_KEY_HOLD_TIME;
    static constexpr int kDtmfEdit = IDC_EMERGENCY_ADV_DTMF_EMERGENCY_CODE;
    static constexpr int kRxDigitalCheck = IDC_EMERGENCY_ADV_EMERGENCY_RX_DIGITAL;
    static constexpr int kRelationButton = IDC_RELATION_BUTTON;
    // Where the grid's top edge lies in the dialog's client area.
    static constexpr int kGridTop = 106;
    static constexpr int kDtmfCodeLength = 20;

    explicit CEmergencyAdvDlg(RadioDataImage* image, CWnd* parent = nullptr);
    ~CEmergencyAdvDlg() override;

    BOOL OnInitDialog() override;
    // Acts only for the OK button itself: Enter elsewhere leaves the dialog open.
    void OnOK() override;
    void StoreToImage() override;

    // The controls, then the grid's three column groups, one part each.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

    CEmergencyGridDlg* Grid() { return m_grid.get(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadFromImage() override;

private:
    void CreateGrid();
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnInitMenu(CMenu* menu);
    BOOL OnGridCommand(UINT id);

    HEditDtmf m_dtmf;
    std::unique_ptr<CEmergencyGridDlg> m_grid;
    // The client area as it opened.
    CRect m_minimumClient;
    int m_lastPrintedCheck = 0;
};
