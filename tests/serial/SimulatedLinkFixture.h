#pragma once
// Transfer jobs against the simulated radio through a real pseudo-terminal:
// COM 7 is the simulator's port by the ports file, the observer records what
// the job reports, and a clock lets the PC's own pauses pass at once while
// the radio keeps real time. The base is the plain test or one that opens
// windows.
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "RecordingObserver.h"
#include "support/TempDir.h"
#include "tools/radiosim/RadioAtPort.h"
#include "tools/radiosim/FinalRequests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

template <class Base> class BasicSimulatedLinkFixture : public Base {
protected:
    static constexpr int kPort = 7;
    static constexpr std::uint8_t kDocumentByte = 0x11;

    void SetUp() override {
        Base::SetUp();
        SetModulePathOverride(dir.File("HS730"));
        SetTransferDialogFactory(RecordingObserver::Factory(record, script));
        std::memset(document.Image()->bytes, kDocumentByte, RadioDataImage::kSize);
        std::memset(document.Tags()->bytes, kDocumentByte, TagDataBuffer::kSize);
    }
    void TearDown() override {
        SetClock(nullptr);
        if (simulator)
            simulator->Stop();
        SetTransferDialogFactory({});
        SetModulePathOverride("");
        Base::TearDown();
    }

    static FaultRule Fault(const char* spec) {
        FaultRule rule;
        std::string error;
        EXPECT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
        return rule;
    }
    static SimulatorOptions InCloneMode(std::vector<const char*> faults = {}) {
        SimulatorOptions options;
        options.inCloneMode = true;
        for (const char* spec : faults)
            options.faults.push_back(Fault(spec));
        return options;
    }
    // A radio that is off and switches on this long after each opening.
    static SimulatorOptions SwitchedOn(unsigned afterMs, std::vector<const char*> faults = {}) {
        SimulatorOptions options = InCloneMode(faults);
        options.inCloneMode = false;
        options.powerOnAfterMs = afterMs;
        return options;
    }
    // A radio whose every data-type block, identity aside, carries a pattern
    // of its own.
    static SimulatedRadio PatternedRadio(const RadioIdentity& identity = RadioIdentity{}) {
        SimulatedRadio radio(identity);
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            if (id == 1 || id == 3 || id == 5 || id == 6 || id == 24)
                continue;
            std::span<std::uint8_t> block = radio.DataBlock(id);
            for (std::size_t i = 0; i < block.size(); ++i)
                block[i] = static_cast<std::uint8_t>(id * 7 + i * 13 + 1);
        }
        return radio;
    }

    // observer (when given) sees every request on the simulator's thread,
    // before the radio takes the next one.
    void StartRadio(const SimulatorOptions& options, SimulatedRadio radio = PatternedRadio(),
                    RadioSimulator::Observer observer = {}) {
        StartRadioAtPort(simulator, std::move(radio), options, dir, clock, std::move(observer));
    }

    // Runs the upload on the document copy as the main frame does.
    bool Upload(HSCommunicationEvent& event) { return event.RunTransferJob(kJobReadRadio, document.Image()); }
    bool Upload() {
        HSCommunicationEvent event(kPort, 460800);
        return Upload(event);
    }

    std::vector<RequestRecord> Requests(std::uint8_t command) const {
        std::vector<RequestRecord> found;
        for (const RequestRecord& r : simulator->Requests())
            if (r.command == command)
                found.push_back(r);
        return found;
    }
    // The data-type ids of the requests of one command, in order.
    std::vector<int> Ids(std::uint8_t command) const {
        std::vector<int> ids;
        for (const RequestRecord& r : Requests(command))
            ids.push_back(r.id);
        return ids;
    }
    std::vector<std::uint8_t> RadioBlock(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& radio) {
            std::span<const std::uint8_t> block = radio.DataBlock(id);
            return std::vector<std::uint8_t>(block.begin(), block.end());
        });
    }
    std::vector<std::uint8_t> DocumentBlock(std::uint16_t id) {
        const std::uint8_t* block = GetDataAddr(id, document.Image());
        return std::vector<std::uint8_t>(block, block + g_DataTypeList.Find(id)->size);
    }

    TempDir dir;
    FastForwardClock clock;
    std::unique_ptr<RadioSimulator> simulator;
    TransferRecord record;
    TransferScript script;
    RadioImageHolder document;
};

using SimulatedLinkFixture = BasicSimulatedLinkFixture<::testing::Test>;
