/*
 * Takes an edited copy's bytes into the image it came from in one step or not at all.
 * CommitRadioImage compares the two images, gathers refusals from the changed types and from the
 * reads recorded for the copy, and writes only when none was found. The comparison has to come
 * before the memcpy, because afterwards no difference is left to list.
 */
#include "data/image/RadioImageCommit.h"

#include "data/image/EditJudge.h"
#include "data/types/DataTypeRegistry.h"

#include <cstring>

DataTypeSet ChangedDataTypes(const RadioDataImage* before, const RadioDataImage* after, bool withTags) {
    DataTypeSet changed;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if ((row.area == BlockArea::Tag && !withTags) || GetDataTypeInfo(id) != 1)
            continue;
        const std::uint8_t* old = GetDataAddr(id, before);
        const std::uint8_t* now = GetDataAddr(id, after);
        // A type with no address in one of the images is passed over, not reported as changed.
        if (old != nullptr && now != nullptr && std::memcmp(old, now, row.record.size) != 0)
            changed.Add(id);
    }
    return changed;
}

namespace {

bool TagsTaken(const RadioDataImage* target, const RadioDataImage* source, bool withTags) {
    // Two images that share one tag buffer have no tags to take, and memcpy must not be given the
    // same memory twice.
    return withTags && target->tagBuffer != nullptr && source->tagBuffer != nullptr &&
           target->tagBuffer != source->tagBuffer;
}

} // namespace

EditRefusal CommitRadioImage(RadioDataImage* target, const EditCopy& copy, bool withTags) {
    EditRefusal refused;
    const RadioDataImage* source = copy.Image();
    if (target == nullptr || target == source)
        return refused;
    // A commit that changes nothing stores nothing, and nothing is refused.
    if (CompareRadioImages(target, source, TagsTaken(target, source, withTags) ? 1 : 0) == 0) {
        EditJudge::CopyCommitted(source, target);
        return refused;
    }
    const DataTypeSet changed = ChangedDataTypes(target, source, withTags);
    for (std::uint16_t id : changed.Ids())
        if (!target->Holds(id))
            refused.notHeld.Add(id);
    // What the copy's own inputs read, and what the input that made it read
    // of it before it changed (one that commits it before it ends).
    const EditRefusal maker = EditJudge::OpenReadsBeforeAChange(source);
    // Both sources of refusals are merged before the one test, so the caller gets all the reasons
    // together.
    refused.notHeld |= source->unheldReads;
    refused.notHeld |= maker.notHeld;
    refused.copiedFrom = source->unheldSourceReads;
    refused.copiedFrom |= maker.copiedFrom;
    if (!refused.Empty())
        return refused;
    for (std::uint16_t id : changed.Ids())
        target->MarkEdited(id);
    std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
    if (TagsTaken(target, source, withTags))
        std::memcpy(target->tagBuffer->bytes, source->tagBuffer->bytes, TagDataBuffer::kSize);
    EditJudge::CopyCommitted(source, target);
    return refused;
}
