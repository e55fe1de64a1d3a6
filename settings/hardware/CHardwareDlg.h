#pragma once
// Common > Hardware (dialog 350): the radio's hardware values on the tab
// "Hardware" and its radio information on "Radio Information". At the
// normal service level the user only reads them; OK still stores every
// value back through its field (which normalises it) and, when the PLL
// reference settings differ from the document's, recomputes every
// channel's PLL dividers. No related-items window.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CHardwareDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_HARDWARE;

    // working: the document's own image, whose channel frequencies and PLL
    // reference the recompute starts from; null where the dialog is only
    // printed.
    explicit CHardwareDlg(RadioDataImage* image, CWnd* parent = nullptr,
                          const RadioDataImage* working = nullptr);

    // Both pages, then the PLL dividers and the zone selection.
    void StoreToImage() override;

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;

private:
    void RecomputeChannelPll(const RadioDataImage& scratch);

    const RadioDataImage* m_working;
};
