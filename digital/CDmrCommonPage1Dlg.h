#pragma once
// Page "Common" of the DMR Common dialog (template 647): the radio ID and
// whether the next write may replace the radio's own ("Over Write"), private
// call, the preamble and hang times, the tones, the call keys with their
// contacts, call types and text messages, the wakeup and data settings.
//
// A call key's contact and text message are chosen from a list (a click, a
// double click or Enter on the field) and go into the image at once; a new
// contact or call type stores the whole page, so the rules see it. The
// settings every radio hides (the menus, call key 5, the networks, the TX
// PDU size, the TMS UDP port) still pass through every OK, which brings
// them into their ranges.
#include "digital/DmrCallKeys.h"
#include "platform/win/graphics/Colors.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CDmrCommonDlg;

class CDmrCommonPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_DMR_COMMON_PAGE1;
    static constexpr int kRadioId = IDC_DMR_COMMON_PAGE1_RADIO_ID;
    static constexpr int kTmsUdpPort = IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT;
    static constexpr int kGatewayId = IDC_DMR_COMMON_PAGE1_GATEWAY_ID;
    static constexpr int kOverWrite = IDC_DMR_COMMON_PAGE1_OVER_WRITE;
    static constexpr int kPrivateCall = IDC_DMR_COMMON_PAGE1_PRIVATE_CALL;
    static constexpr int kRadioEnableMenu = IDC_DMR_COMMON_PAGE1_RADIO_ENABLE_MENU_REVIVE;
    static constexpr int kRadioDisableMenu = IDC_DMR_COMMON_PAGE1_RADIO_DISABLE_MENU_STUN;
    static constexpr int kCaiNetwork = IDC_DMR_COMMON_PAGE1_CAI_NETWORK;
    static constexpr int kCaiGroupNetwork = IDC_DMR_COMMON_PAGE1_CAI_GROUP_NETWORK;
    static constexpr int kMaxPduSize = IDC_DMR_COMMON_PAGE1_MAX_TX_PDU_SIZE;
    static constexpr int kUdpPortUpDown = IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT_SPIN;
    static constexpr int kCallKeyGroup = IDC_DMR_COMMON_PAGE1_CALL_KEY_SETTING_BOX;

    CDmrCommonPage1Dlg(CDmrCommonDlg* container, RadioDataImage* image);

    BOOL OnInitDialog() override;
    void StoreToImage() override;
    void ShowRelatedItems(int rid) override;

    // Empty when OK may go on, else the message why not: a call key calls
    // an All Call contact (also a hidden key).
    std::string CheckCallKeyContacts();
    bool IsOverWriteTicked();

    // The choosers of a call key's contact and text message.
    void PickContact(const DmrCallKey& key);
    void PickTextMessage(const DmrCallKey& key);

    // The print: the settings, the call keys as a table of their own.
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    bool IsFullRowControl(int controlId) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void FillCombos() override;
    void LoadFromImage() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    // The call types the key's contact offers, in the one working list: the
    // contact the field shows, else the stored one.
    OptionTable& BuildCallKeyTypeTable(const DmrCallKey& key);
    void FillCallTypeCombo(const DmrCallKey& key);
    // Marks the controls the page loads itself whose settings the data lack.
    void MarkOwnControlsNotHeld();
    void LoadTextFields();
    void LoadCallTypes();
    void StoreTextFields();
    bool ReadIdField(int editId, long long* value);
    // The edit is empty and the field behind it still erased.
    bool KeepsErased(int editId, FieldGetter get);
    void StoreCombos();
    // A setting of the call key's row, named by its column's heading.
    std::string CallKeyWords(const DmrCallKey& key, int headingId);
    void RefillCallType(const DmrCallKey& key);
    void ApplyRestrictions();
    // The call key whose chooser the field opens; null for any other window.
    const DmrCallKey* ChooserKey(HWND window, bool* contact);
    void RunChooser(const DmrCallKey& key, bool contact);
    void OnComboChange(UINT id);
    void OnOverWriteClick();
    void OnEditKillFocus(UINT id);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    bool LooksLikeInput(int controlId);
    // The contact fields only open their chooser: the arrow over them and
    // no caret in them.
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnContactFieldFocus(UINT id);

    CDmrCommonDlg* m_owner;
    CBrush m_whiteBrush{RGB(255, 255, 255)};
    OptionTable m_chooserRows;
    int m_lastPrintedCheck = 0;
};
