// The group list's fill of every member row (FillRows) and its full
// refresh, for a group of 1,024 positions over 1,024 mixed channels with
// tags. Target for the fill: under 20 ms in a Release build.
#include "data/channels/ChannelRecord.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneList.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "tests/channels/pane/MixedChannelImage.h"
#include "tests/support/GroupImage.h"
#include "tests/support/TempDir.h"
#include "ui/panes/ZoneInformationPane.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Measures two operations of CZoneList on the same prepared group. RunOnAFullGroup does the set-up
// and teardown and takes the operation as a callback, so both benchmarks time identical data and
// differ in one call. FirstZone stands in for the zone pane and always reports zone 0 as selected,
// the group that SetGroups fills; its other overrides do nothing.
class FirstZone : public ZoneInformationPane {
public:
    int GetSelectedZone() override { return 0; }
    void SelectZone(int) override {}
    void TakePostedValue(WPARAM) override {}
    void SelectNextZone(int) override {}
    void SelectPreviousZone(int) override {}
};

void RunOnAFullGroup(benchmark::State& state, const std::function<void(CZoneList&)>& step) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    FirstZone zone;
    // The lambda holds a reference to the local zone, so the source must be replaced before this
    // function returns.
    SetZoneInformationPaneSource([&zone] { return &zone; });
    RadioImageHolder holder;
    // Starts with every tag byte at 0xFF; the loop below then writes a tag for each channel, from
    // CH-1 for channel 0 to CH-1024 for channel 1023.
    std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    MakeMixedChannels(holder.Image(), 1024);
    SetGroups(holder.Image(), {{0, 1024}});
    for (int channel = 0; channel < 1024; ++channel)
        WriteChannelTag(holder.Image(), channel, "CH-" + std::to_string(channel + 1));
    CDialog frame(100);
    frame.Create(100);
    CZoneList pane(holder.Image());
    pane.Create(kZoneListTemplate, &frame);
    for (auto _ : state)
        step(pane);
    // The child window goes before its parent, and pending events are processed while both objects
    // still exist.
    pane.DestroyWindow();
    frame.DestroyWindow();
    TestApplication::ProcessEvents();
    // Without this the source would go on handing out a pointer to a zone that no longer exists.
    SetZoneInformationPaneSource({});
    SetProfilePath("");
}

void BM_ZoneListFillRows1024(benchmark::State& state) {
    RunOnAFullGroup(state, [](CZoneList& pane) { pane.RebuildList(); });
}
BENCHMARK(BM_ZoneListFillRows1024)->Unit(benchmark::kMillisecond);

void BM_ZoneListRefresh1024(benchmark::State& state) {
    RunOnAFullGroup(state, [](CZoneList& pane) { pane.RefreshFromImage(); });
}
BENCHMARK(BM_ZoneListRefresh1024)->Unit(benchmark::kMillisecond);

} // namespace
