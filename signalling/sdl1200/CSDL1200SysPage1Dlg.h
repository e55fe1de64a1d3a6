#pragma once
// Page "Common-1" of the SDL1200 Common dialog (619): the primary and group
// IDs, ANI, side tones, menu items and decode options that every SDL1200
// system shares. Shown from the common record; OK writes each value into
// the common record and every system record, hidden controls included (they
// carry the common value). The Over Write box decides whether the next
// write to the radio replaces the radio's own primary ID.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"
#include "ui/edits/HEditSDL1200ID.h"

class CSDL1200SysPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_SDL1200_SYS_PAGE1;
    static constexpr int kPrimaryId = IDC_SDL1200_SYS_PAGE1_PRIMARY_ID;
    static constexpr int kGroupId = IDC_SDL1200_SYS_PAGE1_GROUP_ID;
    static constexpr int kCallAlertDecode = IDC_SDL1200_SYS_PAGE1_CALL_ALERT_DECODE;
    static constexpr int kOverWrite = IDC_SDL1200_SYS_PAGE1_OVER_WRITE;

    CSDL1200SysPage1Dlg(SettingsScreen* container, RadioDataImage* image);

    // The IDs, Call Alert Decode and the bound controls into every record;
    // the Over Write flag.
    void StoreToImage() override;

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void LoadFromImage() override;
    void OnLoaded() override;

private:
    void StoreId(int id, const HEditSDL1200ID& edit, int (*set)(RadioDataImage*, std::uint32_t));
    void OnOverWrite();

    HEditSDL1200ID m_primaryId;
    HEditSDL1200ID m_groupId;
    int m_lastPrintedCheck = 0;
};
