// The 2-tone system list on a full radio: its window built, set up and
// filled as the 2-Tone System screen opens it (argument 0), the grid
// reloaded from the image (argument 1) and every cell stored as OK does
// (argument 2). Target: each under 100 ms.
#include "bench/app/FullRadio.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "signalling/C2ToneSystemView1.h"
#include "signalling/TwoToneSystemOptionTables.h"
#include "tests/support/TempDir.h"
#include "ui/print/PrintHost.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TwoToneSystemList(benchmark::State& state) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    BuildTwoToneSystemTables();
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    MakeFullRadio(holder);
    if (state.range(0) == 0) {
        for (auto _ : state) {
            C2ToneSystemView1 view(holder.Image());
            CreateScreenWindow(&view);
            view.OnInitialUpdate();
        }
    } else {
        C2ToneSystemView1 view(holder.Image());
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
BENCHMARK(BM_TwoToneSystemList)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
