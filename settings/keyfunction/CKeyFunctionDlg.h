#pragma once
// Common > Key Function of a portable radio (dialog 358): press and
// press-and-hold of Side1, Side2 and, with a keypad, A to D, * and #
// (Top SEL and the EXT MIC keys are kept but not shown). The functions a
// key may take follow the display and keypad; the key's function is shown
// with its settings in the related-items window. Also the Key Function
// page of the print, for every radio.
#include "resources/ResourceIds.h"
#include "settings/keyfunction/KeyFunctionDialog.h"

class CKeyFunctionDlg : public KeyFunctionDialog {
public:
    static constexpr UINT IDD = IDD_KEY_FUNCTION;

    explicit CKeyFunctionDlg(RadioDataImage* image, CWnd* parent = nullptr);

    // The keys' bytes, and VOX Anti-Trip switched off when a key holds it.
    void StoreToImage() override;

    // The class's slot tables: 22 slots, 11 keys.
    static KeyFunctionSlots& ClassSlots();

protected:
    int VariantBlock() override;
    std::string ExpertWord() override;
    const DirectField& KeyBytes() override;
    std::uint32_t GetKeyByte(int offset) override;
    void SetKeyByte(int offset, std::uint32_t function) override;
    void TellRelatedFunction(int function) override;
    bool HelpNeedsKeypad() override { return true; }
};
