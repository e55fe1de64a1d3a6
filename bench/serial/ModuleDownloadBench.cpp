// A full download (job 25) to the simulated radio paced at 460,800 baud,
// with a fixed-data module in the program's Modules folder whose entries are
// all conditional: 1,000, 4,000 and 12,000 of them, each deciding one byte of
// the hardware block. The module is applied between the last read and the
// first write, so what it costs shows as the longest silence the radio
// hears. Targets: the module read once per download, the download with
// 12,000 entries within a second of the one with 1,000, and no silence
// longer than a second (the protocol's own longest pause is the 500 ms
// before an identity read).
#include "PacedTransferRun.h"

#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

#include <filesystem>

namespace {

constexpr std::uint16_t kHardware = 0x50;

// Every entry's pattern "*" matches whatever the radio holds, so each one
// writes its byte from the module.
std::string ConditionalModuleText(int entries) {
    std::string text = FormatString("[OVERWRITE]\r\nENTRY_NUM=%d\r\nPRD_NAME=*\r\n", entries);
    for (int n = 1; n <= entries; ++n) {
        text += FormatString("[ENTRY%d]\r\nDTID=%X\r\nOFFSET=%X\r\nSIZE=1\r\n"
                             "CHECK_OFFSET=0\r\nCHECK_SIZE=1\r\nCHECK_DATA=*\r\n",
                             n, kHardware, n % 256);
    }
    text += "[Fixed Data]\r\n";
    _address_t info{};
    GetDataTypeInfo(kHardware, &info, 1);
    text += FormatString("%s:%04X\r\n", info.key, kHardware);
    for (std::uint32_t i = 0; i < info.size; ++i)
        text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", i & 0xFF) + (i % 16 == 15 ? "\r\n" : "");
    return text + "\r\n";
}

void BM_DownloadWithConditionalModuleEntries(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(1));
    RadioIdentity uhf;
    uhf.bandType = 4; // with frequency type 0 and product type 0: an alignment template exists
    SimulatedRadio radio(uhf);
    RadioImageHolder document;
    CopyRadioImage(document.Image(), radio.Image());
    RunPacedTransfer(
        state, std::move(radio), kJobWriteRadio, [&] { return RadioImageHolder(document); },
        "the download failed",
        [entries](const TempDir& dir) {
            std::filesystem::create_directory(dir.File("Modules"));
            dir.Write("Modules/xxx7.f482", ConditionalModuleText(entries));
        });
    state.counters["entries"] = entries;
}
BENCHMARK(BM_DownloadWithConditionalModuleEntries)
    ->ArgNames({"baud", "entries"})
    ->Args({460800, 1000})
    ->Args({460800, 4000})
    ->Args({460800, 12000})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
