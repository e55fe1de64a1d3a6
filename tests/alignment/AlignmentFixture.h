#pragma once
// The alignment menu and screens against the simulated radio through a real
// pseudo-terminal, as in a running session: the session's command object
// has the port open on COM 7 and is published as g_AlignCommand; the image
// copy and the legacy image are the test's; the progress dialog of the jobs
// is the real one and every message box is answered by script.
#include "alignment/commands/AlignCommand.h"
#include "alignment/screens/CCHBaselineADJ.h"
#include "data/image/LegacyDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/devices/Clock.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/graphics/CDC.h"
#include "platform/win/graphics/ControlColors.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/protocol/HSComCommandRetry.h"
#include "serial/ui/CUploadDownload.h"
#include "share/language/StringResources.h"
#include "tools/radiosim/link/RadioSimulator.h"
#include "tools/radiosim/link/RequestLog.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"
#include "tools/radiosim/RadioAtPort.h"

#include <QImage>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AlignmentFixture : public WindowTest {
protected:
    static constexpr int kPort = 7;
    static constexpr std::size_t kChannelData = 624; // legacy data type 4
    static constexpr std::size_t kPointRecords = 201132;
    static constexpr std::size_t kDspSettings = 204668;

    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetModulePathOverride(dir.File("HS730"));
        CUploadDownload::Install();
        ResetRadioImage(image());
        // Alignment channel record r at 400 + r MHz.
        std::memset(legacy.bytes, 0xFF, LegacyDataImage::kSize);
        for (int r = 0; r < 160; ++r)
            SetRecordFrequency(r, 400'000'000u + 1'000'000u * static_cast<std::uint32_t>(r));
    }
    void TearDown() override {
        g_AlignCommand = nullptr;
        command.reset();
        SetClock(nullptr);
        if (simulator)
            simulator->Stop();
        SetTransferDialogFactory({});
        SetStringResourceLoader({});
        SetModulePathOverride("");
        WindowTest::TearDown();
    }

    static SimulatorOptions InCloneMode(std::vector<const char*> faults = {}) {
        SimulatorOptions options;
        options.inCloneMode = true;
        for (const char* spec : faults) {
            FaultRule rule;
            std::string error;
            EXPECT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
            options.faults.push_back(rule);
        }
        return options;
    }
    // The radio in its clone exchange with the session's port open.
    void StartRadio(SimulatorOptions options = InCloneMode(), SimulatedRadio radio = SimulatedRadio()) {
        ASSERT_NO_FATAL_FAILURE(StartRadioAtPort(simulator, std::move(radio), options, dir, clock));
        command = std::make_unique<HSComCommandRetry>(kPort, 460800);
        ASSERT_TRUE(command->OpenAndConfigure());
        g_AlignCommand = command.get();
    }

    RadioDataImage* image() { return holder.Image(); }
    void SetRecordFrequency(int record, std::uint32_t hz) {
        std::uint8_t* at = legacy.bytes + kChannelData + 64 * static_cast<std::size_t>(record) + 16;
        for (int i = 0; i < 4; ++i)
            at[i] = static_cast<std::uint8_t>(hz >> (8 * i));
    }
    // A 16-bit word of alignment point p's 96-byte record.
    void SetPointWord(int point, int offset, std::uint16_t value) {
        std::uint8_t* at = image()->bytes + kPointRecords + 96 * static_cast<std::size_t>(point) + offset;
        at[0] = static_cast<std::uint8_t>(value);
        at[1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint16_t PointWord(int point, int offset) {
        const std::uint8_t* at =
            image()->bytes + kPointRecords + 96 * static_cast<std::size_t>(point) + offset;
        return static_cast<std::uint16_t>(at[0] | at[1] << 8);
    }
    // A 16-bit word of the DSP settings (data type 83) at the image offset.
    void SetDspWord(std::size_t offset, std::uint16_t value) {
        image()->bytes[offset] = static_cast<std::uint8_t>(value);
        image()->bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint16_t DspWord(std::size_t offset) {
        return static_cast<std::uint16_t>(image()->bytes[offset] | image()->bytes[offset + 1] << 8);
    }
    // Whether the first two bytes of the DSP settings hold the sum of the others.
    bool DspChecksumHolds() {
        unsigned sum = 0;
        for (std::size_t i = kDspSettings + 2; i < kDspSettings + 256; ++i)
            sum += image()->bytes[i];
        return DspWord(kDspSettings) == (sum & 0xFFFF);
    }
    std::vector<std::uint8_t> Block(std::uint16_t id, std::size_t size) {
        const std::uint8_t* at = GetDataAddr(id, image());
        return std::vector<std::uint8_t>(at, at + size);
    }

    // What the radio received, one request a line ("RxRequest",
    // "VarnokeChange reg=0x0209 value=0xA555"), since the last call.
    std::vector<std::string> Received() {
        std::vector<std::string> lines;
        for (const RequestRecord& r : simulator->Requests())
            lines.push_back(RequestLog::Describe(r));
        simulator->ClearRequests();
        return lines;
    }
    // The alignment menu on the test's image and legacy image; work gets it
    // once it is open and ends it.
    INT_PTR RunMenu(const std::function<void(CCHBaselineADJ&)>& work) {
        CCHBaselineADJ menu(image(), "");
        menu.SetLegacyImage(&legacy);
        modal.Expect(CCHBaselineADJ::IDD, [&](CDialog&) { work(menu); });
        return menu.DoModal();
    }
    // A button of the open menu; work gets the screen it opens and ends it.
    // What the radio received before is forgotten.
    template <class Screen> void OpenScreen(CDialog& menu, int button, std::function<void(Screen&)> work) {
        modal.Expect<Screen>(std::move(work));
        Received();
        UserInput::Click(menu.GetDlgItem(button));
    }
    // What the dialog shows, as a PNG in the tests' temporary folder.
    static void SaveScreenshot(CWnd& d, const std::string& name) {
        UserInput::ProcessEvents(); // colours asked for while painting show from the next paint
        const std::string shot = ::testing::TempDir() + name;
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
    }
    static void TypeAndEnter(CDialog& d, int id, const std::string& text) {
        UserInput::Type(d.GetDlgItem(id), text);
        UserInput::Key(Qt::Key_Return);
    }
    // The colour the transmit-state label asks its dialog for.
    static COLORREF StateColour(CDialog& d) {
        CDC dc(0, 0);
        auto brush =
            reinterpret_cast<HBRUSH>(d.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc),
                                                   reinterpret_cast<LPARAM>(d.GetDlgItem(1134)->m_hWnd)));
        return brush != nullptr ? brush->color : 0xFFFFFFFF;
    }
    static std::string WriteChannelOf(int record) {
        const std::string hz = std::to_string(400'000'000 + 1'000'000 * record);
        return "WriteChannel rx=4294967295 tx=" + hz;
    }

    TempDir dir;
    FastForwardClock clock;
    std::unique_ptr<RadioSimulator> simulator;
    std::unique_ptr<HSComCommandRetry> command;
    RadioImageHolder holder;
    LegacyDataImage legacy;
};
