#pragma once
// A whole firmware write as a technician runs it: the writer's main dialog
// on the test's folder, a programming cable at COM101 that leads to the
// simulated radio through a real pseudo-terminal, and a clock that lets the
// writer's pauses and time-outs pass at once while the radio keeps real
// time (FastForwardClock).
#include "platform/sys/devices/Clock.h"
#include "platform/sys/devices/SerialDevice.h"
#include "platform/win/framework/CWinApp.h"
#include "tools/radiosim/link/RadioSimulator.h"
#include "tools/radiosim/radio/FirmwareOptions.h"
#include "writer/dialog/CZU4Dlg.h"
#include "writer/dialog/PageSettings.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/link/ConnectType.h"
#include "writer/link/WriterCancelFlag.h"

#include "WriterFixture.h"
#include "support/FakeSysfs.h"
#include "support/FirmwareContainerFile.h"
#include "tools/radiosim/RadioAtPort.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class WriteFixture : public WriterFixture {
protected:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr int kPort = 101;

    void SetUp() override {
        WriterFixture::SetUp();
        sys.AddUsbAdapter(0, "Maker", "PCL-5/SPECIAL Cable"); // COM101
        WriteIni("COM_PORT", std::to_string(kPort));
        zu7::g_WriterCancelFlag = zu7::kWriteGoesOn;
        zu7::InitDataTypeTable(0); // as the program does at its start
        // LAST_RESULT goes into the test's settings file.
        app.m_pszProfileName = dir.File("ZU7.ini");
    }
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        SetClock(nullptr);
        if (simulator)
            simulator->Stop();
        zu7::g_WriterCancelFlag = zu7::kWriteGoesOn;
        zu7::g_WriterEchoCheck = -1;
        zu7::g_WriterStopBits = TWOSTOPBITS;
        WriterFixture::TearDown();
    }

    // A radio that switches on soon after the writer, at each opening of
    // the port, listens for it, with the versions BOOT/CPU/DSP it reports
    // ("01.00/01.00/01.00"); observer (when given) sees every request on
    // the simulator's thread, before the radio takes the next one.
    void StartRadio(const std::string& versions = "01.00/01.00/01.00",
                    const std::vector<std::string>& faults = {}, const std::string& productCode = "3A",
                    RadioSimulator::Observer observer = {}) {
        SimulatorOptions options;
        options.powerOnAfterMs = 150;
        options.powerOnWhenListened = true;
        for (const std::string& spec : faults) {
            FaultRule rule;
            std::string error;
            ASSERT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
            options.faults.push_back(rule);
        }
        FirmwareOptions firmware;
        std::string error;
        ASSERT_TRUE(firmware.Set("--versions", versions, error)) << error;
        ASSERT_TRUE(firmware.Set("--product-code", productCode, error)) << error;
        SimulatedRadio radio;
        firmware.ApplyTo(radio);
        StartRadioAtPort(simulator, std::move(radio), options, dir, clock, std::move(observer), kPort);
    }

    static Bytes Image(std::size_t size, const Bytes& version, unsigned seed = 1) {
        return firmware_test::Image(size, version, seed);
    }
    static Bytes Version(std::uint8_t major, std::uint8_t minor, std::uint8_t product = ':') {
        return firmware_test::Version(major, minor, product);
    }
    std::string WriteContainer(const std::string& name, const Bytes& cpu, const Bytes& dsp,
                               unsigned seed = 1) {
        firmware_test::WriteContainerFile(dir.File(name), cpu, dsp, seed);
        return dir.File(name);
    }

    // Opens the dialog on the test's folder, lets check work it, then closes
    // it with Close when it is still open; DoModal's result.
    INT_PTR Run(const std::function<void(zu7::CZU4Dlg&)>& check) {
        dialog = std::make_unique<zu7::CZU4Dlg>();
        dialog->m_programFolder = dir.Path();
        dialog->m_title = "ZU7 ";
        dialog->m_comPort = GetPrivateProfileInt("Initialize", "COM_PORT", 1, dir.File("ZU7.ini"));
        LoadPageSettings(*dialog, dir.File("ZU7.ini"));
        dialog->SetSysfsRoot(sys.Root());
        app.m_pMainWnd = dialog.get();
        modal.Expect(zu7::CZU4Dlg::IDD, [&](CDialog& shown) {
            auto& writer = static_cast<zu7::CZU4Dlg&>(shown);
            check(writer);
            if (!writer.HasEnded() && !CDialog::IsQuittingModalLoops())
                UserInput::Click(writer.GetDlgItem(zu7::CZU4Dlg::kCloseButton));
        });
        return dialog->DoModal();
    }
    // Presses WRITE and waits until the write thread has ended.
    static void Write(zu7::CZU4Dlg& writer) {
        UserInput::Click(writer.GetDlgItem(zu7::CZU4Dlg::kWriteButton));
        // The click reaches the button once the events are handled.
        UserInput::WaitUntil([&] { return writer.IsWriteRunning(); }, 2000);
        ASSERT_TRUE(UserInput::WaitUntil([&] { return !writer.IsWriteRunning(); }));
    }

    // The writer's requests: reads and starts with their id, pieces with their address.
    std::vector<std::string> FirmwareLog() const {
        std::vector<std::string> log;
        for (const RequestRecord& r : simulator->Requests()) {
            std::string entry = r.name;
            if (r.id >= 0)
                entry += " " + std::to_string(r.id);
            else if (entry == "FlashWrite" || entry == "ChannelAnnounceDataWrite")
                entry += " @" + std::to_string(r.offset);
            log.push_back(entry);
        }
        return log;
    }
    Bytes Flashed(std::uint8_t target) {
        return simulator->WithRadio([target](SimulatedRadio& r) { return r.Firmware().Image(target); });
    }

    FakeSysfs sys{dir.File("sys")};
    FastForwardClock clock;
    std::unique_ptr<RadioSimulator> simulator;
    std::unique_ptr<zu7::CZU4Dlg> dialog;
    CWinApp app{"ZU7"};
};
