#include "settings/hardware/CHardwareDlg.h"

#include "data/channels/ChannelPll.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/ZoneSelectionRules.h"
#include "settings/hardware/CHardwarePage1Dlg.h"
#include "settings/hardware/CHardwarePage2Dlg.h"

#include <algorithm>
#include <memory>

namespace {

// The image holds 1,024 channel records; an erased channel count (0xFF,
// 2,040 channels) must not run past them.
constexpr int kChannelRecords = 1024;
constexpr int kChannelsPerCountUnit = 8;

} // namespace

CHardwareDlg::CHardwareDlg(RadioDataImage* image, CWnd* parent, const RadioDataImage* working)
    : SettingsTabContainer(IDD, parent, image, "Hardware", {"Hardware", "Radio Information"}),
      m_working(working) {
    m_hasRelatedWindow = false;
}

std::unique_ptr<SettingsPage> CHardwareDlg::MakePage(int index) {
    if (index == 0)
        return std::make_unique<CHardwarePage1Dlg>(this, m_image);
    return std::make_unique<CHardwarePage2Dlg>(this, m_image);
}

void CHardwareDlg::StoreToImage() {
    // The document's image as it was, before the pages store into the copy.
    std::unique_ptr<RadioDataImage> scratch;
    if (m_working) {
        scratch = std::make_unique<RadioDataImage>();
        CopyRadioImageWithoutTags(scratch.get(), m_working);
    }
    SettingsTabContainer::StoreToImage();
    if (scratch)
        RecomputeChannelPll(*scratch);
    ValidateZoneSelection(m_image);
}

// A changed PLL reference changes every channel's dividers; the channel
// frequencies are the document's.
void CHardwareDlg::RecomputeChannelPll(const RadioDataImage& scratch) {
    if (SamePllReferenceBytes(m_image, &scratch))
        return;
    const int count =
        std::min(kChannelsPerCountUnit * static_cast<int>(GetFlashMaxChannelsDiv8(m_image)), kChannelRecords);
    for (int channel = 0; channel < count; ++channel) {
        CalcChannelTxPLL(m_image, channel, &scratch);
        CalcChannelRxPLL(m_image, channel, &scratch);
    }
}
