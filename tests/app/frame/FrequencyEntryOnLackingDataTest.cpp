// A frequency typed into the main window is decided on the band rules of
// the data: the band limits and band type of the radio information and the
// destination of the PC programming information. On data that lack either
// block, RX typed on the page beside the group list, in the Channel
// Information window, in the group list and in the channel grid decides
// nothing on the blank: the edit is refused whole and the user told, with
// no band warning first, in the words the place shows the setting with,
// beside what the data lack of the band rules. On full data it is stored as
// before, and a frequency outside the band is held in it alike at every
// place. The narrowband rule is one rule at the W/N of the channel grid and
// of the group list too.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "RealMainPanes.h"

#include "app/commands/MainChannelFollowUpDialogs.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/info/CCHInformation.h"
#include "channels/info/ChannelInfoControls.h"
#include "channels/pane/ChannelFollowUpDialogs.h"
#include "channels/pane/ChannelList.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "platform/win/controls/CComboBox.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kPcProgrammingInformation = 6;
// CH 3: analogue, in use, the third member of group 01.
constexpr int kChannel = 2;
constexpr long kGroupListRow = kZoneListFixedRows + kChannel;
constexpr long kChannelGridWidthColumn = 3;
// In the band of the file (136-174 MHz) and on a channel step.
constexpr const char* kTyped = "146.52";
constexpr std::uint32_t kTypedHz = 146520000;
constexpr const char* kOutOfRange = "Out of Frequency Range!";
constexpr const char* kNotKept = "was not kept";

class FrequencyEntryOnLackingDataTest;
using Entry = std::function<void(FrequencyEntryOnLackingDataTest&)>;

class FrequencyEntryOnLackingDataTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        InstallChannelFollowUpDialogs();
        // The band warning fails the cases that expect no box.
        messageBoxes.AnswerEvery(kOutOfRange, IDOK);
        ASSERT_TRUE(Start({File(0)}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        SetChannelFollowUpDialogs(nullptr);
        AppFixture::TearDown();
    }

    // 40 mixed channels in two groups of four; the file lacks the type
    // given (0: none).
    std::string File(std::uint16_t lacking) {
        return WriteMixedChannelsFileLacking(dir, lacking, {{0, 4}, {0, 4}});
    }
    void Open(std::uint16_t lacking) {
        ASSERT_NO_FATAL_FAILURE(OpenFile(File(lacking)));
        ASSERT_TRUE(lacking == 0 || !Doc()->GetWorkingImage()->Holds(lacking));
    }
    std::vector<std::string> BoxesSince(std::size_t first) const {
        const std::vector<MessageBoxRequest> records = messageBoxes.Records();
        std::vector<std::string> texts;
        for (std::size_t k = first; k < records.size(); ++k)
            texts.push_back(records[k].text);
        return texts;
    }
    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        UserInput::ProcessEvents();
    }

    CCHInfoSub* Page() {
        return dynamic_cast<CCHInfoSub*>(g_MainView->GetPaneSlot(PaneSlot::ChannelInformation));
    }
    CZoneList* GroupList() { return dynamic_cast<CZoneList*>(g_MainView->GetPaneSlot(PaneSlot::ZoneSide)); }
    ChannelList* Channels() {
        return dynamic_cast<ChannelList*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
    }
    // The group list as the main grid with the page below it, or the
    // channel grid with the group list beside it.
    void ShowPage(bool page) {
        if ((Page() != nullptr) != page)
            Command(ID_VIEW_CHANGE_DISPLAY_MODE);
        ASSERT_EQ(Page() != nullptr, page);
    }
    static void GoToCell(CVSFlexGrid* grid, long row, long column) {
        UserInput::Focus(grid);
        grid->SetRow(row);
        grid->SetCol(column);
        UserInput::ProcessEvents();
    }
    void TypeIntoCell(CVSFlexGrid* grid, long row, long column) {
        GoToCell(grid, row, column);
        UserInput::TypeAtCaret(typed.substr(0, 1));
        ASSERT_NE(grid->GetEditWindow(), nullptr) << "the cell's editor";
        UserInput::TypeAtCaret(typed.substr(1));
        UserInput::Key(Qt::Key_Return);
    }

    // ---- the four places ----
    static void OnPage(FrequencyEntryOnLackingDataTest& t) {
        t.ShowPage(true);
        CComboBox* listNo = t.Page()->GetListCombo();
        if (listNo->GetCurSel() != kChannel)
            UserInput::ChooseComboItem(listNo, kChannel);
        UserInput::Type(t.Page()->GetDlgItem(kInfoRxFrequency), t.typed);
        UserInput::Key(Qt::Key_Tab);
    }
    static void InWindow(FrequencyEntryOnLackingDataTest& t) {
        t.ShowPage(false);
        t.modal.Expect<CCHInformation>([&t](CCHInformation& window) {
            ASSERT_TRUE(UserInput::WaitUntil([&window] { return window.IsPlaced(); }));
            window.MoveWindow(0, 0, 4096, 4096); // OK in sight
            UserInput::Type(window.Pane().GetDlgItem(kInfoRxFrequency), t.typed);
            UserInput::Key(Qt::Key_Tab);
            UserInput::Click(window.GetDlgItem(IDOK));
        });
        t.Channels()->OpenCellPopup(kChannel, ChannelColumn::kInfo);
        UserInput::ProcessEvents();
    }
    // The group list shows RX where the page is beside it.
    static void InGroupList(FrequencyEntryOnLackingDataTest& t) {
        t.ShowPage(true);
        t.TypeIntoCell(t.GroupList()->Grid(), kGroupListRow, kZoneListRxColumn);
    }
    static void InChannelGrid(FrequencyEntryOnLackingDataTest& t) {
        t.ShowPage(false);
        t.TypeIntoCell(t.Channels()->Grid(), kChannel + kChannelGridFixedRows, ChannelColumn::kRxFrequency);
    }

    // Space on W/N of CH 3 in the channel grid and in the group list.
    static void WidthSpacedInChannelGrid(FrequencyEntryOnLackingDataTest& t) {
        t.ShowPage(false);
        GoToCell(t.Channels()->Grid(), kChannel + kChannelGridFixedRows, kChannelGridWidthColumn);
        UserInput::Key(Qt::Key_Space);
    }
    static void WidthSpacedInGroupList(FrequencyEntryOnLackingDataTest& t) {
        t.ShowPage(true);
        GoToCell(t.GroupList()->Grid(), kGroupListRow, kZoneListWidthColumn);
        UserInput::Key(Qt::Key_Space);
    }

    std::string typed = kTyped;
    RealMainPanes panes{MainPaneRole::ZoneInformation, MainPaneRole::ChannelList, MainPaneRole::ZoneList,
                        MainPaneRole::ChannelInformation};
};

TEST_F(FrequencyEntryOnLackingDataTest, RxTypedOnDataLackingTheBandRulesIsRefusedAndTold) {
    using T = FrequencyEntryOnLackingDataTest;
    const struct {
        const char* place;
        Entry type;
        const char* named; // the setting as the place shows it
    } places[] = {
        {"the page beside the group list", T::OnPage, "RX Frequency (MHz) of CH 3"},
        {"the Channel Information window", T::InWindow, "RX Frequency (MHz) of CH 3"},
        {"the group list", T::InGroupList, "Frequency RX of CH 3"},
        {"the channel grid", T::InChannelGrid, "Frequency RX of CH 3"},
    };
    for (const std::uint16_t lacking : {std::uint16_t{0}, kRadioInformation, kPcProgrammingInformation}) {
        for (const auto& place : places) {
            SCOPED_TRACE(testing::Message() << place.place << ", the file lacking " << lacking);
            Open(lacking);
            const std::vector<std::uint8_t> opened = ImageAndTags();
            const std::size_t boxes = messageBoxes.Records().size();
            if (lacking != 0)
                messageBoxes.Answer(IDOK);

            place.type(*this);
            UserInput::ProcessEvents();
            const std::vector<std::string> told = BoxesSince(boxes);
            if (lacking != 0) {
                ASSERT_EQ(told.size(), 1u) << (told.empty() ? "no box" : told.front());
                const std::string lacked = lacking == kRadioInformation ? "Radio Information" : "Destination";
                EXPECT_NE(told.front().find(kNotKept + std::string(": ") + place.named + " (depends on " +
                                            lacked + ")\n"),
                          std::string::npos)
                    << told.front();
                EXPECT_EQ(ImageAndTags(), opened) << "the edit was taken";
                EXPECT_FALSE(Doc()->IsModified());
            } else {
                EXPECT_TRUE(told.empty()) << told.front();
                EXPECT_EQ(GetChannelRxFrequency(Doc()->GetWorkingImage(), kChannel), kTypedHz);
                EXPECT_TRUE(Doc()->IsModified());
            }
        }
    }
}

// Whether a radio pages is its display type, which data lacking the radio
// information cannot tell: the page's Signaling Type leaves no type out
// there, and "Page" chosen on CH 3 is stored as on data that page.
TEST_F(FrequencyEntryOnLackingDataTest, PageChosenOnDataLackingTheDisplayTypeIsStored) {
    constexpr int kPageType = 3;
    constexpr std::size_t kSignalingTypeByte = 126438 + 64 * kChannel; // the high nibble
    for (const std::uint16_t lacking : {std::uint16_t{0}, kRadioInformation}) {
        SCOPED_TRACE(testing::Message() << "the file lacking " << lacking);
        Open(lacking);
        if (lacking == 0)
            Doc()->GetWorkingImage()->bytes[119213] = 2; // a display that pages
        ShowPage(false);
        ShowPage(true);
        CComboBox* listNo = Page()->GetListCombo();
        if (listNo->GetCurSel() != kChannel)
            UserInput::ChooseComboItem(listNo, kChannel);
        const std::size_t boxes = messageBoxes.Records().size();
        auto* type = static_cast<CComboBox*>(Page()->GetDlgItem(kInfoSignalingType));
        const int page = type->FindStringExact(-1, "Page");
        ASSERT_GE(page, 0) << "Page is not offered";
        UserInput::ChooseComboItem(type, page);
        UserInput::ProcessEvents();
        EXPECT_EQ(Doc()->GetWorkingImage()->bytes[kSignalingTypeByte] >> 4, kPageType);
        EXPECT_EQ(BoxesSince(boxes), std::vector<std::string>{});
    }
}

// RX 100 MHz on the file's radio of 136-174 MHz, a home-market radio: the
// band's lower edge is stored wherever it is typed, as the channel grid
// stores it; the places that warn as they store warn once.
TEST_F(FrequencyEntryOnLackingDataTest, RxTypedOutsideTheBandIsHeldInTheBandAtEveryPlace) {
    using T = FrequencyEntryOnLackingDataTest;
    constexpr std::uint32_t kLowerEdgeHz = 136000000;
    const struct {
        const char* place;
        Entry type;
        std::size_t warnings;
    } places[] = {
        {"the page beside the group list", T::OnPage, 1},
        {"the Channel Information window", T::InWindow, 1},
        {"the group list", T::InGroupList, 0},
        {"the channel grid", T::InChannelGrid, 1},
    };
    typed = "100";
    for (const auto& place : places) {
        SCOPED_TRACE(place.place);
        Open(0);
        const std::size_t boxes = messageBoxes.Records().size();
        place.type(*this);
        UserInput::ProcessEvents();
        const std::vector<std::string> told = BoxesSince(boxes);
        EXPECT_EQ(told, std::vector<std::string>(place.warnings, kOutOfRange));
        EXPECT_EQ(GetChannelRxFrequency(Doc()->GetWorkingImage(), kChannel), kLowerEdgeHz);
    }
}

// CH 3 at 155 MHz, narrow as the narrowband rule wants it on a home-market
// radio: Space on its W/N keeps it narrow at both places with no box. On
// data that lack the destination, which decides the rule, both refuse the
// step and tell it.
TEST_F(FrequencyEntryOnLackingDataTest, WidthSteppedUnderTheNarrowbandRuleIsOneRuleAtBothPlaces) {
    using T = FrequencyEntryOnLackingDataTest;
    constexpr std::size_t kWordZero = 126432 + 64 * kChannel;
    const struct {
        const char* place;
        Entry space;
        const char* named;
    } places[] = {
        {"the channel grid", T::WidthSpacedInChannelGrid, "W/N of CH 3"},
        {"the group list", T::WidthSpacedInGroupList, "W/N of CH 3"},
    };
    for (const std::uint16_t lacking : {std::uint16_t{0}, kPcProgrammingInformation}) {
        for (const auto& place : places) {
            SCOPED_TRACE(testing::Message() << place.place << ", the file lacking " << lacking);
            ASSERT_NO_FATAL_FAILURE(OpenFile(WriteMixedChannelsFileLacking(
                dir, lacking, {{0, 4}, {0, 4}}, [](RadioDataImage* image) {
                    SetChannelRxFrequency(image, kChannel, 155000000);
                    SetChannelTxFrequency(image, kChannel, 155000000);
                    WriteStoredField(kField_ChannelWn, image->bytes, 2, kChannel);
                })));
            const std::vector<std::uint8_t> opened = ImageAndTags();
            const std::size_t boxes = messageBoxes.Records().size();
            if (lacking != 0)
                messageBoxes.Answer(IDOK);

            place.space(*this);
            UserInput::ProcessEvents();
            ShowPage(false); // the channel grid shows the channel: nothing changes
            const std::vector<std::string> told = BoxesSince(boxes);
            EXPECT_EQ(ImageAndTags(), opened) << "word 0 of CH 3: "
                                              << int{Doc()->GetWorkingImage()->bytes[kWordZero]};
            EXPECT_FALSE(Doc()->IsModified());
            if (lacking != 0) {
                ASSERT_EQ(told.size(), 1u) << (told.empty() ? "no box" : told.front());
                EXPECT_NE(told.front().find(kNotKept + std::string(": ") + place.named + " (depends on Destination)\n"),
                          std::string::npos)
                    << told.front();
            } else {
                EXPECT_TRUE(told.empty()) << told.front();
            }
        }
    }
}

} // namespace
