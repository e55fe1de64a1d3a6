#include "data/image/EditReads.h"

#include "data/image/EditJudge.h"
#include "data/image/ShowingData.h"
#include "data/types/DataTypeRecord.h"
#include "data/types/DataTypeRegistry.h"

#include <algorithm>
#include <utility>

static_assert(offsetof(RadioDataImage, bytes) == 0, "an image and its bytes share their address");

namespace {

// The innermost open scope of this thread: edits run on the user-interface
// thread, and a job's thread opens none.
thread_local EditReads* t_innermost = nullptr;
DataTypeSet* g_everyInputRead = nullptr;

// The judged data an image is, or is a copy of (0: none).
std::uint64_t DataOf(const RadioDataImage* image) {
    return image->judgedAs != 0 ? image->judgedAs : image->copyOf;
}

bool Differs(const RadioDataImage* image, const RadioImageHolder& at) {
    return ContentDiffers(image, at.Image());
}

EditRefusal& operator|=(EditRefusal& into, const EditRefusal& more) {
    into.notHeld |= more.notHeld;
    into.copiedFrom |= more.copiedFrom;
    return into;
}

} // namespace

EditReads::EditReads(RadioDataImage* judged) : m_judged(judged), m_outer(t_innermost) {
    t_innermost = this;
}

EditReads::~EditReads() {
    t_innermost = m_outer;
}

void EditReads::RecordEveryInputRead(DataTypeSet* into) {
    g_everyInputRead = into;
}

// The innermost scope that reads the image, and the image whose reads it
// judges there: the judged image for itself and its scratch copies, a
// screen's copy the input made for that copy. Data edits copy from are read
// by the innermost scope for its judged image.
EditReads* EditReads::ReaderOf(const RadioDataImage* image, const RadioDataImage** watched) {
    if (image->pastedFrom) {
        *watched = t_innermost->m_judged;
        return *watched != nullptr ? t_innermost : nullptr;
    }
    for (EditReads* scope = t_innermost; scope != nullptr; scope = scope->m_outer) {
        if (scope->m_judged == nullptr)
            continue;
        const std::uint64_t judged = scope->m_judged->judgedAs;
        if (image == scope->m_judged || (judged != 0 && image->judgedAs == 0 && image->copyOf == judged)) {
            *watched = scope->m_judged;
            return scope;
        }
        if (judged != 0 && image->judgedAs != 0 && image->copyOf == judged) {
            *watched = image;
            return scope;
        }
    }
    return nullptr;
}

void EditReads::NoteBytes(const std::uint8_t* bytes, std::size_t offset) {
    if (t_innermost == nullptr)
        return;
    // The bytes are an image's first member, so an image's bytes and the
    // image share their address.
    NoteBlock(reinterpret_cast<const RadioDataImage*>(bytes), DataTypeAtImageOffset(offset));
}

void EditReads::NoteBlock(const RadioDataImage* image, std::uint16_t id) {
    if (t_innermost == nullptr || id == kDataTypeTableEnd)
        return;
    const RadioDataImage* watched = nullptr;
    EditReads* scope = ReaderOf(image, &watched);
    if (scope == nullptr)
        return;
    const bool showing = ShowingData::Now();
    if (!showing && g_everyInputRead != nullptr && !image->pastedFrom)
        g_everyInputRead->Add(id);
    if (!image->Holds(id))
        scope->Note(watched, id, image->pastedFrom ? Side::PastedFrom : Side::Edited);
}

void EditReads::Note(const RadioDataImage* watched, std::uint16_t id, Side side) {
    Watched& w = WatchedOf(watched);
    if (ShowingData::Now()) {
        (side == Side::Edited ? w.shown.notHeld : w.shown.copiedFrom).Add(id);
        return;
    }
    if (side == Side::Edited && watched == m_judged)
        m_recorded.Add(id);
    const auto has = [id, side](const AtRead& at) {
        return (side == Side::Edited ? at.blocks.notHeld : at.blocks.copiedFrom).Has(id);
    };
    if (std::any_of(w.reads.begin(), w.reads.end(), has))
        return;
    // Reads with no change between them share the image as it was then.
    if (w.reads.empty() || Differs(watched, *w.reads.back().image))
        w.reads.push_back({SnapshotOf(watched), {}});
    (side == Side::Edited ? w.reads.back().blocks.notHeld : w.reads.back().blocks.copiedFrom).Add(id);
}

EditReads::Watched& EditReads::WatchedOf(const RadioDataImage* image) {
    for (Watched& w : m_watched)
        if (w.image == image)
            return w;
    m_watched.push_back({image, {}, {}, {}});
    return m_watched.back();
}

const EditReads::Watched* EditReads::Find(const RadioDataImage* image) const {
    for (const Watched& w : m_watched)
        if (w.image == image)
            return &w;
    return nullptr;
}

// The image as it is now, shared with the last snapshot of it while the
// image is as that one was.
std::shared_ptr<const RadioImageHolder> EditReads::SnapshotOf(const RadioDataImage* image) {
    const Watched* w = Find(image);
    if (w != nullptr && !w->reads.empty() && !Differs(image, *w->reads.back().image))
        return w->reads.back().image;
    auto snapshot = std::make_shared<RadioImageHolder>();
    CopyRadioImageContent(snapshot->Image(), image);
    return snapshot;
}

EditRefusal EditReads::ReadBeforeAChange(const RadioDataImage* image) const {
    EditRefusal read;
    if (const Watched* w = Find(image)) {
        read |= w->shownThenStored;
        for (const AtRead& at : w->reads)
            if (Differs(image, *at.image))
                read |= at.blocks;
    }
    return read;
}

void EditReads::Rebase(const RadioDataImage* image) {
    for (Watched& w : m_watched) {
        if (w.image != image)
            continue;
        w.shownThenStored = EditRefusal();
        if (w.reads.empty())
            continue;
        AtRead all{SnapshotOf(image), {}};
        for (const AtRead& at : w.reads)
            all.blocks |= at.blocks;
        w.reads = {all};
    }
}

DataTypeSet EditReads::RecordedOf(const RadioDataImage* image) const {
    if (image == m_judged)
        return m_recorded;
    DataTypeSet read;
    if (const Watched* w = Find(image))
        for (const AtRead& at : w->reads)
            read |= at.blocks.notHeld;
    return read;
}

void EditReads::CarryOver(const RadioDataImage* copy, const RadioDataImage* target) {
    const Watched* from = Find(copy);
    if (from == nullptr || from->reads.empty())
        return;
    EditRefusal blocks;
    for (const AtRead& at : from->reads)
        blocks |= at.blocks;
    if (target == m_judged)
        m_recorded |= blocks.notHeld;
    const std::shared_ptr<const RadioImageHolder> now = SnapshotOf(target);
    Watched& into = WatchedOf(target);
    if (!into.reads.empty() && into.reads.back().image == now)
        into.reads.back().blocks |= blocks;
    else
        into.reads.push_back({now, blocks});
}

void EditReads::Forget(const RadioDataImage* image) {
    std::erase_if(m_watched, [image](const Watched& w) { return w.image == image; });
    if (image == m_judged)
        m_judged = nullptr;
}

void EditReads::ShowingEnds() {
    for (Watched& w : m_watched)
        w.shown = EditRefusal();
}

void EditReads::StoredWhileShowing(const std::uint8_t* bytes, std::size_t offset) {
    // The bytes are an image's first member, so an image's bytes and the
    // image share their address; no other image is matched.
    StoredWhileShowing(reinterpret_cast<const RadioDataImage*>(bytes), DataTypeAtImageOffset(offset));
}

void EditReads::StoredWhileShowing(const RadioDataImage* image, std::uint16_t id) {
    for (EditReads* scope = t_innermost; scope != nullptr; scope = scope->m_outer)
        for (Watched& w : scope->m_watched)
            if (w.image == image) {
                w.shownThenStored |= w.shown;
                if (image == scope->m_judged)
                    scope->m_recorded |= w.shown.notHeld;
            }
    EditJudge::StoredWhileShowing(image, id);
}

void EditReads::NoteCopy(RadioDataImage* target, const RadioDataImage* source) {
    if (target->judgedAs == 0)
        target->copyOf = DataOf(source);
    if (source->judgedAs == 0)
        return;
    EditRefusal read;
    for (const EditReads* scope = t_innermost; scope != nullptr; scope = scope->m_outer)
        read |= scope->ReadBeforeAChange(source);
    target->unheldReads |= read.notHeld;
    target->unheldSourceReads |= read.copiedFrom;
}
