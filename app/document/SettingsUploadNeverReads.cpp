#include "app/document/SettingsUploadNeverReads.h"

#include "app/document/DocumentDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "data/types/DataTypeRegistry.h"
#include "serial/plans/ReadPlanTable.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint16_t kRadioInfoId = 5;
constexpr std::uint8_t kResetByte = 0xFF;

// The variant whose new document File > New gives for the data's band. A
// blank names none: only radio information the data hold does.
RadioVariantId NamedVariant(const RadioDataImage* image) {
    return image->Holds(kRadioInfoId) ? GetBandVariantId(image) : kNoRadioVariant;
}

// Reads the variant's default data file into newDocument; returns the types
// whose blocks it gave whole. Nothing is shown: a file missing or damaged
// only leaves blocks to the reset bytes.
DataTypeSet ReadNewDocument(RadioVariantId variant, RadioDataImage* newDocument) {
    const DataFileParse parse =
        ParseDocumentDataFile(GetModuleFolder() + GetDefaultDataFileName(variant, 1), newDocument);
    if (!parse.Taken())
        return {};
    DataTypeSet whole = newDocument->held;
    for (const BlockFaultNote& note : parse.faults)
        whole.Remove(static_cast<std::uint16_t>(note.id));
    return whole;
}

// The block of the type from the source over the image's (the reset bytes
// without a source), held and selected.
void GiveBlock(std::uint16_t id, const RadioDataImage* source, RadioDataImage* image) {
    std::uint8_t* block = GetDataAddr(id, image);
    const std::size_t size = FindDataType(id)->size;
    if (source == nullptr)
        std::memset(block, kResetByte, size);
    else if (source != image)
        std::memcpy(block, GetDataAddr(id, source), size);
    image->held.Add(id);
    image->selected.Add(id);
}

} // namespace

DataTypeSet SettingsUploadNeverReads() {
    DataTypeSet types;
    for (const ReadPlanRange& range : ReadPlanTable())
        if (range.kind == ReadPlanKind::Skip)
            for (unsigned id = range.first; id <= range.last; ++id)
                types.Add(static_cast<std::uint16_t>(id));
    return types;
}

void GiveSettingsUploadNeverReads(RadioDataImage* image, const RadioDataImage* user) {
    const std::vector<std::uint16_t> settings = SettingsUploadNeverReads().Ids();
    const bool userHoldsAll =
        std::all_of(settings.begin(), settings.end(), [user](std::uint16_t id) { return user->Holds(id); });
    RadioImageHolder newDocument;
    const DataTypeSet given =
        userHoldsAll ? DataTypeSet{} : ReadNewDocument(NamedVariant(image), newDocument.Image());
    for (const std::uint16_t id : settings) {
        if (GetDataAddr(id, image) == nullptr)
            continue;
        const RadioDataImage* source = user->Holds(id) ? user : given.Has(id) ? newDocument.Image() : nullptr;
        GiveBlock(id, source, image);
    }
}
