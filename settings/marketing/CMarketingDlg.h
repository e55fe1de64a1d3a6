#pragma once
// Common > Marketing (dialog 369): the radio's identity and programming
// history - model code, serial number, firmware versions, update data
// version and the date and program version of the last programming. At the
// service level nothing can be edited; OK still checks the serial number
// and writes the last-programmed version and the firmware versions back from
// their texts, which normalises a firmware byte that is no BCD. The serial
// number is stored only when its text changed, so an erased serial area,
// shown as the default 2L310000, stays erased.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "ui/edits/HEditDouble.h"
#include "ui/edits/HEditSrialNumber.h"

#include <array>
#include <cstdint>

class CMarketingDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_MARKETING;
    static constexpr int kSerialPrefix = IDC_MARKETING_SERIAL_NUMBER_PREFIX;
    static constexpr int kSerialCode = IDC_MARKETING_SERIAL_NUMBER;
    static constexpr int kSerialWriteCheck = IDC_MARKETING_SERIAL_WRITE_CHECK;
    static constexpr int kMarketing = IDC_MARKETING_MARKETING;
    static constexpr int kBootVersion = IDC_MARKETING_FIRMWARE_VERSION_BOOT;
    static constexpr int kCpuVersion = IDC_MARKETING_FIRMWARE_VERSION_CPU;
    static constexpr int kDspVersion = IDC_MARKETING_FIRMWARE_VERSION_DSP;
    static constexpr int kFirstCustomCode = IDC_MARKETING_CUSTOM_TYPE_CODE_1;
    static constexpr int kCustomCodeEdits = 8;
    static constexpr int kCustomCodeButton = IDC_MARKETING_CUSTOM_CODE_EDIT;
    static constexpr int kUpdateDataVersion = IDC_MARKETING_UPDATE_DATA_VER;
    static constexpr int kProgrammedDate = IDC_MARKETING_LAST_PROGRAMMED_DATE;
    static constexpr int kProgrammedVersion = IDC_MARKETING_LAST_PROGRAMMED_HS_VER;
    static constexpr int kModelCode = IDC_MARKETING_MODEL_CODE;
    static constexpr int kLowerSeparator = IDC_MARKETING_LOWER_SEPARATOR;
    // One value 0-15 per hexadecimal digit of the custom type code edits.
    using CustomCodes = std::array<std::uint8_t, 64>;

    explicit CMarketingDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void OnOK() override;
    void StoreToImage() override;

    // The custom type code edits as 64 values, and back.
    CustomCodes ReadCustomCodes();
    void WriteCustomCodes(const CustomCodes& codes);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void LoadFromImage() override;
    void OnLoaded() override;

private:
    void OnSerialWriteCheck();
    void OnCustomCodeEdit();

    HEditSrialNumber m_serialCode;
    HEditDouble m_programmedVersion;
    std::uint8_t m_serialWrite = 0;
};
