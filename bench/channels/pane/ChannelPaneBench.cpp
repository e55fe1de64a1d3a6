// A full rebuild of the channel grid pane (widths saved, grid laid out, all
// rows filled and painted) for 1,024 channels of mixed kinds. Target: under
// 25 ms in a Release build.
#include "channels/pane/ChannelList.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "tests/channels/pane/MixedChannelImage.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChannelPaneRebuild1024(benchmark::State& state) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    MakeMixedChannels(holder.Image(), 1024);
    CDialog frame(100);
    frame.Create(100);
    ChannelList pane(holder.Image());
    pane.Create(kChannelListTemplate, &frame);
    for (auto _ : state)
        pane.RefreshFromImage();
    pane.DestroyWindow();
    frame.DestroyWindow();
    TestApplication::ProcessEvents();
    SetProfilePath("");
}
BENCHMARK(BM_ChannelPaneRebuild1024)->Unit(benchmark::kMillisecond);

} // namespace
