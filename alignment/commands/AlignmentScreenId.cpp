/*
 * Maps a dialog's run-time class and its kind to a screen id through a table, falling back to the
 * caller's id.
 */
#include "alignment/commands/AlignmentScreenId.h"

#include "platform/sys/core/Object.h"

#include <cstring>

namespace {

constexpr int kDefault = -1;
constexpr int kKinds = 6;

struct ScreenIdRow {
    const char* className;
    int ids[kKinds];
};

// Rows by class name, so that the table holds every alignment screen
// whichever of them this program has.
constexpr ScreenIdRow kScreenIds[] = {
    {"CCHBaseMaxDev", {277, 276, 278, 279, 280, kDefault}},
    {"CCHBaseTxPower", {307, 310, 309, 308, kDefault, kDefault}},
    {"CCHBaseSubAudioDialog", {339, 340, 341, 342, 343, 344}},
    {"CCHBaseVOX", {284, kDefault, 285, 286, 287, 288}},
    {"CCHBaseFrequency", {kDefault, kDefault, kDefault, kDefault, kDefault, kDefault}},
};

// Compares names from the object's own class up through its bases, so a class derived from a
// listed one uses that row. The object must not be null.
bool IsKindOfClassNamed(const CObject* object, const char* className) {
    for (const CRuntimeClass* c = object->GetRuntimeClass(); c != nullptr; c = c->baseClass)
        if (std::strcmp(c->className, className) == 0)
            return true;
    return false;
}

} // namespace

int GetAlignmentScreenId(const CObject* dialog, int kind, int defaultId) {
    if (dialog == nullptr || kind < 0 || kind >= kKinds)
        return defaultId;
    for (const ScreenIdRow& row : kScreenIds)
        if (IsKindOfClassNamed(dialog, row.className))
            return row.ids[kind] == kDefault ? defaultId : row.ids[kind];
    return defaultId;
}
