#pragma once
// The LTR system information pane (template 638): the settings of the LTR
// system whose number is the current group's. Each control is tied to a
// field of the system record by the binding table; every change of a
// control stores the pane into the working image at once. Showing a system
// changes nothing in the image, and a combo whose stored value has no row
// keeps that value until the user chooses one; so does a value of whole
// bytes that still lie erased, which shows blank. With no system the pane
// shows empty, disabled controls and stores nothing.
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "ui/edits/HEditBase.h"
#include "ui/panes/HPainBaseDlg.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <set>

struct HELPINFO;
struct RadioDataImage;
struct LtrSystemBinding;

constexpr UINT kLtrSystemTemplate = IDD_LTR_SYSTEM_INFO;

class CLTRSystemInfo : public HPainBaseDlg {
public:
    CLTRSystemInfo(RadioDataImage* image, int system);
    ~CLTRSystemInfo() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int GetPaneKind() override;

    int System() const { return m_system; }
    // The value the control shows for the system's record.
    std::uint32_t GetFieldValue(const LtrSystemBinding& row) const;
    void LoadFromImage();
    void StoreToImage();

protected:
    void OnSelChangeCombo(UINT id);
    void OnClickedCheck(UINT id);
    void OnKillFocusEdit(UINT id);
    void OnControlFocus(UINT id);
    BOOL OnHelpInfo(HELPINFO* info);

private:
    void FillControls();
    void ClearControls();
    bool IsErased(const LtrSystemBinding& row) const;
    static const LtrSystemBinding* BindingOf(int controlId);
    void ShowValue(const LtrSystemBinding& row);
    void StoreValue(const LtrSystemBinding& row);
    void StoreControls(std::initializer_list<int> controlIds);
    void NormalizeIdRange(int startEdit);
    void SetFieldValue(const LtrSystemBinding& row, std::uint32_t value);
    void SelectKey(int comboId, int key);
    int SelectedKey(int comboId);
    void ApplyDependencies(int comboId);
    void FillLedColorCombo(bool withColours);
    void UpdateIdControls(int checkId, int startEdit, int stopEdit, int resumeEdit);
    void UpdateIdRanges();
    void RaiseStopMinimum(int startEdit, int stopEdit);
    HEditBase* Edit(int id);
    CComboBox* Combo(int id);

    std::array<std::unique_ptr<HEditBase>, 9> m_edits;
    RadioDataImage* m_image;
    int m_system;
    // Combos showing no row for their stored value, or blank over erased
    // bytes: they keep it when another control is stored, until the user
    // chooses a row.
    std::set<int> m_unlisted;
    // While a system is shown, the colour combo's follow-ups store nothing.
    bool m_loading = false;
    // The colour combo holds the single "------" row.
    bool m_colourless = false;
};
