// Common > Marketing and Common > CH Announcement at a real display: the
// Marketing dialog from its menu item, shown and closed with OK; the channel
// announcement switched to "Disable", OK, and Download to the simulated
// radio, which then holds the setting.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>

namespace {

const QSize kMarketingTemplate(244, 204);
const QRect kMarketingOk(133, 185, 50, 14);
const QSize kAnnouncementTemplate(244, 146);
const QRect kAnnouncementList(110, 107, 127, 13);
const QRect kAnnouncementOk(133, 126, 50, 14);
// Bit 8 of the common settings word at 120152: set while announcements are off.
constexpr std::size_t kAnnouncementByte = 120153;

class MarketingAnnouncementWalk : public DisplayTest {
protected:
    XWindowId OpenFromCommonMenu(const char* key, const std::string& title) {
        Menus().OpenByKey('c');
        Key(key);
        const XWindowId dialog = WaitForWindowTitled(title);
        WaitUntilActive(dialog);
        WaitUntilIdle();
        return dialog;
    }
};

TEST_F(MarketingAnnouncementWalk, MarketingOpensFromTheMenuAndAnnouncementOffReachesTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId marketing = OpenFromCommonMenu("m", "Marketing");
    Shot("marketing");
    Click(ControlCentre(marketing, kMarketingOk, kMarketingTemplate));
    WaitUntilGone(marketing);
    WaitUntilActive(main);

    // The menus offer CH Announcement only while no pane has the focus: a
    // click on the information strip beside what it shows leaves none focused.
    ClickBesideInformationStrip(main);
    const XWindowId announcement = OpenFromCommonMenu("a", "CH Announcement");
    Shot("announcement-opened");
    Click(ControlCentre(announcement, kAnnouncementList, kAnnouncementTemplate));
    WaitUntilIdle();
    Key("Home"); // "Disable", the list's first row
    Key("Return");
    WaitUntilIdle();
    Shot("announcement-disabled");
    Click(ControlCentre(announcement, kAnnouncementOk, kAnnouncementTemplate));
    WaitUntilGone(announcement);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GT(memory.size(), kAnnouncementByte);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kAnnouncementByte]) & 0x01, 1);
}

} // namespace
