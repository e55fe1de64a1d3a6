#pragma once
// A page of five edits (2301-2305) and a push button (2401), opened afresh
// for every edit under test: the test's edit takes over control 2301.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/edits/HEditBase.h"

#include <memory>

class EditFixture : public WindowTest {
protected:
    static constexpr int kEditId = 2301;
    static constexpr int kOtherId = 2401;

    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/edits.rc")); }
    void TearDown() override {
        Close();
        WindowTest::TearDown();
    }

    // Opens the page with the edit in place of 2301, given the format.
    template <class Edit> Edit& Open(std::unique_ptr<Edit> edit, const HEditFormat& format) {
        Close();
        EXPECT_TRUE(page.Create(613));
        page.ShowWindow(SW_SHOW);
        EXPECT_TRUE(edit->SubclassDlgItem(kEditId, &page));
        edit->SetFormat(format);
        Edit& result = *edit;
        current = std::move(edit);
        return result;
    }
    void Close() {
        if (page.GetSafeHwnd())
            page.DestroyWindow();
        current.reset();
    }
    // Types into the edit after selecting all it holds.
    std::string Typed(const std::string& keys) {
        UserInput::Type(current.get(), keys);
        return current->GetWindowText();
    }
    // Focuses the edit and moves the focus on to the push button.
    void LeaveEdit() {
        UserInput::Focus(current.get());
        UserInput::Focus(page.GetDlgItem(kOtherId));
    }

    CDialog page{613};
    std::unique_ptr<HEditBase> current;
};

inline HEditFormat Format(int charMode, int maxLength = 0, double min = 0, double max = 0) {
    return HEditFormat{2301, maxLength, min, max, charMode};
}
