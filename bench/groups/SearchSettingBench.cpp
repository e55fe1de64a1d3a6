// The search setting dialog on a full radio (1,024 channels, 32 groups):
// its window built and filled as Channel > Search Setting opens it, then
// closed (argument 0), and its part of the printed document (argument 1).
// Target: under 100 ms.
#include "bench/app/FullRadio.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "groups/search/CSearchSettingDlg.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SearchSetting(benchmark::State& state) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    MakeFullRadio(holder);
    for (int group = 0; group < CSearchSettingDlg::kGridRows; ++group)
        WriteStoredField(kField_ZoneStatus, holder.Image()->bytes, 6, static_cast<std::uint32_t>(group));
    for (auto _ : state) {
        CSearchSettingDlg dialog(holder.Image());
        if (state.range(0) == 0) {
            dialog.Create(CSearchSettingDlg::IDD);
        } else {
            std::string html;
            bool more = false;
            dialog.GetHtml(html, holder.Image(), &more, true);
        }
        dialog.DestroyWindow();
        TestApplication::ProcessEvents();
    }
    SetProfilePath("");
}
BENCHMARK(BM_SearchSetting)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
