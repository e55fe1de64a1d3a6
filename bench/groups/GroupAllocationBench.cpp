// The group allocation dialog on a full radio (1,024 channels in 32 groups
// of 32, a display that shows the counts): its window built and filled as
// Channel > Group Allocation opens it (argument 0; target under 300 ms),
// and the grid reloaded from the image as after every edit (argument 1;
// target under 100 ms).
#include "bench/app/FullRadio.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "groups/allocation/CZoneAllocationDlg.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kGroups = 32;
constexpr int kMembers = 32;

void MakeAllocatedRadio(RadioImageHolder& holder) {
    MakeFullRadio(holder);
    RadioDataImage* image = holder.Image();
    SetRadioInfoMaxGroup(image, kGroups);
    WriteStoredField(kField_RadioInfoMaxCh, image->bytes, 1024);
    WriteStoredField(kField_RadioInfoDisplayType, image->bytes, 5);
    for (int group = 0; group < kGroups; ++group) {
        SetZoneMemberCount(image, group, kMembers);
        SetZoneAllocation(image, group, 0);
    }
    for (std::uint32_t p = 0; p < 1024; ++p)
        WriteStoredField(kField_ChListEntry, image->bytes, p, p);
}

void BM_GroupAllocation(benchmark::State& state) {
    TestApplication::Ensure();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    MakeAllocatedRadio(holder);
    if (state.range(0) == 0) {
        for (auto _ : state) {
            CZoneAllocationDlg dialog(holder.Image());
            dialog.Create(CZoneAllocationDlg::IDD);
            dialog.DestroyWindow();
            TestApplication::ProcessEvents();
        }
    } else {
        CZoneAllocationDlg dialog(holder.Image());
        dialog.Create(CZoneAllocationDlg::IDD);
        for (auto _ : state)
            dialog.ReloadGrid();
        dialog.DestroyWindow();
        TestApplication::ProcessEvents();
    }
    SetProfilePath("");
}
BENCHMARK(BM_GroupAllocation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
