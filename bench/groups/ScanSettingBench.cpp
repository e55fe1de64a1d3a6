// The scan screens on a full radio (1,024 channels, 32 groups): the Scan
// Setting dialog's window built and filled as Channel > Scan Setting opens
// it, then closed (argument 0), and the expert grid built and printed as
// the printed document takes it (argument 1). Target: under 100 ms.
#include "bench/app/FullRadio.h"
#include "groups/scan/CScanSettingBasicDlg.h"
#include "groups/scan/CScanSettingDlg.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ScanSetting(benchmark::State& state) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    MakeFullRadio(holder);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            CScanSettingBasicDlg dialog(holder.Image());
            dialog.Create(CScanSettingBasicDlg::IDD);
            dialog.DestroyWindow();
        } else {
            CScanSettingDlg grid(holder.Image());
            std::string html;
            bool more = false;
            grid.GetHtml(html, holder.Image(), &more, true);
            grid.DestroyWindow();
        }
        TestApplication::ProcessEvents();
    }
    SetProfilePath("");
}
BENCHMARK(BM_ScanSetting)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
