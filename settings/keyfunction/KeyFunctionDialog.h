#pragma once
// What the two Key Function dialogs share: a press combo and a
// press-and-hold combo for every key of the radio, each listing the
// functions that key may take now (KeyFunctionSlots.h). A key whose press
// holds a function that acts while held (Monitor(Moment) and its kin)
// keeps its hold combo at "None" and disabled. A stored code the list
// lacks shows nothing and stays in the image; a key the radio variant
// hides is stored as "None". In expert mode ("SetupType"/"KeyFunc" 1) the
// measurement functions are offered and the caption says "(Expert)".
// The print is one row per shown key: its name, press and hold function.
#include "data/fields/DirectField.h"
#include "settings/SettingsDialog.h"
#include "settings/keyfunction/KeyFunctionSlots.h"

#include <cstdint>
#include <string>

class KeyFunctionDialog : public SettingsDialog {
public:
    static constexpr int kKeyNameHeader = 3202;
    static constexpr int kPressHeader = 3203;
    static constexpr int kHoldHeader = 3204;

    KeyFunctionDialog(UINT templateId, CWnd* parent, RadioDataImage* image,
                      const RestrictionEntry* restriction, KeyFunctionSlots& keySlots);

    BOOL OnInitDialog() override;
    void StoreToImage() override;

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;

    // The slot tables of the dialog's class.
    KeyFunctionSlots& Slots() { return m_slots; }

protected:
    void FillCombos() override;
    void LoadFromImage() override;
    void OnLoaded() override;
    int HelpSubScreen() override;

    // The variant block the dialog lists from.
    virtual int VariantBlock() = 0;
    // "Expert" as the caption shows it.
    virtual std::string ExpertWord() = 0;
    // The key set's stored bytes, rows of one field.
    virtual const DirectField& KeyBytes() = 0;
    virtual std::uint32_t GetKeyByte(int offset) = 0;
    virtual void SetKeyByte(int offset, std::uint32_t function) = 0;
    // The function a combo now shows, before its related items are shown.
    virtual void TellRelatedFunction(int /*function*/) {}
    // Whether the help pages of a display radio depend on its keypad too.
    virtual bool HelpNeedsKeypad() { return false; }

    bool HasDisplayKeys();

private:
    void OnKeySelChange(UINT controlId);
    void OnKeySetFocus(UINT controlId);
    void ShowSlot(int slot);
    // The words a refused OK names the slot's key and column with ("Side1 Hold").
    std::string SlotWords(int slot);
    void ClearHoldPartner(int pressSlot);
    void EnableHoldPartner(int pressSlot);
    bool IsSlotPrintable(int slot, int variant, CRestraction* rules);

    KeyFunctionSlots& m_slots;
};
