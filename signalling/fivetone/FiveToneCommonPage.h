#pragma once
// What the three pages of the 5-Tone Common dialog share. Each combo shows a
// copy of its table translated under its own id, so a table several combos
// share is still found again in each one's display language at OK. Every
// page carries the hidden setup-type combo (2101), bound to the image's
// setup bit, so that bit leaves the dialog as it came. The pages' Simple
// setup controls are enabled, and copied into the 32 5-tone systems at OK,
// unless the profile's setup type (SetupType/FiveTone) is 1, Advanced.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

#include <map>
#include <span>
#include <vector>

class C5ToneCommonDlg;

// A control of a page and the per-system setter its value is copied with.
struct FiveToneSystemCopy {
    int controlId;
    int (*set)(RadioDataImage* image, int system, std::uint32_t value);
};

class FiveToneCommonPage : public SettingsPage {
public:
    static constexpr int kSetupCombo = IDC_5_TONE_COMMON_SETUP;
    static constexpr int kSystems = 32;

    // setupControls: the page's controls whose state the setup type may
    // decide, first the setup combo; those of index first .. last (none
    // when last < first) are enabled only in the Simple setup.
    FiveToneCommonPage(UINT templateId, C5ToneCommonDlg* container, RadioDataImage* image,
                       const SettingsScreenTables& tables, std::span<const int> setupControls,
                       int firstDependent, int lastDependent);

    // Selects the row of the setup combo (another page's changed) and sets
    // the states from the profile's setup type again.
    void SetSetupType(int index);
    // The profile's setup type is Advanced (1); any other value is Simple.
    static bool IsAdvancedSetup();

    // Print: a marker row (kPrintMarkerId) holds a group printed as a table
    // of its own; a check box printed twice in a row gives its caption, then
    // its state.
    bool IsFullRowControl(int controlId) override;
    void GetControlHtmlText(std::string& out, int controlId) override;
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;

protected:
    // Writes the page's generated tables before its combos are filled.
    virtual void WriteOptionTables() {}
    // Hands the page's linked combos their tables, once the combos are filled.
    virtual void AttachLinkedCombos() {}
    // The check boxes and other values no binding row says.
    virtual void LoadOwnControls() {}

    void FillCombos() override;
    const OptionItem* GetControlOptions(int controlId) override;
    // Bindings, the page's own controls, then the setup states.
    void LoadFromImage() override;

    // The key a combo would store (-1 without selection) or what a check box
    // over a disable flag would store.
    int StoredValue(int controlId);
    // Unless the setup is Advanced: each control's stored value into every
    // system, in table order, named by the control's label; a combo without
    // selection copies nothing.
    void CopyToSystems(std::span<const FiveToneSystemCopy> copies);

    // The page's rows in two columns under its title.
    void BuildPageHtml(std::string& out, RadioDataImage* image, const RestrictionEntry* rows);
    // The rows as a table of their own, headed by the group box's text.
    void BuildGroupHtml(std::string& out, RadioDataImage* image, int groupBox, const RestrictionEntry* rows);
    // Whether the restriction lets the control's row print.
    bool IsRowPrintable(int controlId, RadioDataImage* image);

    C5ToneCommonDlg* m_owner;

private:
    // A setup control's state: 1 and 3 enabled, others disabled; -1 not yet set.
    struct SetupState {
        int current = -1;
        int requested = 3;
    };

    void OnSetupTypeChange();
    // Dependent controls disabled (Advanced) or enabled (Simple).
    void SetAdvancedItemsState(bool advanced);
    void ApplyControlStates();

    std::span<const int> m_setupControls;
    std::vector<SetupState> m_states;
    int m_firstDependent;
    int m_lastDependent;
    std::map<int, OptionTable> m_comboRows;
    int m_printGroup = 0; // the group box heading the table being printed; 0: the page's title
    int m_lastPrintedCheck = 0;
};
