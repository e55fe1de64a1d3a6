// The channel information page on 1,024 mixed channels: F2 to the next
// channel (every control loaded again) and the refresh after an image
// change (every list built again). Target: no screen action over 100 ms.
#include "channels/info/CCHInfoSub.h"
#include "data/channels/ChannelRecord.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "tests/channels/pane/MixedChannelImage.h"
#include "tests/support/GroupImage.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

namespace {

void RunOnFullRadio(benchmark::State& state, const std::function<void(CCHInfoSub&)>& step) {
    TestApplication::Ensure();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    MakeMixedChannels(holder.Image(), 1024);
    SetGroups(holder.Image(), {{0, 1024}});
    CDialog frame(100);
    frame.Create(100);
    CCHInfoSub pane(holder.Image(), 0, 0, false);
    pane.Create(kChannelInfoTemplate, &frame);
    for (auto _ : state)
        step(pane);
    pane.DestroyWindow();
    frame.DestroyWindow();
    TestApplication::ProcessEvents();
    SetProfilePath("");
}

void BM_ChannelInfoNextChannel1024(benchmark::State& state) {
    RunOnFullRadio(state, [](CCHInfoSub& pane) { pane.NextChannel(); });
}
BENCHMARK(BM_ChannelInfoNextChannel1024)->Unit(benchmark::kMillisecond);

void BM_ChannelInfoRefresh1024(benchmark::State& state) {
    RunOnFullRadio(state, [](CCHInfoSub& pane) { pane.RefreshFromImage(); });
}
BENCHMARK(BM_ChannelInfoRefresh1024)->Unit(benchmark::kMillisecond);

} // namespace
