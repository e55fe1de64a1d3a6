#pragma once
// Signaling > 5-Tone > 5-Tone Status (dialog 411): the names the radio shows
// for the 5-tone statuses 0-99, twenty on each of the tabs "#0-19" ..
// "#80-99" (the same in every display language). A status names a custom
// tag by number; one without a tag gets its own, 1803 + its number. OK
// stores the pages in tab order, so of two statuses sharing a tag the later
// one decides its text. Printed, it gives two tables of 50 statuses.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class C5ToneStatusDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_5_TONE_STATUS;
    static constexpr int kPages = 5;
    static constexpr int kStatusesPerPage = 20;

    explicit C5ToneStatusDlg(RadioDataImage* image, CWnd* parent = nullptr);

    // Statuses 0-49 on the first call, 50-99 on the second, each a table
    // captioned with the title and its range; then the error text.
    void BuildHtml(std::string& out, RadioDataImage* image) override;

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
    bool ContinueWithoutPageWindows() override;
};
