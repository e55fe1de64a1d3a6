#pragma once
// The 2-tone system list in a window of the test's own (a frame holding only
// the view, as the floating screen holds it in a pane), on the fixture's
// image, with its grid at hand.
#include "ToneListHostFrame.h"
#include "settings/SettingsFixture.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/grid/FlexGrid.h"
#include "signalling/C2ToneSystemView1.h"
#include "signalling/TwoTonePopupOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"

class TwoToneSystemFixture : public SettingsFixture {
protected:
    static constexpr long kFixed = C2ToneSystemView1::kFixedRows;

    void SetUp() override {
        SettingsFixture::SetUp();
        BuildTwoToneSystemTables();
        BuildTwoTonePopupTables();
    }
    void TearDown() override {
        Close();
        SettingsFixture::TearDown();
    }
    // Opens the list on the image; the frame deletes the view with itself.
    C2ToneSystemView1& Open() {
        view = new C2ToneSystemView1(Image());
        frame = new ToneListHostFrame(view);
        EXPECT_TRUE(frame->Create(nullptr, "2-Tone System", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 330)));
        frame->InitialUpdateFrame(nullptr, TRUE);
        frame->RecalcLayout();
        UserInput::ProcessEvents();
        return *view;
    }
    void Close() {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame = nullptr;
        view = nullptr;
        UserInput::ProcessEvents();
    }
    CVSFlexGrid* Grid() { return view->Grid(); }
    std::string Cell(long row, long column) { return Grid()->GetTextMatrix(row, column); }
    // The grid focused with the cell of system s (1-based) current.
    void GoTo(int system, long column) {
        UserInput::Focus(Grid());
        Grid()->SetRow(kFixed + system - 1);
        Grid()->SetCol(column);
    }
    void SelectSystems(int first, int last, long column = 0) {
        UserInput::Focus(Grid());
        Grid()->GetControl()->Select(static_cast<int>(kFixed + first - 1), static_cast<int>(column),
                                     static_cast<int>(kFixed + last - 1), static_cast<int>(column));
    }
    std::uint8_t Byte(int system, int offset) const {
        return holder.Image()->bytes[192448 + 16 * (system - 1) + offset];
    }
    void SetByte(int system, int offset, std::uint8_t value) {
        holder.Image()->bytes[192448 + 16 * (system - 1) + offset] = value;
    }
    bool Bit(int system, int bit) const { return (Byte(system, bit / 8) >> (bit % 8)) & 1; }
    bool HasPicture(long row, long column) {
        return !Grid()->GetCell(3, GridVariant(row), GridVariant(column)).ToPicture().isNull();
    }

    ToneListHostFrame* frame = nullptr;
    C2ToneSystemView1* view = nullptr;
};
