// FillRelatedItems of the pane for every setting of the type table, one
// after another, on a full image (every data type filled). Target: under
// 20 ms for all of them together.
#include "bench/data/FullImage.h"
#include "digital/DigitalScreens.h"
#include "groups/GroupScreens.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "settings/SettingsScreens.h"
#include "share/program/XmlProfile.h"
#include "signalling/SignallingScreens.h"
#include "tests/support/TempDir.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/options/RelatedItemTables.h"
#include "ui/related/CRelatedDlg.h"
#include "ui/related/RelatedItemRegistry.h"
#include "ui/related/RelatedItemsHost.h"

#include <benchmark/benchmark.h>

namespace {

// Times one pass over the related-item type table, so the reported figure is the cost of all its
// rows together and not of one fill. The host below registers itself as the current
// RelatedItemsHost and hands out the working image from the holder. Set-up, from registering the
// item tables to creating the pane's window, stays outside the timed loop.
class FullImageHost : public RelatedItemsHost {
public:
    explicit FullImageHost(const RadioDataImage* image) : m_image(image) { SetRelatedItemsHost(this); }
    // Clears the registration whichever host is current, so two of these must not overlap in
    // lifetime.
    ~FullImageHost() override { SetRelatedItemsHost(nullptr); }
    const RadioDataImage* WorkingImage() override { return m_image; }
    bool IsRelatedPaneShown() override { return true; }

private:
    // Borrowed: the RadioImageHolder must outlive the host.
    const RadioDataImage* m_image;
};

void BM_FillEverySetting(benchmark::State& state) {
    TestApplication::Ensure();
    // The library may call this function several times while it settles the iteration count, so
    // these registrations can run more than once in a process.
    RegisterSettingsRelatedItems();
    RegisterSignallingRelatedItems();
    RegisterDigitalRelatedItems();
    RegisterGroupRelatedItems();
    CVSFlexGrid::RegisterControlClass();
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    TempDir temp;
    SetProfilePath(temp.File("hs730.xml"));
    RadioImageHolder holder;
    FillFullImage(holder);
    // Declared after the holder and before the window, so it is destroyed after the window and
    // before the image it points to.
    FullImageHost host(holder.Image());
    CRelatedDlg window(nullptr);
    window.Create();
    CRelatedItem& pane = window.Pane();
    pane.SetCellState(true);
    pane.SetCurrentChannel(5);
    int shown = 0;
    for (auto _ : state) {
        for (const RelatedItemTypeRow& row : RelatedItemTypeRows())
            shown += pane.FillRelatedItems(row.rid);
    }
    // Uses the sum, so the compiler cannot drop the additions as dead work.
    benchmark::DoNotOptimize(shown);
    window.DestroyWindow();
    TestApplication::ProcessEvents();
    SetProfilePath("");
}
BENCHMARK(BM_FillEverySetting)->Unit(benchmark::kMillisecond);

} // namespace
