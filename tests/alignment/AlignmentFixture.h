#pragma once
// The alignment menu and screens against the simulated radio through a real
// pseudo-terminal, as in a running session: the session's command object
// has the port open on COM 7 and is published as g_AlignCommand; the image
// copy and the legacy image are the test's; the progress dialog of the jobs
// is the real one and every message box is answered by script.
#include "alignment/AlignCommand.h"
#include "data/image/DataTypeRegistry.h"
#include "data/image/LegacyDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/win/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "serial/HSComCommandRetry.h"
#include "serial/HSCommunicationEvent.h"
#include "serial/ui/CUploadDownload.h"
#include "share/StringResources.h"
#include "tools/radiosim/RadioSimulator.h"
#include "tools/radiosim/RequestLog.h"
#include "ui/StringResourceLoader.h"

#include "support/TempDir.h"
#include "tools/radiosim/FastForwardClock.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class AlignmentFixture : public WindowTest {
protected:
    static constexpr int kPort = 7;
    static constexpr std::size_t kChannelData = 624; // legacy data type 4
    static constexpr std::size_t kPointRecords = 201132;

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
        simulator = std::make_unique<RadioSimulator>(std::move(radio), options);
        std::string error;
        ASSERT_TRUE(simulator->Start(error)) << error;
        dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator->PortPath() + "\n");
        SetClock(&clock);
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
