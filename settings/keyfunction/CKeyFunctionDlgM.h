#pragma once
// Common > Key Function of a mobile radio (dialog 606): press and
// press-and-hold of Up, Down, P1 to P4 and the microphone's A to D, * and
// #. A radio with a dot-matrix or 13-segment display offers more
// functions, and its Lamp key works the dimmer.
#include "resources/ResourceIds.h"
#include "settings/keyfunction/KeyFunctionDialog.h"

class CKeyFunctionDlgM : public KeyFunctionDialog {
public:
    static constexpr UINT IDD = IDD_KEY_FUNCTION_M;

    explicit CKeyFunctionDlgM(RadioDataImage* image, CWnd* parent = nullptr);

    // The class's slot tables: 24 slots, 12 keys.
    static KeyFunctionSlots& ClassSlots();

protected:
    int VariantBlock() override;
    std::string ExpertWord() override;
    const DirectField& KeyBytes() override;
    std::uint32_t GetKeyByte(int offset) override;
    void SetKeyByte(int offset, std::uint32_t function) override;
};
