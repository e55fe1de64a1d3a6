// The 2-tone and 5-tone system lists on a full radio: the window built, set
// up and filled as the screen opens it (argument 0), the grid reloaded from
// the image (argument 1) and every cell stored as OK does (argument 2).
// Target: each under 100 ms.
#include "bench/app/FullRadio.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "signalling/C2ToneSystemView1.h"
#include "signalling/TwoToneSystemOptionTables.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"
#include "tests/support/TempDir.h"
#include "ui/print/PrintHost.h"

#include <benchmark/benchmark.h>

namespace {

template <class List> void BenchToneList(benchmark::State& state, void (*buildTables)()) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    buildTables();
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    // The 5-tone list with every column it can show.
    WriteProfileInt("SetupType", "FiveTone", 1);
    RadioImageHolder holder;
    MakeFullRadio(holder);
    if (state.range(0) == 0) {
        for (auto _ : state) {
            List view(holder.Image());
            CreateScreenWindow(&view);
            view.OnInitialUpdate();
        }
    } else {
        List view(holder.Image());
        CreateScreenWindow(&view);
        view.OnInitialUpdate();
        for (auto _ : state) {
            if (state.range(0) == 1)
                view.LoadGrid();
            else
                view.SaveAllCells();
        }
    }
    TestApplication::ProcessEvents();
    SetProfilePath("");
}

void BM_TwoToneSystemList(benchmark::State& state) {
    BenchToneList<C2ToneSystemView1>(state, BuildTwoToneSystemTables);
}
BENCHMARK(BM_TwoToneSystemList)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FiveToneSystemList(benchmark::State& state) {
    BenchToneList<C5ToneSystemView1>(state, BuildFiveToneSystemTables);
}
BENCHMARK(BM_FiveToneSystemList)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
