// The search setting dialog run modally on an image copy as the main frame
// runs it: which rows are live and shown, the Digital Search switch, values
// without a label, the grid's list editor, Copy and Paste, the keys, the
// print and a picture.
#include "groups/search/CSearchSettingDlg.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

#include "support/TempDir.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Cells are addressed by the dialog's own column constants. The two columns are filled from
// different option lists, so a label that suits one need not suit the other.
constexpr long kRssi = CSearchSettingDlg::kRssiColumn;
constexpr long kResearch = CSearchSettingDlg::kResearchTimeColumn;

// Groups count from 0 here while the grid labels them from 1, so RowOf(0) is the first row below
// the fixed ones and reads "No.1", and RowOf(31) reads "No.32".
long RowOf(int group) {
    return CSearchSettingDlg::kFixedRows + group;
}

// Each test sets values in the image, lets Run play the user on the modal dialog and then reads
// the image back, so both what is shown and what is stored are checked.
class SearchSettingDlgTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        // The dialog writes its grid widths to the profile on closing, so the profile is pointed
        // into the test's own folder before a dialog can run.
        SetProfilePath(temp.File("hs730.xml"));
        ResetRadioImage(image);
        // Every row starts as a shown group with RSSI " 5" and research time "1.0 sec", the label
        // of stored 10. A test then changes only the groups it is about, and the expected texts
        // rest on these defaults.
        for (int group = 0; group < CSearchSettingDlg::kGridRows; ++group) {
            SetKind(group, 1);
            SetRssi(group, 5);
            SetResearch(group, 10);
        }
        // With 32 the whole grid is live; tests about the count lower it afterwards.
        SetGroupCount(32);
    }
    void TearDown() override {
        // The profile path outlives the fixture object, so it is reset here while the base class
        // still has its own teardown to do.
        SetProfilePath("");
        WindowTest::TearDown();
    }

    // The count goes straight into the image field, which lets a test store counts the dialog has
    // to correct, such as 0 or 255.
    void SetGroupCount(std::uint32_t count) {
        WriteStoredField(kField_RadioInfoMaxGroup, image->bytes, count);
    }
    // Kind 0 is a conventional group, whose row is hidden; 6 is what the Digital Search switch
    // stores for group 1.
    void SetKind(int group, std::uint32_t kind) { Write(kField_ZoneStatus, group, kind); }
    void SetRssi(int group, std::uint32_t value) { Write(kField_ScanListRssiThreshold, group, value); }
    // The unit is a tenth of a second: 10 shows as "1.0 sec" and 25 as "2.5 sec".
    void SetResearch(int group, std::uint32_t value) { Write(kField_ScanListResearchTime, group, value); }
    void Write(const DirectField& field, int group, std::uint32_t value) {
        // The group number is the index of the field's element, so it starts at 0 like the
        // argument of RowOf.
        WriteStoredField(field, image->bytes, value, static_cast<std::uint32_t>(group));
    }
    std::uint32_t Read(const DirectField& field, int group) {
        return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(group));
    }

    // Runs the dialog on the image; the handler acts as the user and ends it.
    INT_PTR Run(const std::function<void(CSearchSettingDlg&)>& user) {
        // The handler is registered before DoModal because DoModal returns only once the dialog
        // has ended. The lambda ignores the CDialog it is handed and passes the derived object on,
        // so the handler can reach the grid and the combo. A handler has to end the dialog, by a
        // button or by Escape.
        CSearchSettingDlg dialog(image);
        modal.Expect(CSearchSettingDlg::IDD, [&](CDialog&) { user(dialog); });
        return dialog.DoModal();
    }
    static void Press(CSearchSettingDlg& dialog, int button) { UserInput::Click(dialog.GetDlgItem(button)); }
    static std::string Cell(CSearchSettingDlg& dialog, long row, long column) {
        return dialog.Grid()->GetTextMatrix(row, column);
    }
    // A hidden row keeps its index, so RowOf stays right for the rows below it: with group 1
    // hidden, group 2 is still found at RowOf(1).
    static bool Hidden(CSearchSettingDlg& dialog, long row) {
        return dialog.Grid()->GetProperty(171, {GridVariant(row)}).ToBool();
    }
    // The grid focused with the cell current, as a click leaves it.
    static void GoTo(CSearchSettingDlg& dialog, long row, long column) {
        // Keys are sent without naming a window and go to the one with the focus, so the grid
        // takes the focus before its cell is set.
        UserInput::Focus(dialog.Grid());
        dialog.Grid()->SetRow(row);
        dialog.Grid()->SetCol(column);
    }
    // Steps the cell's list to the label as a user does by keyboard: Enter
    // opens the list on the cell, an arrow key takes the next label.
    static void Choose(CSearchSettingDlg& dialog, long row, long column, const std::string& label) {
        GoTo(dialog, row, column);
        const OptionItem* options = dialog.ColumnOptions(column);
        // A label the column does not offer stops the helper here. ASSERT leaves only this
        // function, so the calling test runs on with the cell unchanged.
        const int target = FindOptionRowByLabel(options, label);
        ASSERT_GE(target, 0) << label;
        // One round moves one label, so going from " 5" to " 9" takes four rounds. The longest
        // list has 255 labels; 300 rounds are enough for it and end the loop when the cell stops
        // following the keys.
        for (int guard = 0; Cell(dialog, row, column) != label && guard < 300; ++guard) {
            UserInput::Key(Qt::Key_Return);
            ASSERT_NE(dialog.Grid()->GetEditWindow(), nullptr) << "no list on " << row << "," << column;
            // The place in the list is looked up again from the cell's text in each round, which
            // gives the direction: "2.5 sec" lies below "1.0 sec", so the key is Down.
            const int at = FindOptionRowByLabel(options, Cell(dialog, row, column));
            UserInput::Key(at < target ? Qt::Key_Down : Qt::Key_Up);
        }
        // Reports the case where the guard ran out before the label was reached.
        EXPECT_EQ(Cell(dialog, row, column), label);
    }
    // The text lands at the current cell, so callers use GoTo first. Ctrl+V reads the clipboard,
    // which therefore has to be filled before the key is sent.
    static void PasteText(CSearchSettingDlg& dialog, const std::string& text) {
        CopyTextToClipboard(&dialog, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }

    TempDir temp;
    RadioImageHolder holder;
    // Members are initialised in the order they are declared, so holder must stay above image,
    // whose initialiser calls it. The holder has to outlive each use of the pointer.
    RadioDataImage* image = holder.Image();
};

TEST_F(SearchSettingDlgTest, OnlyTheRowsOfTheGroupCountAreFilledEditableAndStored) {
    SetGroupCount(4);
    // Group 5 gets 3 and not the default 5, so that a default or blank written back over it would
    // be noticed at the end.
    SetRssi(4, 3);
    const INT_PTR result = Run([&](CSearchSettingDlg& dialog) {
        EXPECT_EQ(dialog.GroupCount(), 4);
        EXPECT_EQ(Cell(dialog, RowOf(0), 0), "No.1");
        EXPECT_EQ(Cell(dialog, RowOf(31), 0), "No.32");
        // The labels carry a leading space, and cells, lists and pasted text are compared with it.
        EXPECT_EQ(Cell(dialog, RowOf(3), kRssi), " 5");
        EXPECT_EQ(Cell(dialog, RowOf(3), kResearch), "1.0 sec");
        EXPECT_EQ(Cell(dialog, RowOf(4), kRssi), "") << "group 5 is beyond the count";
        EXPECT_TRUE(dialog.IsEditableCell(RowOf(3), kRssi));
        EXPECT_FALSE(dialog.IsEditableCell(RowOf(4), kRssi));
        EXPECT_FALSE(dialog.IsEditableCell(RowOf(0), 0)) << "the row number never changes";
        Choose(dialog, RowOf(1), kRssi, " 9");
        GoTo(dialog, RowOf(4), kRssi);
        // On a live cell the same key opens the list, as Choose relies on, so the null edit window
        // that follows means the cell refused it.
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(dialog.Grid()->GetEditWindow(), nullptr) << "no editor beyond the count";
        // Paste does not go through the edit window, so the count has to be respected on this path
        // as well.
        PasteText(dialog, " 8");
        EXPECT_EQ(Cell(dialog, RowOf(4), kRssi), "");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Read(kField_ScanListRssiThreshold, 1), 9u);
    EXPECT_EQ(Read(kField_ScanListRssiThreshold, 4), 3u) << "group 5 is never stored";
}

// A count outside 1 to 32 is not moved to the nearest limit: 0 gives 32 rows, not 1. The last row
// is checked because it would be the first to go missing.
TEST_F(SearchSettingDlgTest, AGroupCountOutsideOneToThirtyTwoGivesThirtyTwoLiveRows) {
    for (std::uint32_t count : {0u, 45u, 255u}) {
        SetGroupCount(count);
        Run([&](CSearchSettingDlg& dialog) {
            EXPECT_EQ(dialog.GroupCount(), 32) << count;
            EXPECT_EQ(Cell(dialog, RowOf(31), kRssi), " 5") << count;
            EXPECT_TRUE(dialog.IsEditableCell(RowOf(31), kResearch)) << count;
            Press(dialog, CSearchSettingDlg::kCancelButton);
        });
    }
}

TEST_F(SearchSettingDlgTest, DigitalSearchWritesGroupOnesKindAtOnceAndShowsOrHidesItsRow) {
    SetKind(0, 0);
    // Group 3 is conventional too. Its row must stay hidden while the switch works on group 1.
    SetKind(2, 0);
    Run([&](CSearchSettingDlg& dialog) {
        EXPECT_TRUE(Hidden(dialog, RowOf(0))) << "a conventional group";
        EXPECT_FALSE(Hidden(dialog, RowOf(1)));
        EXPECT_TRUE(Hidden(dialog, RowOf(2)));
        EXPECT_EQ(GetComboSelText(dialog.DigitalSearchCombo()), "Disable");
        UserInput::ChooseComboItem(dialog.DigitalSearchCombo(), 1);
        // The raw byte is read instead of the field, which also pins down where the kind of group
        // 1 is stored. Combo row 1 writes 6 there and row 0 writes 0.
        EXPECT_EQ(image->bytes[122049], 6) << "stored at once, before OK";
        EXPECT_FALSE(Hidden(dialog, RowOf(0)));
        EXPECT_TRUE(Hidden(dialog, RowOf(2))) << "only group 01 switches";
        UserInput::ChooseComboItem(dialog.DigitalSearchCombo(), 0);
        EXPECT_EQ(image->bytes[122049], 0);
        EXPECT_TRUE(Hidden(dialog, RowOf(0)));
        Press(dialog, IDOK);
    });
    EXPECT_EQ(image->bytes[122049], 0);
}

// Kinds 4 and 9 match neither choice of the switch, so nothing is selected. OK must not turn that
// empty selection into a stored kind, and the row is shown because only kind 0 hides it.
TEST_F(SearchSettingDlgTest, AnotherKindOfGroupOneLeavesTheSwitchEmptyAndUnchangedByOk) {
    for (std::uint32_t kind : {4u, 9u}) {
        SetKind(0, kind);
        Run([&](CSearchSettingDlg& dialog) {
            EXPECT_EQ(dialog.DigitalSearchCombo()->GetCurSel(), -1) << kind;
            EXPECT_FALSE(Hidden(dialog, RowOf(0))) << kind;
            Press(dialog, IDOK);
        });
        EXPECT_EQ(Read(kField_ZoneStatus, 0), kind);
    }
}

// RSSI labels run from 0 to 20 and research times from 1 to 255, so 21, 255 and 0 have none. OK
// has to pass over such blank cells, or it would destroy the stored values.
TEST_F(SearchSettingDlgTest, StoredValuesWithoutALabelShowEmptyAndKeepTheirBytes) {
    SetRssi(0, 21);
    SetRssi(1, 255);
    SetResearch(2, 0);
    Run([&](CSearchSettingDlg& dialog) {
        EXPECT_EQ(Cell(dialog, RowOf(0), kRssi), "");
        EXPECT_EQ(Cell(dialog, RowOf(1), kRssi), "");
        EXPECT_EQ(Cell(dialog, RowOf(2), kResearch), "");
        // Blankness belongs to the cell and not to the row: group 1 shows no RSSI but still shows
        // its research time.
        EXPECT_EQ(Cell(dialog, RowOf(0), kResearch), "1.0 sec");
        Choose(dialog, RowOf(3), kResearch, "2.5 sec");
        EXPECT_EQ(Cell(dialog, RowOf(3), kResearch), "2.5 sec");
        // Grid edits wait for OK, in contrast to the Digital Search switch, which stores at once.
        // Stored 10 becomes 25 only after the button.
        EXPECT_EQ(Read(kField_ScanListResearchTime, 3), 10u) << "nothing stored before OK";
        Press(dialog, IDOK);
    });
    EXPECT_EQ(Read(kField_ScanListRssiThreshold, 0), 21u);
    EXPECT_EQ(Read(kField_ScanListRssiThreshold, 1), 255u);
    EXPECT_EQ(Read(kField_ScanListResearchTime, 2), 0u);
    EXPECT_EQ(Read(kField_ScanListResearchTime, 3), 25u);
}

TEST_F(SearchSettingDlgTest, TheColumnsOfferEveryValue) {
    Run([&](CSearchSettingDlg& dialog) {
        const OptionItem* rssi = dialog.ColumnOptions(kRssi);
        const OptionItem* research = dialog.ColumnOptions(kResearch);
        // Values 0 to 20 make 21 rows.
        EXPECT_EQ(OptionRowCount(rssi), 21);
        EXPECT_EQ(GetOptionLabel(rssi, 0), " 0");
        EXPECT_EQ(GetOptionLabel(rssi, 20), " 20");
        EXPECT_EQ(OptionRowCount(research), 255);
        // The label is looked up by stored value and not by list row. This list starts at value 1,
        // so its 255 rows run from "0.1 sec" for 1 to "25.5 sec" for 255.
        EXPECT_EQ(GetOptionLabel(research, 1), "0.1 sec");
        EXPECT_EQ(GetOptionLabel(research, 255), "25.5 sec");
        // The row-number column has no list, in keeping with its cells not being editable.
        EXPECT_EQ(dialog.ColumnOptions(0), nullptr);
        Press(dialog, CSearchSettingDlg::kCancelButton);
    });
}

// The current column decides how text is read. In a value column the whole text must equal one of
// that column's labels. In column 0 a line must split at its tabs into exactly three fields, where
// the first changes nothing and an empty one leaves its cell as it was.
TEST_F(SearchSettingDlgTest, PasteTakesOnlyLabelsAndWholeRowsOfThreeFields) {
    struct Case {
        const char* what;
        long column;
        const char* text;
        const char* rssi;
        const char* research;
    };
    const Case cases[] = {
        {"an RSSI label", kRssi, " 7", " 7", "1.0 sec"},
        {"a number that is no label", kRssi, "7", " 5", "1.0 sec"},
        {"a research time label in the RSSI column", kRssi, "2.5 sec", " 5", "1.0 sec"},
        {"a row of three fields", 0, "No.9\t 7\t2.5 sec", " 7", "2.5 sec"},
        {"a row whose last cell was empty", 0, "No.9\t 7\t", " 7", "1.0 sec"},
        {"a row of two fields", 0, " 7\t2.5 sec", " 5", "1.0 sec"},
        {"a row of four fields", 0, "No.9\t 7\t2.5 sec\tx", " 5", "1.0 sec"},
    };
    for (const Case& c : cases) {
        // Each case gets a new dialog and ends by Cancel, so a pasted value never reaches the
        // image and the next case again starts from " 5" and "1.0 sec".
        Run([&](CSearchSettingDlg& dialog) {
            GoTo(dialog, RowOf(1), c.column);
            PasteText(dialog, c.text);
            EXPECT_EQ(Cell(dialog, RowOf(1), kRssi), c.rssi) << c.what;
            EXPECT_EQ(Cell(dialog, RowOf(1), kResearch), c.research) << c.what;
            // The pasted rows say "No.9", yet the row keeps its own number.
            EXPECT_EQ(Cell(dialog, RowOf(1), 0), "No.2") << c.what;
            Press(dialog, CSearchSettingDlg::kCancelButton);
        });
    }
}

TEST_F(SearchSettingDlgTest, RowsCopiedAtTheRowNumbersPasteDownFromTheCurrentRow) {
    SetRssi(0, 1);
    SetRssi(1, 2);
    Run([&](CSearchSettingDlg& dialog) {
        GoTo(dialog, RowOf(0), 0);
        // The selection is set after GoTo, since moving the current cell afterwards would replace
        // it. It covers column 0 only, yet whole rows are copied.
        dialog.Grid()->InvokeMethod(146, {GridVariant(RowOf(0)), GridVariant(0L), GridVariant(RowOf(1)),
                                          GridVariant(0L)}); // rows of groups 1 and 2 selected
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        // Fields are joined by tabs and rows by a newline, with none after the last row, so the
        // text can be pasted back as it is.
        EXPECT_EQ(PasteTextFromClipboard(&dialog), "No.1\t 1\t1.0 sec\nNo.2\t 2\t1.0 sec");

        GoTo(dialog, RowOf(30), 0);
        // Four lines are pasted at group 31. The first fills that row although it says "No.1", the
        // empty line passes over group 32, and the last two would fall below the grid and are
        // dropped.
        PasteText(dialog, "No.1\t 1\t0.5 sec\n\nNo.3\t 3\t0.3 sec\nNo.4\t 4\t0.4 sec");
        EXPECT_EQ(Cell(dialog, RowOf(30), kResearch), "0.5 sec");
        EXPECT_EQ(Cell(dialog, RowOf(31), kRssi), " 5") << "an empty line leaves its row";
        GoTo(dialog, RowOf(5), kResearch);
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(PasteTextFromClipboard(&dialog), "1.0 sec") << "one cell away from the row numbers";
        Press(dialog, IDOK);
    });
    // "0.5 sec" is stored as 5 tenths.
    EXPECT_EQ(Read(kField_ScanListRssiThreshold, 30), 1u);
    EXPECT_EQ(Read(kField_ScanListResearchTime, 30), 5u);
}

// The current column decides both the menu and what its Copy takes: the whole row at the row
// numbers, the single cell elsewhere.
TEST_F(SearchSettingDlgTest, TheContextMenuOffersRowCommandsAtTheRowNumbersAndCellCommandsElsewhere) {
    struct Case {
        long column;
        std::vector<std::string> items;
        const char* copied;
    };
    const Case cases[] = {
        {0, {"Row Cop&y\tCtrl+Y", "Row Pas&te\tCtrl+V"}, "No.3\t 5\t1.0 sec"},
        {kResearch, {"&Copy\tCtrl+C", "&Paste\tCtrl+V"}, "1.0 sec"},
    };
    for (const Case& c : cases) {
        Run([&](CSearchSettingDlg& dialog) {
            GoTo(dialog, RowOf(2), c.column);
            // The choice is set up first because the menu opens and is answered inside the
            // SendMessage below.
            popupMenus.Choose(ID_EDIT_COPY);
            // Coordinates of -1, -1 are how Windows reports a context menu asked for by keyboard,
            // so there is no mouse position and the current cell has to decide.
            dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dialog.Grid()->GetSafeHwnd()),
                               MAKELPARAM(0xFFFF, 0xFFFF));
            UserInput::ProcessEvents(); // the chosen command
            // Stops the handler when no menu was shown, since back() on an empty list is
            // undefined.
            ASSERT_FALSE(popupMenus.Records().empty());
            EXPECT_EQ(popupMenus.Records().back().items, c.items);
            EXPECT_EQ(PasteTextFromClipboard(&dialog), c.copied);
            Press(dialog, CSearchSettingDlg::kCancelButton);
        });
    }
}

TEST_F(SearchSettingDlgTest, EnterOpensTheListsAndNeverEndsTheDialog) {
    bool dropped = false;
    // Both flags start at the failing value, so the test also fails if the handler never gets as
    // far as setting them.
    bool endedByKeys = true;
    Run([&](CSearchSettingDlg& dialog) {
        UserInput::Focus(dialog.DigitalSearchCombo());
        UserInput::Key(Qt::Key_Return);
        dropped = dialog.DigitalSearchCombo()->GetDroppedState() != FALSE;
        // The combo's list is closed again so that the next keys go to the grid.
        dialog.DigitalSearchCombo()->ShowDropDown(FALSE);
        GoTo(dialog, RowOf(0), kRssi);
        UserInput::Key(Qt::Key_Return);
        EXPECT_NE(dialog.Grid()->GetEditWindow(), nullptr) << "Enter in the grid opens the cell's list";
        UserInput::Key(Qt::Key_Escape);
        EXPECT_EQ(dialog.Grid()->GetEditWindow(), nullptr) << "Escape closes the list only";
        // Read before the button is pressed, because the button itself ends the dialog.
        endedByKeys = dialog.HasEnded();
        Press(dialog, CSearchSettingDlg::kCancelButton);
    });
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(endedByKeys);
}

// Stands in for the help viewer: it records the topics asked for and claims to have one for every
// id except that of the Digital Search combo, which forces the dialog to fall back.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid != MakeRid(0, CSearchSettingDlg::IDD, 2101); }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    std::vector<int> shown;
};

TEST_F(SearchSettingDlgTest, F1ShowsTheTopicOfTheGridColumnOrTheScreensOwn) {
    RecordingHelp help;
    // The provider is a local object known by its address, so it is taken out again before the
    // test returns.
    SetHelpProvider(&help);
    Run([&](CSearchSettingDlg& dialog) {
        GoTo(dialog, RowOf(1), kResearch);
        UserInput::Key(Qt::Key_F1);
        dialog.DigitalSearchCombo()->SetFocus(); // no topic of its own
        UserInput::Key(Qt::Key_F1);
        Press(dialog, CSearchSettingDlg::kCancelButton);
    });
    SetHelpProvider(nullptr);
    // In the grid the current column goes into the topic id, here 2 with the grid's control id
    // 1013. The combo has no topic, so the dialog's own is asked for, with 0 as the control.
    EXPECT_EQ(help.shown, (std::vector<int>{MakeRid(2, CSearchSettingDlg::IDD, 1013),
                                            MakeRid(0, CSearchSettingDlg::IDD, 0)}));
}

// Covers one chosen and one pasted value, both of which wait for OK. Digital Search is not touched
// here, as it stores at once.
TEST_F(SearchSettingDlgTest, CancelLeavesTheCopyByteIdentical) {
    RadioImageHolder before(holder);
    const INT_PTR result = Run([&](CSearchSettingDlg& dialog) {
        Choose(dialog, RowOf(0), kRssi, " 12");
        GoTo(dialog, RowOf(1), kRssi);
        PasteText(dialog, " 3");
        // No list is open after a paste, so Escape reaches the dialog and cancels it.
        UserInput::Key(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(std::memcmp(before.Image()->bytes, image->bytes, sizeof(image->bytes)), 0);
}

TEST_F(SearchSettingDlgTest, PrintsEveryShownRowInOneCall) {
    SetKind(0, 0);
    SetRssi(1, 21);
    SetResearch(1, 254);
    // Printing is called on a dialog that never ran modally, so the rows must come from the image.
    auto dialog = std::make_unique<CSearchSettingDlg>(image);
    std::string html;
    // Starts as true, so that GetHtml has to clear it to report that no page follows.
    bool more = true;
    dialog->GetHtml(html, image, &more, true);
    EXPECT_FALSE(more);
    EXPECT_NE(html.find("<th colspan=\"1\">[Search Setting]</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<th rowspan=\"2\">Group</th>"), std::string::npos) << html;
    // The "<" ends the number; without it the search would also find "No.10" to "No.19".
    EXPECT_EQ(html.find("No.1<"), std::string::npos) << "the conventional group 01 is left out";
    // Stored 254 prints as "25.4 sec". The RSSI of 21 that the grid shows as blank prints as a
    // dash.
    EXPECT_NE(html.find("<td>No.2</td>\n<td>-</td>\n<td>25.4 sec</td>"), std::string::npos)
        << "an RSSI without a label prints -";
    EXPECT_NE(html.find("<td>No.32</td>"), std::string::npos);
    // No DoModal ends this dialog, so its window is destroyed by hand before the object goes.
    dialog->DestroyWindow();
}

// Groups 1 and 4 are Digital Search, the other four live ones are shown groups and the rest
// conventional. Only saving the picture is checked; its contents are for the eye.
TEST_F(SearchSettingDlgTest, PictureOfSixGroupsTwoOfThemDigitalSearch) {
    SetGroupCount(6);
    for (int group = 0; group < 32; ++group)
        SetKind(group, group == 0 || group == 3 ? 6 : group < 6 ? 1 : 0);
    SetRssi(3, 12);
    SetResearch(3, 25);
    Run([&](CSearchSettingDlg& dialog) {
        GoTo(dialog, RowOf(3), kResearch);
        UserInput::ProcessEvents();
        EXPECT_TRUE(Screenshot::Save(&dialog, ::testing::TempDir() + "search_setting.png"));
        Press(dialog, CSearchSettingDlg::kCancelButton);
    });
}

TEST_F(SearchSettingDlgTest, TheGridTakesAResizeAndTheButtonsKeepToTheCorners) {
    Run([&](CSearchSettingDlg& dialog) {
        // Gives screen coordinates. The window is later resized with its left and top unchanged,
        // so positions from before and after can be compared directly.
        auto place = [&](int id) {
            CRect rect;
            dialog.GetDlgItem(id)->GetWindowRect(&rect);
            return rect;
        };
        const CRect grid = place(1013), ok = place(IDOK), help = place(2450), combo = place(2101);
        CRect window;
        dialog.GetWindowRect(&window);
        EXPECT_GE(window.Width(), CSearchSettingDlg::kMinWidth);
        EXPECT_GE(window.Height(), CSearchSettingDlg::kMinHeight);
        // Width and height grow by different amounts, 100 and 50, so a mix-up of the two
        // directions would show.
        dialog.MoveWindow(window.left, window.top, window.Width() + 100, window.Height() + 50);
        UserInput::ProcessEvents();
        // The grid takes the whole growth. OK moves with the right and bottom edges, control 2450
        // only with the bottom one, and the combo keeps its top.
        EXPECT_EQ(place(1013).Width(), grid.Width() + 100);
        EXPECT_EQ(place(1013).Height(), grid.Height() + 50);
        EXPECT_EQ(place(IDOK).left, ok.left + 100);
        EXPECT_EQ(place(IDOK).top, ok.top + 50);
        EXPECT_EQ(place(2450).left, help.left);
        EXPECT_EQ(place(2450).top, help.top + 50);
        EXPECT_EQ(place(2101).top, combo.top);
        Press(dialog, CSearchSettingDlg::kCancelButton);
    });
    // Read only after Run, because the widths are written as the dialog closes. It closed by
    // Cancel, so they are kept without OK.
    EXPECT_NE(GetProfileString("SearchSetting", "Grid_Width", ""), "") << "the widths kept on closing";
}

} // namespace
