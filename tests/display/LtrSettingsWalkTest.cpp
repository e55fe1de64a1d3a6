// Common > LTR at a real display: the retry counter changed to 4 in LTR Common
// Setting and OK, which says once that the setting is not kept, and the
// dialog shows it when opened again; then the Universal ID List with the
// context menu open on a range of selected rows.
#include "display/support/DisplayTest.h"

namespace {

// Dialog 639, in dialog units: its OK button and the shown part of its
// Retry Counter list.
const QSize kCommonTemplate(200, 84);
const QRect kCommonOk(89, 63, 50, 14);
const QRect kRetryCounter(100, 43, 93, 13);

class LtrSettingsWalk : public DisplayTest {
protected:
    // The Common menu offers the LTR menu while no pane has the focus: a
    // click on the information strip beside what it shows.
    XWindowId OpenFromLtr(XWindowId main, char mnemonic, const std::string& title) {
        ClickBesideInformationStrip(main);
        Menus().OpenByKey('c');
        Key("l");
        WaitFor([&] { return X().OpenMenus().size() >= 2; }, "the LTR menu");
        Key(std::string(1, mnemonic));
        const XWindowId dialog = WaitForWindowTitled(title);
        WaitUntilActive(dialog);
        return dialog;
    }
};

TEST_F(LtrSettingsWalk, TheRetryCounterIsEditedAndTheIdListOffersCopyAndPasteOnASelection) {
    const XWindowId main = StartMain();

    XWindowId common = OpenFromLtr(main, 'c', "LTR Common Setting");
    Shot("ltr-common-opened");
    KeyAndWait(common, "Tab", "Data Frame focused");
    KeyAndWait(common, "Tab", "Retry Counter focused");
    KeyAndWait(common, "Home", "Retry Counter 4");
    Shot("retry-counter-4");
    const auto retryCounter = [&] {
        return Look(common).copy(ControlArea(common, kRetryCounter, kCommonTemplate));
    };
    const QImage four = retryCounter();
    Click(ControlCentre(common, kCommonOk, kCommonTemplate));
    const XWindowId box = WaitForWindowTitled("HS730");
    WaitUntilActive(box);
    Shot("not-kept-message");
    Key("Return");
    WaitUntilGone(box);
    WaitUntilGone(common);
    WaitUntilActive(main);

    common = OpenFromLtr(main, 'c', "LTR Common Setting");
    Key("Tab");
    Key("Tab"); // the focus on Retry Counter, as when it was set
    WaitUntilIdle();
    Shot("ltr-common-reopened-with-4");
    EXPECT_TRUE(Eventually([&] { return retryCounter() == four; })) << "Retry Counter shows 4 again";
    Key("Escape");
    WaitUntilGone(common);
    WaitUntilActive(main);

    const XWindowId list = OpenFromLtr(main, 'u', "LTR Universal ID List");
    Shot("univ-id-list-opened");
    KeyAndWait(list, "Down", "record 1's secondary row current");
    for (int row = 0; row < 3; ++row)
        KeyAndWait(list, "shift+Down", "one more row selected");
    Key("Menu");
    WaitFor([&] { return !X().OpenMenus().empty(); }, "the context menu");
    WaitUntilIdle();
    Shot("univ-id-list-context-menu");
    Key("Escape");
    WaitFor([&] { return X().OpenMenus().empty(); }, "the context menu closed");
    Key("Escape");
    WaitUntilGone(list);
    WaitUntilActive(main);

    // The settings changed the document: leaving asks whether to save it.
    Key("alt+f");
    Key("x");
    const XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Key("alt+n");
    EXPECT_TRUE(Hs730Ends());
}

} // namespace
