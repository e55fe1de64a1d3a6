#include "data/image/EditReads.h"

#include "data/types/DataTypeRecord.h"
#include "data/types/DataTypeRegistry.h"

#include <cstddef>

static_assert(offsetof(RadioDataImage, bytes) == 0, "an image and its bytes share their address");

namespace {

// The innermost open scope of this thread: edits run on the user-interface
// thread, and a job's thread opens none.
thread_local EditReads* t_innermost = nullptr;
thread_local int t_showing = 0;
DataTypeSet* g_everyInputRead = nullptr;

bool Counting() {
    return t_innermost != nullptr && t_showing == 0;
}

} // namespace

EditReads::EditReads(RadioDataImage* edited, const RadioDataImage* source, Kind kind)
    : m_edited(edited), m_source(source), m_kind(kind), m_outer(t_innermost) {
    t_innermost = this;
}

EditReads::~EditReads() {
    t_innermost = m_outer;
}

EditReads* EditReads::ReaderOf(const void* image) {
    for (EditReads* scope = t_innermost; scope != nullptr; scope = scope->m_outer)
        if (image == scope->m_edited || (image != nullptr && image == scope->m_source))
            return scope;
    return nullptr;
}

void EditReads::RecordEveryInputRead(DataTypeSet* into) {
    g_everyInputRead = into;
}

void EditReads::NoteType(const RadioDataImage* image, std::uint16_t id) {
    if (id == kDataTypeTableEnd)
        return;
    if (m_kind == Kind::Input && g_everyInputRead != nullptr)
        g_everyInputRead->Add(id);
    if (image->Holds(id))
        return;
    if (m_kind == Kind::Input)
        NoteFirstRead(id);
    else if (image == m_source && m_source != m_edited)
        m_edited->unheldSourceReads.Add(id);
    else
        m_edited->unheldReads.Add(id);
}

void EditReads::NoteFirstRead(std::uint16_t id) {
    m_recorded.Add(id);
    for (const AtFirstRead& at : m_firstReads)
        if (at.blocks.Has(id))
            return;
    // Reads with no change between them share the image as it was then.
    if (m_firstReads.empty() || CompareRadioImages(m_edited, m_firstReads.back().image.Image(), 1) != 0) {
        m_firstReads.emplace_back();
        CopyRadioImage(m_firstReads.back().image.Image(), m_edited);
    }
    m_firstReads.back().blocks.Add(id);
}

DataTypeSet EditReads::TakeReadBeforeAChange() {
    DataTypeSet read;
    std::erase_if(m_firstReads, [this, &read](const AtFirstRead& at) {
        if (CompareRadioImages(m_edited, at.image.Image(), 1) == 0)
            return false;
        read |= at.blocks;
        return true;
    });
    return read;
}

DataTypeSet EditReads::ReadBeforeAChange() const {
    DataTypeSet read;
    for (const AtFirstRead& at : m_firstReads)
        if (CompareRadioImages(m_edited, at.image.Image(), 1) != 0)
            read |= at.blocks;
    return read;
}

void EditReads::NoteBytes(const std::uint8_t* bytes, std::size_t offset) {
    if (!Counting())
        return;
    // The bytes are an image's first member, so an image's bytes and the
    // image share their address.
    if (EditReads* scope = ReaderOf(bytes))
        scope->NoteType(reinterpret_cast<const RadioDataImage*>(bytes), DataTypeAtImageOffset(offset));
}

void EditReads::NoteBlock(const RadioDataImage* image, std::uint16_t id) {
    if (!Counting())
        return;
    if (EditReads* scope = ReaderOf(image))
        scope->NoteType(image, id);
}

void ShowingData::Begin() {
    ++t_showing;
}

void ShowingData::End() {
    --t_showing;
}

void NoteEditRead(RadioDataImage* image, std::uint16_t id) {
    if (image != nullptr && !image->Holds(id))
        image->unheldReads.Add(id);
}
