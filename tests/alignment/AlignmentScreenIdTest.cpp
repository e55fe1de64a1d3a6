// The screen id of every alignment screen class and kind.
#include "alignment/commands/AlignmentScreenId.h"
#include "alignment/screens/CCHBaseFrequency.h"
#include "alignment/screens/CCHBaseMaxDev.h"
#include "alignment/screens/CCHBaseSubAudioDialog.h"
#include "alignment/screens/CCHBaseTxPower.h"
#include "alignment/screens/CCHBaseVOX.h"
#include "alignment/screens/CCHBaselineADJ.h"
#include "platform/win/windows/DynamicClass.h"

#include <gtest/gtest.h>

namespace {

// A screen derived from one that has a row takes that row.
class CDerivedMaxDev : public CCHBaseMaxDev {
public:
    // With a null image and kind 0 the screen serves only as an object of its class; no window is
    // ever opened.
    CDerivedMaxDev() : CCHBaseMaxDev(nullptr, 0) {}
    HS_DECLARE_DYNAMIC(CDerivedMaxDev)
};
// Names CCHBaseMaxDev as the parent in the runtime class, the link by which a class without a row
// of its own can be traced to its parent's ids.
HS_IMPLEMENT_DYNAMIC(CDerivedMaxDev, CCHBaseMaxDev);

TEST(AlignmentScreenIdTest, ClassAndKindGiveTheScreenId) {
    const CCHBaseMaxDev maxDev(nullptr, 0);
    const CDerivedMaxDev derived;
    const CCHBaseTxPower txPower(nullptr, 0);
    const CCHBaseSubAudioDialog subAudio(0, nullptr, 0);
    const CCHBaseVOX vox(nullptr, 0);
    const CCHBaseFrequency frequency(nullptr);
    const CCHBaselineADJ menu(nullptr, "");
    constexpr int d = 999; // the caller's own template id
    // Each row is indexed by kind + 1. A class may have gaps and need not count upwards: vox has
    // no id for kind 1 and goes on with 285 at kind 2, while txPower runs 307, 310, 309, 308.
    const struct {
        const CObject* dialog;
        int ids[8]; // kinds -1 to 6
    } cases[] = {
        {&maxDev, {d, 277, 276, 278, 279, 280, d, d}},
        {&derived, {d, 277, 276, 278, 279, 280, d, d}},
        {&txPower, {d, 307, 310, 309, 308, d, d, d}},
        {&subAudio, {d, 339, 340, 341, 342, 343, 344, d}},
        {&vox, {d, 284, d, 285, 286, 287, 288, d}},
        {&frequency, {d, d, d, d, d, d, d, d}},
        {&menu, {d, d, d, d, d, d, d, d}},
    };
    // Kinds -1 and 6 are out of range for every class here, so both ends of each row must give
    // back the caller's id.
    for (const auto& c : cases)
        for (int kind = -1; kind <= 6; ++kind)
            EXPECT_EQ(GetAlignmentScreenId(c.dialog, kind, d), c.ids[kind + 1])
                << c.dialog->GetRuntimeClass()->className << " kind " << kind;
}

} // namespace
