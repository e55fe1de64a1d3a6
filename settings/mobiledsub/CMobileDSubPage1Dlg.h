#pragma once
// Page "Port" of Common > Mobile D-SUB 15 (dialog 365): the input and output
// function of each accessory port of the 15-pin connector and its AF output
// level. Ports 1-4 carry an input and an output, port 5 only an output and
// port 6 only an input. A function may serve one port only: a combo's list
// leaves out what the other ports of its column hold, rebuilt whenever the
// combo gets the focus. Choosing a function for one side of ports 1-4 sets
// the other side to "None".
#include "resources/ResourceIds.h"
#include "settings/mobiledsub/MobileDSubPage.h"
#include "ui/controls/ChListCombo.h"
#include "ui/controls/ZoneListCombo.h"

#include <array>

class CMobileDSubPage1Dlg : public MobileDSubPage {
public:
    static constexpr UINT IDD = IDD_MOBILE_D_SUB_PAGE1;
    static constexpr int kPortCount = 5; // combos per column
    // The input combos of ports 1, 2, 3, 4 and 6, the output combos of ports 1-5.
    static constexpr std::array<int, kPortCount> kInputCombos{
        IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_INPUT, IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_INPUT,
        IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_INPUT, IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_INPUT,
        IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_6_INPUT};
    static constexpr std::array<int, kPortCount> kOutputCombos{
        IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_OUTPUT, IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_OUTPUT,
        IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_OUTPUT, IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_OUTPUT,
        IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_5_OUTPUT};
    static constexpr int kAfOutputLevel = IDC_MOBILE_D_SUB_PAGE1_AF_OUTPUT_LEVEL_OUTPUT;

    CMobileDSubPage1Dlg(SettingsScreen* container, RadioDataImage* image);

    void StoreToImage() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillCombos() override;
    void LoadFromImage() override;
    const OptionItem* GetControlOptions(int controlId) override;

private:
    // One column of port combos: their controls, the function each port
    // holds (-1: a stored value outside the range, which OK leaves alone)
    // and the rows each combo shows.
    struct Column {
        Column(const std::array<int, kPortCount>& combos, bool input) : combos(combos), input(input) {}
        const std::array<int, kPortCount>& combos;
        bool input;
        std::array<int, kPortCount> keys{};
        std::array<OptionTable, kPortCount> lists;
    };

    // The rows the port at the position offers: its column's functions
    // less those the column's other ports hold and those the radio lacks.
    void BuildList(Column& column, int position);
    // Refills the combo from its rebuilt list and selects the port's function.
    void ShowList(Column& column, int position);
    bool IsOffered(const Column& column, int key) const;
    void OnPortSetFocus(UINT id);
    void OnPortSelChange(UINT id);
    // The column and position of a port combo; null for another control.
    Column* FindPort(int id, int* position);
    CComboBox* Combo(int id);

    Column m_inputs{kInputCombos, true};
    Column m_outputs{kOutputCombos, false};
    // The hidden data conversion pair, bound to no setting.
    ChListCombo m_dataChannel;
    ZoneListCombo m_dataGroup{&m_dataChannel};
};
