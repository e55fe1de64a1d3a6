#pragma once
// HS730 started in the test's process beside the simulated radio on COM 7
// (a pseudo-terminal the ports file names, the program's clock following
// it), and the radio jobs of the Radio menu as a user runs them: the
// progress dialog is the real one, left to the job, and each question and
// end box is answered by script. What the radio holds is read back from the
// simulator.
#include "AppFixture.h"

#include "platform/sys/devices/Clock.h"
#include "resources/ResourceIds.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/ui/CSelectDownloadDlg.h"
#include "serial/ui/CUploadDownload.h"
#include "tools/radiosim/link/FaultRule.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "tools/radiosim/FastForwardClock.h"
#include "tools/radiosim/RadioAtPort.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class RadioAtPortFixture : public AppFixture {
protected:
    static constexpr int kPort = 7;

    void TearDown() override {
        SetClock(nullptr);
        if (simulator)
            simulator->Stop();
        AppFixture::TearDown();
    }

    static FaultRule Fault(const std::string& spec) {
        FaultRule rule;
        std::string error;
        EXPECT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
        return rule;
    }
    // The fault of a radio that refuses every read of the block, asked again too.
    static std::string RefusesToGive(std::uint16_t id) {
        return "nak:cmd=F3:id=" + std::to_string(id) + ":times=3";
    }
    // A radio already in clone mode, with the fault given (none: empty).
    static SimulatorOptions InCloneMode(const std::string& fault = {}) {
        SimulatorOptions options;
        options.inCloneMode = true;
        if (!fault.empty())
            options.faults.push_back(Fault(fault));
        return options;
    }
    // The radio on the port, in place of the one there before.
    void StartRadio(SimulatedRadio radio, const SimulatorOptions& options = InCloneMode()) {
        if (simulator)
            simulator->Stop();
        ASSERT_NO_FATAL_FAILURE(
            StartRadioAtPort(simulator, std::move(radio), options, dir, clock, {}, kPort));
    }
    // A radio holding the data file, with the fault given (none: empty).
    void StartRadioHolding(const std::string& file, const std::string& fault = {}) {
        SimulatedRadio radio;
        std::string error;
        ASSERT_TRUE(radio.LoadMemory(file, error)) << error;
        StartRadio(std::move(radio), InCloneMode(fault));
    }

    void Command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    void ExpectJob() {
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    }
    // Radio > Upload, the question to save the document, if asked, answered No.
    void Upload() {
        if (Doc()->IsModified())
            messageBoxes.Answer(IDNO);
        ExpectJob();
        messageBoxes.Answer(IDOK);
        Command(ID_RADIO_UPLOAD);
    }
    void Download() {
        messageBoxes.Answer(IDYES);
        ExpectJob();
        messageBoxes.Answer(IDOK);
        Command(ID_RADIO_DOWNLOAD);
    }
    // Radio > Select Download of the one item (the flag of check box 2201 +
    // item), its dialog closed once the job is done.
    void SelectDownload(int item) {
        std::uint32_t flags[SelectDownloadParameter::kItemCount] = {};
        flags[item] = 1;
        WriteSelectionProfile(flags);
        modal.Expect(CSelectDownloadDlg::IDD, [this](CDialog& dialog) {
            ExpectJob();
            messageBoxes.Answer(IDYES);
            messageBoxes.Answer(IDOK);
            UserInput::Click(dialog.GetDlgItem(CSelectDownloadDlg::kDownloadButton));
            UserInput::Click(dialog.GetDlgItem(IDCANCEL));
        });
        Command(ID_RADIO_SELECT_DOWNLOAD);
    }

    // A block as the radio holds it, and as the document does.
    std::vector<std::uint8_t> RadioBlock(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& radio) {
            const std::span<const std::uint8_t> block = radio.DataBlock(id);
            return std::vector<std::uint8_t>(block.begin(), block.end());
        });
    }
    std::vector<std::uint8_t> DocumentBlock(std::uint16_t id) {
        const std::uint8_t* block = GetDataAddr(id, Doc()->GetWorkingImage());
        return {block, block + FindDataType(id)->size};
    }

    FastForwardClock clock;
    std::unique_ptr<RadioSimulator> simulator;
};
