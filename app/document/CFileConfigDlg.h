#pragma once
// File > Configure: the technician picks the COM port of the programming
// cable and the baud rate. The ports offered are those of the machine's
// port list; a PCL-5 cable runs only at 115200. OK stores the choice in
// g_ComPort, g_ComType and g_BaudRate and in the profile, and warns about
// a cable or rate that may not program the radio reliably.
#include "platform/sys/devices/SerialPortList.h"
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"

#include <string>
#include <vector>

class CComboBox;

class CFileConfigDlg : public CDialog {
public:
    enum { IDD = IDD_FILE_CONFIG };
    static constexpr int kComPortCombo = IDC_FILE_CONFIG_COM_PORT;
    static constexpr int kBaudRateCombo = IDC_FILE_CONFIG_BAUD_RATE;
    static constexpr int kCancelButton = IDC_CANCEL_BUTTON;

    explicit CFileConfigDlg(CWnd* parent = nullptr);

    // Where the port list finds the machine's ttys ("/sys"); tests hand in
    // a tree of their own.
    void SetSysfsRoot(std::string root) { m_sysfsRoot = std::move(root); }

    BOOL OnInitDialog() override;
    // Acts only when the OK button has the focus: Enter in a combo box
    // changes nothing.
    void OnOK() override;

private:
    void OnComboSelChange(UINT id);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
    void OnCancelButton();

    void FillPortCombo();
    // Offers the rates the selected port's cable can run at.
    void ApplyPortChangeRule();
    const SerialPortEntry* SelectedEntry() const;
    void ShowCableWarnings();
    CComboBox* Combo(int id) const;

    std::string m_sysfsRoot = "/sys";
    SerialPortList m_portList;
    std::vector<int> m_rowEntries; // the list entry of each row of the port combo
    OptionTable m_pcl5BaudTable;   // the one rate of the PCL-5 cables
    const OptionItem* m_baudTable; // the table the baud-rate combo shows
};
