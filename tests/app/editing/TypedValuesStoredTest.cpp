// What a user types is stored: every settings screen the program registers
// (every page of it), Channel Information and the main window in each
// arrangement of its panes (these two on a larger screen too), walked as a
// user who puts a new value into every field and leaves it one way
// (EditWalk.h), show when opened again what they showed before OK (the main
// window: once its panes are made anew from the document); a value put in
// shows as put (as the field's rule writes it) or is refused with a message;
// every way of leaving stores the same bytes as Tab; and typing back the
// text every field shows leaves the document, its tags and its modified
// flag as OK alone leaves them.
#include "editing/EditWalk.h"
#include "channels/rows/ChannelGridRepairs.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "groups/ZoneListColumns.h"
#include "groups/allocation/zone_allocation_grid.h"
#include "looking/DocumentWalkFixture.h"
#include "looking/LookWalk.h"
#include "platform/win/testing/OffscreenScreen.h"
#include "signalling/C2ToneSettingDlg.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Leave = EditWalk::Leave;

// The windows of one test case: the run is split so that its parts run
// beside each other, the registered screens in three parts in their order
// (in halves, the second took twice as long as the first).
enum class Windows { FirstScreens, MiddleScreens, LastScreens, ChannelInformationAndMainWindow };
constexpr std::size_t kScreenParts = 3;

struct EditingCase {
    DocumentCase document;
    unsigned donorSeed; // the random document whose texts are the new ones
    Windows windows;
    QSize screen = {}; // empty: the offscreen platform's own
};

std::string CaseName(const EditingCase& walk) {
    const char* const parts[] = {"FirstScreens", "MiddleScreens", "LastScreens",
                                 "ChannelInformationAndMainWindow"};
    std::string name = std::string(walk.document.what) + "_" + parts[static_cast<int>(walk.windows)];
    if (!walk.screen.isEmpty())
        name += "_" + std::to_string(walk.screen.width()) + "x" + std::to_string(walk.screen.height());
    return name;
}

void PrintTo(const EditingCase& walk, std::ostream* out) {
    *out << CaseName(walk);
}

// Every way of leaving a field, Tab first: the others store what it stores.
const Leave kWays[] = {Leave::Tab, Leave::Click, Leave::Enter, Leave::Popup, Leave::Ok};

// A window of the program and how it opens; none for the main window,
// which is there already and stores as the user goes.
struct Window {
    std::string name;
    std::function<void()> open;
    // The controls that choose which channel or group the window shows.
    std::set<EditWalk::Chooser> choosers;
};

std::string ScreenName(UINT command) {
    return "(" + std::to_string(command) + ")";
}

const char* const kFirstArrangement = "main window";
const char* const kZoneListArrangement = "main window, zone list";

// The controls that choose what the main window shows: the group, and the
// channel of the information page beside the group list (its List No.; in
// that arrangement the group list's rows choose it too: the first
// arrangement walks the group list). The group's kind chooses the panes of
// the middle row: the first arrangement walks it, the others keep theirs.
std::set<EditWalk::Chooser> MainWindowChoosers(const std::string& arrangement) {
    std::set<EditWalk::Chooser> choosers{{IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO},
                                         {IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO_SPIN},
                                         {IDD_CHANNEL_INFO_PAGE, IDC_CHANNEL_INFO_PAGE_LIST_NO}};
    if (arrangement != kFirstArrangement)
        choosers.insert({IDD_ZONE_INFO, IDC_ZONE_INFO_STATUS});
    if (arrangement == kZoneListArrangement)
        choosers.insert({IDD_ZONE_LIST, IDC_GRID});
    return choosers;
}

// The places whose rule puts back, without a word, a value it cannot take:
// a List No. of the group list, and of a group's members, names a channel
// in use (a new document has one, which its first group shows already).
struct SilentRule {
    std::string window; // the start of the window's name
    int control;
    int column;
};
const SilentRule kSilentRules[] = {
    {"main window", IDC_ZONE_LIST_GRID, kZoneListChannelColumn},
    {ScreenName(ID_CHANNEL_GROUP_ALLOCATION), IDC_GRID, AllocationColumn(0, AllocationPart::ListNo)},
};

bool RefusesSilently(const std::string& window, const EditWalk::Field& field) {
    for (const SilentRule& rule : kSilentRules)
        if (window.rfind(rule.window, 0) == 0 && field.control == rule.control && field.column == rule.column)
            return true;
    return false;
}

// The places that show blank over a stored value their list has no label
// for, and what OK stores for such a blank by the field's rule: the LTR
// universal ID list writes the ID as 1 and the LED mode as "------", and a
// row's colour shows "------" under a mode so written; a scan list's Pri
// Check Time, whose list no longer offers "Disable" once opened, stores its
// field's default "Disable". A grid cell's place names its column, any row
// ("*").
struct BlankRule {
    UINT window;
    const char* place;
    const char* decidedBy; // the place whose blank OK settles
    const char* stored;
};
const BlankRule kBlankRules[] = {
    {ID_LTR_UNIVERSAL_ID_LIST, "|1013 *,2", "|1013 *,2", "1"},
    {ID_LTR_UNIVERSAL_ID_LIST, "|1013 *,5", "|1013 *,5", "------"},
    {ID_LTR_UNIVERSAL_ID_LIST, "|1013 *,6", "|1013 *,5", "------"},
    {ID_CHANNEL_SCAN_SETTING, "|0/2102", "|0/2102", "Disable"},
    {ID_CHANNEL_SCAN_SETTING, " page 2|0/2101", " page 2|0/2101", "Disable"},
};

// The place with a cell's row made "*"; the row is kept in row.
std::string RowPattern(const std::string& place, std::string* row) {
    const std::size_t space = place.rfind(' ');
    const std::size_t comma = place.rfind(',');
    if (space == std::string::npos || comma == std::string::npos || comma < space)
        return place;
    *row = place.substr(space + 1, comma - space - 1);
    return place.substr(0, space + 1) + "*" + place.substr(comma);
}

const BlankRule* BlankRuleOf(const std::string& window, const std::string& place, std::string* row) {
    const std::string pattern = RowPattern(place, row);
    for (const BlankRule& rule : kBlankRules)
        if (window == "(" + std::to_string(rule.window) + ")" && pattern == rule.place)
            return &rule;
    return nullptr;
}

// The place shows what OK stored for a blank that the window showed before OK.
bool SettledByOk(const std::string& window, const std::string& place, const ShownTexts& beforeOk,
                 const std::string& again) {
    std::string row;
    const BlankRule* rule = BlankRuleOf(window, place, &row);
    if (rule == nullptr || again != rule->stored)
        return false;
    std::string decidedBy = rule->decidedBy;
    if (const std::size_t star = decidedBy.find('*'); star != std::string::npos)
        decidedBy.replace(star, 1, row);
    const auto blank = beforeOk.find(decidedBy);
    return blank != beforeOk.end() && blank->second.empty();
}

// The field shows blank what, left blank, OK stores as put.
bool BlankStoresPut(const std::string& window, const std::string& place, const EditWalk::Field& field) {
    std::string row;
    const BlankRule* rule = BlankRuleOf(window, place, &row);
    return rule != nullptr && std::string(rule->place) == rule->decidedBy && field.left.empty() &&
           field.put == rule->stored;
}

// The screens that show one of several lists, chosen in a field.
const std::map<UINT, std::set<EditWalk::Chooser>> kScreenChoosers{
    {ID_DIGITAL_CONTACT_LIST, {{0, IDC_RX_GROUP_LIST_VIEW_GROUP_LIST_NO}}},
};

// The grids whose rows of another kind lie below their first data rows:
// the walk gives values to the first of those too (a group's members).
const std::map<UINT, std::set<int>> kRowsToo{
    {ID_CHANNEL_GROUP_ALLOCATION, {kAllocationFirstMemberRow, kAllocationFirstMemberRow + 1}},
};

// Tones a decode list tells apart: OK refuses tones whose decode bands
// (up to 4% either side) overlap, as another document's tones cut to the
// highest tone do. Each of these lies 15% above the one before.
ShownTexts TwoToneFrequencies(const ShownTexts&) {
    ShownTexts texts;
    double hertz = 300.0;
    for (int tone = 0; tone < C2ToneSettingDlg::kToneCount; ++tone, hertz *= 1.15) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", hertz);
        texts["|" + std::to_string(C2ToneSettingDlg::kFirstTone + tone)] = text;
    }
    return texts;
}

// An erased universal ID record shows a blank ID, and an ID typed as the
// 1 that OK stores for it leaves the record erased: its IDs get others.
ShownTexts UniversalIds(const ShownTexts&) {
    return {{"|1013 2,2", "2"}, {"|1013 3,2", "3"}};
}

// An RX group member is the number of a group contact (TX ID Type Group
// with a Call ID) that the group does not hold yet; the member cell blanks
// any other number without a word. The second member row names the first
// such contact below the two contact rows the walk changes, else contact 2,
// which the walk makes a group contact on a list of blank types.
ShownTexts GroupContactMember(const ShownTexts& own) {
    const std::string contacts = "|0/59648/59648/59648/1013 ";
    std::string member = "2";
    for (int row = 3; own.count(contacts + std::to_string(row) + ",0") != 0 && member == "2"; ++row)
        if (own.at(contacts + std::to_string(row) + ",2") == "Group" &&
            !own.at(contacts + std::to_string(row) + ",3").empty())
            member = std::to_string(row);
    return {{"|0/59648/59648/59649/1014 2,1", member}};
}

// The Sub Audio fields of the channel information page beside the group
// list, which the donor's main window does not show: a text a little
// changed is no tone, so they take a tone and a DCS code other than channel
// 1's (GiveChannel1Tones).
ShownTexts SubAudioTexts(const ShownTexts& own) {
    const std::pair<int, const char*> kTexts[] = {{IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_DEC, "C88.5"},
                                                  {IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_ENC, "D754N"}};
    ShownTexts texts;
    for (const auto& [place, shown] : own)
        for (const auto& [control, text] : kTexts)
            if (place.ends_with("/" + std::to_string(control)))
                texts[place] = text;
    return texts;
}

// New texts for the windows whose rules refuse the texts of another
// document, by the window's name, from what the window shows.
const std::map<std::string, ShownTexts (*)(const ShownTexts&)> kBetterTexts{
    {ScreenName(ID_SIGNALING_2_TONE_SETTING), TwoToneFrequencies},
    {ScreenName(ID_LTR_UNIVERSAL_ID_LIST), UniversalIds},
    {ScreenName(ID_DIGITAL_CONTACT_LIST), GroupContactMember},
    {kZoneListArrangement, SubAudioTexts},
};

// Channel 1 digital, with a tone to decode and a DCS code to send kept for
// analog use: the walk makes it analog (the next Dig/Ana item), and then
// comes to Sub Audio fields whose Enter and double click open their popup.
// The record is put right as the program's own change of kind leaves it.
void GiveChannel1Tones(RadioDataImage* image) {
    constexpr std::uint32_t kTone = 1, kTone67Hz = 670, kDcs = 2, kDcs023 = 023;
    SetChannelDigAna(image, 0, 0);
    SetChannelDigAnaBit1(image, 0, 0);
    SetChannelSubAudioDecType(image, 0, kTone);
    SetChannelSubAudioDec(image, 0, kTone67Hz);
    SetChannelSubAudioEncType(image, 0, kDcs);
    SetChannelSubAudioEnc(image, 0, kDcs023);
    RepairChannelRecord(image, 0);
}

// What one way's walk over one window counted.
struct Tally {
    int put = 0;
    int held = 0;
    int refused = 0;
    int popups = 0;
};

// The screen is chosen before the application starts (OffscreenScreen).
class TypedValuesStoredTest : protected OffscreenScreen,
                              public DocumentWalkFixture,
                              public ::testing::WithParamInterface<EditingCase> {
protected:
    TypedValuesStoredTest() : OffscreenScreen(GetParam().screen) {}

    // Whatever a value causes is declined: the value counts as refused.
    void SetUp() override {
        DocumentWalkFixture::SetUp();
        messageBoxes.DeclineOthers();
    }

    // What the window shows, opened and cancelled.
    ShownTexts ShownIn(const Window& window) {
        ShownTexts texts;
        Open(window, [&](QWidget* widget, CDialog* dialog) {
            texts = EditWalk::Shown(widget);
            if (dialog != nullptr)
                dialog->EndDialog(IDCANCEL);
        });
        return texts;
    }

    // The texts the window shows on the donor document.
    ShownTexts DonorTexts(const Window& window) {
        const DocumentState start = State();
        TakeRandomDocument(GetParam().donorSeed);
        const ShownTexts texts = ShownIn(window);
        Restore(start);
        return WithBetterTexts(window, texts);
    }

    ShownTexts WithBetterTexts(const Window& window, ShownTexts texts) {
        if (const auto better = kBetterTexts.find(window.name); better != kBetterTexts.end())
            for (const auto& [place, text] : better->second(ShownIn(window)))
                texts[place] = text;
        return texts;
    }

    // Opens the window and works it; a dialog still open is then closed
    // with OK.
    void Open(const Window& window, const std::function<void(QWidget*, CDialog*)>& work) {
        if (!window.open) {
            work(frame->GetWidget(), nullptr);
            return;
        }
        modal.ExpectAny([&](CDialog& dialog) {
            UserInput::ProcessEvents();
            work(dialog.GetWidget(), &dialog);
            if (!dialog.HasEnded())
                LookWalk::PressOk(dialog);
        });
        window.open();
        UserInput::ProcessEvents();
    }

    // The walk over the window until every field it reaches has its value,
    // and once more to see what the last opening stored. The main window's
    // panes are made anew from the document in between, where they keep
    // where they were scrolled to and the grids' current cells: each
    // opening is shown as the first was, as a dialog opens, so that what
    // the walk reaches does not depend on how the fields were left.
    DocumentState Walk(const Window& window, EditWalk& walk, const EditWalk::Views& views) {
        bool reached = true;
        while (reached) {
            if (!window.open)
                EditWalk::ShowAsIn(frame->GetWidget(), views);
            Open(window, [&](QWidget* widget, CDialog* dialog) { reached = walk.Work(widget, dialog); });
            if (!window.open) {
                g_MainView->UpdateAllPanes();
                UserInput::ProcessEvents();
            }
        }
        return State();
    }

    // The main window's walks begin as after an Upload: its grids at their
    // first cells (the channel information page beside the group list shows
    // the list's first member).
    EditWalk::Views StartMainWindow() {
        g_MainView->GoToFirstCells();
        UserInput::ProcessEvents();
        return EditWalk::ViewsOf(frame->GetWidget());
    }

    void EditWindow(const Window& window, const ShownTexts& donor) {
        const DocumentState start = State();
        Open(window, [](QWidget*, CDialog*) {});
        const DocumentState alone = State();
        Restore(start);
        const EditWalk::Views views = window.open ? EditWalk::Views() : StartMainWindow();
        std::unique_ptr<EditWalk> tab;
        DocumentState tabState;
        for (const Leave way : kWays) {
            if (way == Leave::Ok && !window.open)
                continue;
            auto walk = std::make_unique<EditWalk>(modal, messageBoxes, way, EditWalk::Value::New);
            walk->TakeTextsFrom(donor);
            walk->PassOver(window.choosers);
            if (tab != nullptr)
                walk->PutAsIn(*tab);
            for (const auto& [command, rows] : kRowsToo)
                if (window.name == ScreenName(command))
                    walk->WalkRowsToo(rows);
            const DocumentState state = Walk(window, *walk, views);
            Restore(start);
            Check(window.name, *walk, tab.get());
            if (tab != nullptr && !OkRefused(*tab) && !OkRefused(*walk))
                Note(window.name + ", " + NameOf(way) + ": stored other than Tab: ",
                     Differences(tabState, state));
            if (way == Leave::Tab) {
                tab = std::move(walk);
                tabState = state;
            }
            EditWalk typedBack(modal, messageBoxes, way, EditWalk::Value::Shown);
            typedBack.PassOver(window.choosers);
            Note(window.name + ", " + NameOf(way) + ": the shown texts typed back: ",
                 Differences(window.open ? alone : start, Walk(window, typedBack, views)));
            Restore(start);
        }
    }

    // The findings of one way's walk over one window, and its tally.
    void Check(const std::string& name, const EditWalk& walk, const EditWalk* tab) {
        const std::string where = name + ", " + NameOf(walk.Way()) + ": ";
        const std::vector<EditWalk::Opening>& openings = walk.Openings();
        for (std::size_t k = 0; k + 1 < openings.size(); ++k)
            for (const auto& [place, text] : openings[k].okRefusedBy.empty() ? openings[k].atEnd : ShownTexts())
                if (const auto again = openings[k + 1].atStart.find(place);
                    again != openings[k + 1].atStart.end() && again->second != text &&
                    !SettledByOk(name, place, openings[k].atEnd, again->second))
                    findings += "\n  " + where + place + " shows \"" + text + "\" before OK, \"" + again->second +
                                "\" opened again";
        Tally tally;
        for (const auto& [place, field] : walk.Fields()) {
            ++tally.put;
            tally.refused += field.refused ? 1 : 0;
            tally.popups += field.popup ? 1 : 0;
            subAudioPopups += name == kZoneListArrangement && field.popup &&
                              (field.control == IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_DEC ||
                               field.control == IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_ENC);
            std::string expected = field.left;
            // A cell Tab left in its editor holds the typed text until its
            // edit ends; what its rule made of it shows once the edit ended.
            // The editor may show the text in another form than its cell (a
            // group ID's digits after its E, a text cut to the editor's
            // length): what Tab stored, as the cell showed it when the
            // window opened again, counts too.
            if (field.ended && tab != nullptr && tab->Fields().count(place) != 0) {
                const EditWalk::Field& byTab = tab->Fields().at(place);
                expected = byTab.editing && field.stored == byTab.stored ? field.stored
                                                                         : byTab.settled.value_or(byTab.left);
            } else if (field.ended) {
                // A place Tab did not reach: a tag's rule writes the value
                // as the radio shows it.
                expected = EditWalk::TagShowsAs(field.put, field.stored) ? field.stored : field.put;
            }
            tally.held += field.stored == expected && field.stored != field.before ? 1 : 0;
            if (!field.ended && !field.refused && field.put != field.before && field.left == field.before &&
                !RefusesSilently(name, field) && !BlankStoresPut(name, place, field))
                findings += "\n  " + where + place + ": \"" + field.put + "\" put in, \"" + field.left +
                            "\" shown again";
            if (field.ended && !field.refused && field.stored != expected)
                findings += "\n  " + where + place + ": \"" + field.put + "\" left by ending the window stored \"" +
                            field.stored + "\" where Tab stored \"" + expected + "\"";
        }
        std::printf("%-28s %-6s put %4d held %4d refused %3d popups %3d%s\n", name.c_str(), NameOf(walk.Way()),
                    tally.put, tally.held, tally.refused, tally.popups, OkRefused(walk) ? " (OK refused)" : "");
        valuesPut += tally.put;
    }

    static bool OkRefused(const EditWalk& walk) {
        for (const EditWalk::Opening& opening : walk.Openings())
            if (!opening.okRefusedBy.empty())
                return true;
        return false;
    }

    void Note(const std::string& where, const std::string& difference) {
        if (!difference.empty())
            findings += "\n  " + where + difference;
    }

    // HS_WALK_ONLY="32837 32849" walks only those screens, to look into one
    // finding without waiting for the whole walk.
    static bool Chosen(UINT command) {
        const char* only = std::getenv("HS_WALK_ONLY");
        return only == nullptr || std::string(only).find(std::to_string(command)) != std::string::npos;
    }

    std::vector<Window> WindowsOfCase() {
        std::vector<Window> windows;
        const std::vector<UINT> commands = RegisteredScreenCommands();
        const ::Windows part = GetParam().windows;
        const auto index = static_cast<std::size_t>(part);
        const auto inPart = [&](std::size_t i) {
            return part != Windows::ChannelInformationAndMainWindow &&
                   i >= index * commands.size() / kScreenParts &&
                   i < (index + 1) * commands.size() / kScreenParts;
        };
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (inPart(i) && Chosen(commands[i]))
                windows.push_back({ScreenName(commands[i]),
                                   [this, command = commands[i]] { RunSettingsCommand(command, *Doc(), frame); },
                                   kScreenChoosers.count(commands[i]) != 0 ? kScreenChoosers.at(commands[i])
                                                                            : std::set<EditWalk::Chooser>()});
        if (part == Windows::ChannelInformationAndMainWindow)
            windows.push_back(
                {"Channel Information", [this] { OpenChannelInformation(); }, {{0, IDC_CHANNEL_INFO_PAGE_LIST_NO}}});
        return windows;
    }

    std::string findings;
    int valuesPut = 0;
    int subAudioPopups = 0;
};

TEST_P(TypedValuesStoredTest, EveryWindowStoresWhatIsTypedHoweverTheFieldIsLeft) {
    ASSERT_EQ(Mismatch(), "");
    StartWith(GetParam().document);
    for (const Window& window : WindowsOfCase())
        EditWindow(window, DonorTexts(window));
    if (GetParam().windows == Windows::ChannelInformationAndMainWindow) {
        // The main window's channel 1 has tones (the settings screens and
        // Channel Information walk the document as it is).
        GiveChannel1Tones(Doc()->GetWorkingImage());
        g_MainView->UpdateAllPanes();
        const ShownTexts donor = DonorTexts({kFirstArrangement, nullptr, {}});
        ForEachArrangement([&](const std::string& arrangement) {
            const Window window{arrangement, nullptr, MainWindowChoosers(arrangement)};
            EditWindow(window, WithBetterTexts(window, donor));
        });
    }
    if (std::getenv("HS_WALK_ONLY") == nullptr) {
        EXPECT_GE(valuesPut, 100) << "the walk reached the fields of every window";
    }
    // A screen larger than the platform's own shows the Sub Audio fields of
    // the page beside the group list, whose Enter and double click open a popup.
    if (GetParam().windows == Windows::ChannelInformationAndMainWindow && !GetParam().screen.isEmpty()) {
        EXPECT_GT(subAudioPopups, 0) << "the Sub Audio popups of the page beside the group list opened";
    }
    EXPECT_TRUE(findings.empty()) << "what the windows stored of what was typed:" << findings;
}

constexpr DocumentCase kNewWithChannel1{"NewWithChannel1", "default_kpr480ua.h730", true, 0};
constexpr DocumentCase kRandomVhf{"RandomVHF_Display3", "default_kpr480v.h730", false, 17};

// The settings screens keep their size on every screen; the main window
// and Channel Information grow with it and then show more fields (the
// channel grid more columns, the page beside the group list its Sub Audio
// fields): each document walks those on a larger screen too, one of its
// own. QT_QPA_PLATFORM=offscreen:configfile=<file> runs the cases of the
// platform's own screen on the screens the file names.
constexpr QSize kWideScreen{1400, 900};
constexpr QSize kFullHdScreen{1920, 1080};

INSTANTIATE_TEST_SUITE_P(
    Documents, TypedValuesStoredTest,
    ::testing::Values(EditingCase{kNewWithChannel1, 15, Windows::FirstScreens},
                      EditingCase{kNewWithChannel1, 15, Windows::MiddleScreens},
                      EditingCase{kNewWithChannel1, 15, Windows::LastScreens},
                      EditingCase{kNewWithChannel1, 15, Windows::ChannelInformationAndMainWindow},
                      EditingCase{kNewWithChannel1, 15, Windows::ChannelInformationAndMainWindow, kWideScreen},
                      EditingCase{kRandomVhf, 14, Windows::FirstScreens},
                      EditingCase{kRandomVhf, 14, Windows::MiddleScreens},
                      EditingCase{kRandomVhf, 14, Windows::LastScreens},
                      EditingCase{kRandomVhf, 14, Windows::ChannelInformationAndMainWindow},
                      EditingCase{kRandomVhf, 14, Windows::ChannelInformationAndMainWindow, kFullHdScreen}),
    [](const auto& info) { return CaseName(info.param); });

} // namespace
