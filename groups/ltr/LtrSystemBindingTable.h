#pragma once
// How the LTR system information pane ties its controls to the fields of a
// system record: one row per control in the order the pane loads and stores
// them, the option table of each combo box and check box, and the input
// rule of each edit.
#include "data/fields/AreaField.h"
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"
#include "ui/edits/HEditFormat.h"

#include <array>
#include <cstdint>
#include <span>

enum class LtrSystemControlKind { Combo, Check, Edit };

struct LtrSystemBinding {
    int controlId;
    LtrSystemControlKind kind;
    // Null for the two ID-range check boxes, which have no field.
    std::uint32_t (*get)(const RadioDataImage* image, int system);
    int (*set)(RadioDataImage* image, int system, std::uint32_t value);
    const AreaField* field;
};

// The controls of template 638 the pane handles itself.
constexpr int kLtrSystemNumberEdit = 2310;
constexpr int kLtrPowerHighCombo = 2103;
constexpr int kLtrDeviationWideCombo = 2110;
constexpr int kLtrDeviationNarrowCombo = 2111;
constexpr int kLtrInterconnectCombo = 2107;
constexpr int kLtrDecodeLedModeCombo = 2119;
constexpr int kLtrDecodeLedColorCombo = 2120;
constexpr int kLtrRxIdCheck = 2204;
constexpr int kLtrTxInhibitIdCheck = 2206;
constexpr int kLtrScanWordsEdit = 2301;
constexpr int kLtrRxStartEdit = 2302;
constexpr int kLtrRxStopEdit = 2303;
constexpr int kLtrDecodeResumeEdit = 2304;
constexpr int kLtrTxInhibitStartEdit = 2305;
constexpr int kLtrTxInhibitStopEdit = 2306;
constexpr int kLtrTxInhibitResumeEdit = 2307;
constexpr int kLtrDisconnectCodeEdit = 2309;

constexpr int kLtrSystemBindings = 36;
const std::array<LtrSystemBinding, kLtrSystemBindings>& LtrSystemBindingTable();

// The option table of a combo box or check box of the pane; null for any
// other control. The Decode LED Color combo answers its colour list.
OptionTable* LtrSystemOptionTable(int controlId);

// The nine formatted edits, 2301-2309.
std::span<const HEditFormat> LtrSystemEditFormats();

// The controls Phone Interconnect "Disable" switches off.
const std::array<int, 11>& LtrInterconnectControls();
