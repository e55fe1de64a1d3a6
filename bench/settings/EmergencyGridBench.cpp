// The emergency systems grid on a full radio (1,024 channels, 32 groups):
// its window made and every list and row filled for the 17 emergency
// records, as the Emergency dialog opens it. Target: under 30 ms.
#include "bench/app/FullRadio.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "share/program/XmlProfile.h"
#include "tests/support/TempDir.h"
#include "ui/print/PrintHost.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EmergencyGrid(benchmark::State& state) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    MakeFullRadio(holder);
    for (auto _ : state) {
        CEmergencyGridDlg grid(holder.Image());
        CreateScreenWindow(&grid);
        grid.DestroyWindow();
        TestApplication::ProcessEvents();
    }
    SetProfilePath("");
}
BENCHMARK(BM_EmergencyGrid)->Unit(benchmark::kMillisecond);

} // namespace
