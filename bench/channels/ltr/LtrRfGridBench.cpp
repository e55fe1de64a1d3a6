// A full rebuild of the LTR RF grid pane (widths saved, grid built, all rows
// filled and painted) for 1,024 channels, every tenth without a slot.
// Target: under 50 ms.
#include "channels/ltr/CChannelSetting_LTRRF.h"
#include "data/fields/FieldDescriptor.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

// Times RefreshFromImage on one long-lived pane: the application, resources, profile, image and
// windows are set up once before the loop and taken down after it, outside the measurement.
// MakeRfChannels has to fill the image before the pane is created on it, and the holder is
// declared ahead of the pane so that the image outlives it.
constexpr std::size_t kMaxChannelsByte = 4096 + 29;

void MakeRfChannels(RadioDataImage* image) {
    image->bytes[kMaxChannelsByte] = 128; // 1,024 channels
    for (std::uint32_t c = 0; c < 1024; ++c) {
        // Channels lie 12,500 apart: channel 1 receives on 450012500 and transmits on 455012500.
        WriteStoredField(kField_ChannelRxFrequency, image->bytes, 450000000 + 12500 * c, c);
        WriteStoredField(kField_ChannelTxFrequency, image->bytes, 455000000 + 12500 * c, c);
        // Sets the flag to 1 for channels 9, 19 and so on up to 1019, 102 in all.
        SetFlashChannelFlag(image, c, c % 10 == 9 ? 1 : 0);
    }
}

void BM_LtrRfGridRebuild1024(benchmark::State& state) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    // The rebuild saves widths, so the profile must point into the temporary directory first.
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    MakeRfChannels(holder.Image());
    CDialog frame(100);
    frame.Create(100);
    CChannelSetting_LTRRF pane(holder.Image());
    pane.Create(CChannelSetting_LTRRF::IDD, &frame);
    for (auto _ : state)
        pane.RefreshFromImage();
    pane.DestroyWindow();
    frame.DestroyWindow();
    TestApplication::ProcessEvents();
    SetProfilePath("");
}
BENCHMARK(BM_LtrRfGridRebuild1024)->Unit(benchmark::kMillisecond);

} // namespace
