#pragma once
// The 5-tone system list in a window of the test's own (a frame holding only
// the view, as the floating screen holds it in a pane), on the fixture's
// image, with its grid and the system records at hand.
#include "ToneListHostFrame.h"
#include "settings/SettingsFixture.h"

#include "platform/grid/FlexGrid.h"
#include "share/program/XmlProfile.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"

class FiveToneSystemFixture : public SettingsFixture {
protected:
    static constexpr long kFixed = C5ToneSystemView1::kFixedRows;
    static constexpr std::size_t kFirstRecord = 193804;
    static constexpr std::size_t kRecordSize = 48;
    static constexpr std::size_t kCommonLeadInToneGap = 193239;

    void SetUp() override {
        SettingsFixture::SetUp();
        BuildFiveToneSystemTables();
    }
    void TearDown() override {
        Close();
        SettingsFixture::TearDown();
    }
    // Opens the list on the image; the frame deletes the view with itself.
    C5ToneSystemView1& Open() {
        view = new C5ToneSystemView1(Image());
        frame = new ToneListHostFrame(view);
        EXPECT_TRUE(frame->Create(nullptr, "5-Tone System", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 420)));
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
    void SetSetupType(int value) { WriteProfileInt("SetupType", "FiveTone", value); }
    static long Row(int system) { return kFixed + system - 1; }
    CVSFlexGrid* Grid() { return view->Grid(); }
    std::string Cell(int system, long column) { return Grid()->GetTextMatrix(Row(system), column); }
    // The grid focused with the cell of system s (1-based) current.
    void GoTo(int system, long column) {
        UserInput::Focus(Grid());
        Grid()->SetRow(Row(system));
        Grid()->SetCol(column);
    }
    void SelectSystems(int first, int last, long column = 0) {
        UserInput::Focus(Grid());
        Grid()->GetControl()->Select(static_cast<int>(Row(first)), static_cast<int>(column),
                                     static_cast<int>(Row(last)), static_cast<int>(column));
    }
    static std::size_t Offset(int system, int offset) {
        return kFirstRecord + kRecordSize * static_cast<std::size_t>(system - 1) +
               static_cast<std::size_t>(offset);
    }
    std::uint8_t Byte(int system, int offset) { return holder.Image()->bytes[Offset(system, offset)]; }
    void SetByte(int system, int offset, std::uint8_t value) {
        holder.Image()->bytes[Offset(system, offset)] = value;
    }
    // Bit b of the record's bytes, counted from byte 0.
    bool Bit(int system, int bit) { return (Byte(system, bit / 8) >> (bit % 8)) & 1; }
    bool HasPicture(int system, long column) {
        return !Grid()->GetCell(3, GridVariant(Row(system)), GridVariant(column)).ToPicture().isNull();
    }

    ToneListHostFrame* frame = nullptr;
    C5ToneSystemView1* view = nullptr;
};
