#pragma once
// Base of the Contact List screen tests: the floating screen run as the
// main frame runs it, on an image whose contacts and RX group lists the
// test writes, with its two views and the cells worked by keyboard and
// clipboard as a user works them.
#include "DmrCommonFixture.h"

#include "data/digital/ContactRecords.h"
#include "digital/contacts/CContactListView.h"
#include "digital/contacts/CRxGroupListView.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/testing/UserInput.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/floating/FloatingScreens.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

class ContactListFixture : public DmrCommonFixture {
protected:
    static constexpr std::size_t kRxGroups = 214912;
    static constexpr std::uint16_t kEmpty = 0xFFFF;
    static constexpr std::size_t kCustomTags = 4096;

    void SetUp() override {
        DmrCommonFixture::SetUp();
        RegisterFloatingPaneView(kContactListScreen, 1, RUNTIME_CLASS(CContactListView));
        RegisterFloatingPaneView(kContactListScreen, 2, RUNTIME_CLASS(CRxGroupListView));
        RegisterFloatingPaneView(kContactListScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
        std::memset(Image()->bytes + kFirstContact, 0xFF, 8 * 128);
        std::memset(Image()->bytes + kRxGroups, 0xFF, 32 * 32);
    }
    void TearDown() override {
        for (int pane = 1; pane <= 3; ++pane)
            RegisterFloatingPaneView(kContactListScreen, pane, nullptr);
        DmrCommonFixture::TearDown();
    }

    // Contact n (1-128) of the type with the call ID and name.
    void SetContactNumber(int n, std::uint32_t type, std::uint32_t callId = 100,
                          const std::string& name = "") {
        SetContact(n - 1, type, callId, name);
    }
    std::uint32_t CallId(int n) {
        const std::uint8_t* record = Image()->bytes + kFirstContact + 8 * static_cast<std::size_t>(n - 1);
        return record[0] | record[1] << 8 | record[2] << 16 | static_cast<std::uint32_t>(record[3]) << 24;
    }
    std::uint8_t& Flags(int n) { return Byte(kFirstContact + 8 * static_cast<std::size_t>(n - 1) + 4); }
    std::uint32_t TagNumber(int n) { return Word(kFirstContact + 8 * static_cast<std::size_t>(n - 1) + 6); }
    // The 32 bytes of the contact's custom tag.
    std::string TagBytes(int n) {
        const std::uint8_t* tag = holder.Tags()->bytes + kCustomTags + 32 * TagNumber(n);
        return std::string(reinterpret_cast<const char*>(tag), 32);
    }
    static std::string Padded(const std::string& text) {
        return text + std::string(32 - text.size(), '\xFF');
    }
    std::uint16_t Slot(int group, int k) {
        return static_cast<std::uint16_t>(Word(kRxGroups + 32 * static_cast<std::size_t>(group - 1) + 2 * k));
    }
    void SetSlot(int group, int k, std::uint16_t value) {
        Byte(kRxGroups + 32 * static_cast<std::size_t>(group - 1) + 2 * k) = static_cast<std::uint8_t>(value);
        Byte(kRxGroups + 32 * static_cast<std::size_t>(group - 1) + 2 * k + 1) =
            static_cast<std::uint8_t>(value >> 8);
    }

    // Runs the screen; work acts as the user and ends it.
    INT_PTR OpenScreen(const std::function<void(CDialogDmy&)>& work) {
        modal.Expect(CDialogDmy::IDD, [&](CDialog& d) { work(static_cast<CDialogDmy&>(d)); });
        return ShowContactListScreen(Image());
    }
    static CContactListView& Contacts(CDialogDmy& d) {
        return *dynamic_cast<CContactListView*>(d.Frame().GetPaneView(1));
    }
    static CRxGroupListView& Groups(CDialogDmy& d) {
        return *dynamic_cast<CRxGroupListView*>(d.Frame().GetPaneView(2));
    }
    static void PressOk(CDialogDmy& d) { UserInput::Click(d.Frame().GetPaneView(3)->GetDlgItem(IDOK)); }
    static void PressCancel(CDialogDmy& d) { UserInput::Click(d.Frame().GetPaneView(3)->GetDlgItem(1096)); }

    // The grid focused with the cell current, as a click leaves it.
    static void GoTo(CVSFlexGrid* grid, long row, long column) {
        UserInput::Focus(grid);
        grid->SetRow(row);
        grid->SetCol(column);
    }
    // Types the text into the cell as a user does: the first character
    // opens the cell's editor; Enter ends the edit.
    static void TypeInto(CVSFlexGrid* grid, long row, long column, const std::string& text) {
        GoTo(grid, row, column);
        UserInput::TypeAtCaret(text.substr(0, 1));
        UserInput::ProcessEvents();
        ASSERT_NE(grid->GetEditWindow(), nullptr) << "no editor on " << row << "," << column;
        UserInput::TypeAtCaret(text.substr(1));
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
    }
    // Enter opens the cell's editor, its text is deleted and the edit ended.
    static void ClearCell(CVSFlexGrid* grid, long row, long column) {
        GoTo(grid, row, column);
        UserInput::Key(Qt::Key_Return);
        ASSERT_NE(grid->GetEditWindow(), nullptr) << "no editor on " << row << "," << column;
        UserInput::Key(Qt::Key_A, Qt::ControlModifier);
        UserInput::Key(Qt::Key_Delete);
        UserInput::Key(Qt::Key_Return);
    }
    // Steps the cell's list to the label with the arrow keys.
    static void Choose(CVSFlexGrid* grid, long row, long column, const std::string& label,
                       const std::vector<std::string>& labels) {
        GoTo(grid, row, column);
        const auto target = std::find(labels.begin(), labels.end(), label) - labels.begin();
        for (int guard = 0; grid->GetTextMatrix(row, column) != label && guard < 20; ++guard) {
            UserInput::Key(Qt::Key_Return);
            ASSERT_NE(grid->GetEditWindow(), nullptr) << "no list on " << row << "," << column;
            const auto at =
                std::find(labels.begin(), labels.end(), grid->GetTextMatrix(row, column)) - labels.begin();
            UserInput::Key(at < target ? Qt::Key_Down : Qt::Key_Up);
        }
        EXPECT_EQ(grid->GetTextMatrix(row, column), label);
    }
    // Selects the rows (the first becomes current) as Ctrl+clicks leave them.
    static void SelectRows(CVSFlexGrid* grid, const std::vector<long>& rows, long column) {
        GoTo(grid, rows.front(), column);
        for (long row = 1; row < grid->GetRows(); ++row)
            grid->SetIsSelected(row, FALSE);
        for (long row : rows)
            grid->SetIsSelected(row, TRUE);
    }
    static void Paste(CWnd* view, const std::string& text) {
        CopyTextToClipboard(view, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
};
