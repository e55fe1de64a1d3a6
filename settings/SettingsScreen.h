#pragma once
// What every settings dialog and tab page shares: it edits the image copy
// it is given through its tables (SettingsTables.h). Opening, it fills its
// combos, shows the stored values, applies its restriction table for the
// radio variant and blanks the controls whose stored value has no row in
// their table; OK stores every control back in table order, except a
// control left blank, whose stored value stays. A control bound to a
// setting the data do not hold (the file lacked its block, or the radio did
// not give it) shows blank and disabled, whatever rule would enable it, and
// OK stores nothing through it. A binding row whose control
// the template lacks is reported as a screen fault (ScreenFaults.h) when the
// screen opens. Enter presses no button, Enter on a combo opens its list (as
// F4), F1 opens the help of the focused control (else of the screen), and a
// control that gets the focus shows its related items.
//
// A screen derives from SettingsDialog (a single dialog), SettingsTabContainer
// or SettingsPage, hands its tables to the constructor and overrides the steps
// below only for what its tables cannot say.
#include "platform/win/dialogs/CDialog.h"
#include "settings/SettingsTables.h"
#include "ui/edits/HEditFormat.h"
#include "ui/print/PrintableScreen.h"
#include "ui/restriction/CRestraction.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

class HEditBase;

struct SettingsScreenTables {
    std::span<const ComboEntry> combos;
    std::span<const BindingEntry> bindings;
    // One row per edit of the screen; an edit the screen does not subclass
    // itself becomes an HEditQVTag for char mode 11, else an HEditBase.
    std::span<const HEditFormat> edits;
    // Also the print table; null for a screen without one.
    const RestrictionEntry* restriction = nullptr;
};

class SettingsScreen : public CDialog, public PrintableScreen {
public:
    SettingsScreen(UINT templateId, CWnd* parent, RadioDataImage* image, const SettingsScreenTables& tables);
    ~SettingsScreen() override;

    // One cache per screen (and so per screen class).
    std::string& HtmlCache() override;
    bool HtmlCacheValid() override;

    // Writes every bound control into the image (the screen's part of OK).
    virtual void StoreToImage();

    // A control that got the focus, by its screen key; a dialog shows its
    // related items, a page hands it to its container.
    virtual void ShowRelatedItems(int rid) {}

    RadioDataImage* GetImage() const { return m_image; }
    // What a check box over a disable flag would store: 0 ticked, 1 not.
    int InvertedCheckValue(int checkBox);
    // The controls whose stored value has no row in their table.
    const std::vector<int>& BlankedControls() const { return m_blanked; }
    // The controls bound to a setting the data do not hold.
    const std::vector<int>& NotHeldControls() const { return m_notHeld; }
    bool IsNotHeld(int controlId) const;
    // Disables those controls again, once a rule between controls ran (a
    // container: those of its pages too).
    virtual void KeepNotHeldDisabled();
    // The dialog the screen is part of: itself, or a page's container.
    virtual SettingsScreen* WholeScreen() { return this; }

protected:
    // The screen's restriction rules; the base rules by default.
    virtual std::unique_ptr<CRestraction> MakeRestraction();
    // Lists every ComboEntry row in its combo, translated.
    virtual void FillCombos();
    // Shows every bound value.
    virtual void LoadFromImage();
    // The rules between controls, once the controls show the image, the
    // restriction table is applied and the blank controls are cleared.
    virtual void OnLoaded() {}
    // The help topics of a screen whose pages differ by radio model lie
    // under a sub-screen; F1 and Help use it.
    virtual int HelpSubScreen() { return 0; }
    // The rows a combo's stored value is looked up in (its ComboEntry
    // table, or the screen's own translated copy of it while a print is
    // built); null for a control without one. A combo that lists its rows
    // again later (a linked combo) takes them from here.
    virtual const OptionItem* GetControlOptions(int controlId);
    // The index of the value's row in the control's options; -1 when none,
    // and a control whose options lack the value goes on the blank list.
    int FindOptionIndex(std::uint32_t value, int controlId);

    // The formats, values, restriction and blanks, in this order (the
    // common part of a dialog's and a page's initialisation).
    void FormatEdits();
    void LoadControls();
    // A control the screen shows from a setting the data do not hold: it
    // shows blank and disabled, and OK stores nothing through it. A screen
    // that loads a control itself names it here.
    void MarkNotHeld(int controlId);
    // For a control the screen loads itself from the setting the getter
    // reads: whether the data hold it (where not, the control is marked).
    bool HoldsOwnSetting(int controlId, FieldGetter get);
    bool HoldsOwnSetting(int controlId, const DirectField& field, std::uint32_t row = 0);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // After every control's notification: its rules may have enabled a
    // control the data give no value.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    RadioDataImage* m_image;
    SettingsScreenTables m_tables;

private:
    HtmlClassCache& Cache();
    LRESULT OnGetDefId(WPARAM, LPARAM);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnControlSetFocus(UINT id);
    void ReportBindingsWithoutControls();
    bool HoldsBinding(const BindingEntry& row) const;
    void LoadBinding(const BindingEntry& row);
    void StoreBinding(const BindingEntry& row);

    std::vector<int> m_blanked;
    std::vector<int> m_notHeld;
    std::vector<std::unique_ptr<HEditBase>> m_edits;
    // A print's translated rows of each combo, in the print's form; the
    // shared tables stay as the screens show them.
    std::map<int, OptionTable> m_printRows;
};
