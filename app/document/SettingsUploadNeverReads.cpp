#include "app/document/SettingsUploadNeverReads.h"

#include "app/document/DocumentDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "data/types/DataTypeRegistry.h"
#include "serial/plans/ReadPlanTable.h"
#include "share/program/SystemHelpers.h"

#include <cstring>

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

DataTypeSet WantedTypes(const RadioDataImage* image, UnreadSettingsSource source) {
    DataTypeSet wanted;
    for (const std::uint16_t id : SettingsUploadNeverReads().Ids())
        if (source == UnreadSettingsSource::Upload || !image->Holds(id))
            wanted.Add(id);
    return wanted;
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

void GiveSettingsUploadNeverReads(RadioDataImage* image, UnreadSettingsSource source) {
    const DataTypeSet wanted = WantedTypes(image, source);
    if (wanted.Empty())
        return;
    RadioImageHolder newDocument;
    const DataTypeSet given = ReadNewDocument(NamedVariant(image), newDocument.Image());
    for (const std::uint16_t id : wanted.Ids()) {
        std::uint8_t* block = GetDataAddr(id, image);
        if (block == nullptr)
            continue;
        const std::size_t size = FindDataType(id)->size;
        if (given.Has(id))
            std::memcpy(block, GetDataAddr(id, newDocument.Image()), size);
        else
            std::memset(block, kResetByte, size);
        image->held.Add(id);
        image->selected.Add(id);
    }
}
