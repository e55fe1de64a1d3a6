#pragma once
// What an edit reads decides what it writes: a channel moved carries its
// record and its tag, a channel's tag is found through the index in its
// record, a typed frequency is placed in the band the radio information
// gives. A block the data do not hold is blank, so an edit that read one
// would carry the blank into the blocks it writes, or decide on it, even
// where the bytes it overwrites do not change. An edit is therefore judged
// by the blocks it reads as well as by those it changes.
//
// Each piece of input opens an EditReads on the image it judges (EditJudge).
// While it is open, the data layer's accessors (a field, a channel record, a
// tag, the radio information) report every block they reach in that image,
// in a copy of it taken to be read there (a scratch image; a screen's copy
// made by the input, which is watched on its own), and in data an edit
// copies channels from (the channel clipboard's); a block the image read
// does not hold is recorded. A read counts only where the image it was
// judged for changed after it, for a read that nothing followed (an input
// that only looked at the data, a pane that shows the data again after the
// input stored its change) decided nothing. Reads made while the data are
// shown (ShowingData) count only where the image changed before the showing
// ended: showing stores nothing, and a store made there all the same (the
// writers of the data layer tell of one: WriteWatched) is decided by what
// was read before it. A write that leaves the bytes as they
// were carries nothing, so a write is judged by what it changes, not as a
// read.
#include "data/image/EditRefusal.h"
#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/ShowingData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class EditReads {
public:
    explicit EditReads(RadioDataImage* judged);
    ~EditReads();
    EditReads(const EditReads&) = delete;
    EditReads& operator=(const EditReads&) = delete;

    // The blocks not held read so far of the judged image and its scratch
    // copies, outside showing: what a change named now reached.
    const DataTypeSet& Recorded() const { return m_recorded; }
    // The blocks not held read so far of the image (the judged one, or a
    // screen's copy the input read), outside showing, changed after or not.
    DataTypeSet RecordedOf(const RadioDataImage* image) const;
    // What was read of the image (the judged one, or a screen's copy the
    // input read) before it changed (as it is now): the blocks the data
    // lack, and those the data pasted from lack.
    EditRefusal ReadBeforeAChange(const RadioDataImage* image) const;
    // The image's keeper took it as it is now as its own (a file, a radio's
    // result, a commit): what was read before counts only where the image
    // changes from now on.
    void Rebase(const RadioDataImage* image);
    // The image is no longer judged (a screen's copy dropped).
    void Forget(const RadioDataImage* image);
    // A screen's copy the input read was committed into target: all it read
    // of the copy, before or after the copy's last change, is read of target
    // as it is now, so a later change of target in the same input counts it.
    void CarryOver(const RadioDataImage* copy, const RadioDataImage* target);
    // The outermost showing ended: what it read with no store after it
    // decided nothing.
    void ShowingEnds();

    // Every block an input's scope sees read outside showing, held or not,
    // also goes into the set while one is given (null: none): what an edit
    // depends on, for a check that takes each of those blocks away in turn.
    static void RecordEveryInputRead(DataTypeSet* into);

    // What the accessors call. bytes is the accessed image's bytes and
    // offset the byte's place in it; an image no open scope reads is left
    // alone.
    static void NoteBytes(const std::uint8_t* bytes, std::size_t offset);
    static void NoteBlock(const RadioDataImage* image, std::uint16_t id);
    // What the writers call when a write changed the image while the data
    // were being shown (WriteWatched): the reads the showing made before
    // it count, and the tests hear of it (EditJudge::OnWriteWhileShowing).
    static void StoredWhileShowing(const std::uint8_t* bytes, std::size_t offset);
    static void StoredWhileShowing(const RadioDataImage* image, std::uint16_t id);
    // What CopyRadioImage calls once the target holds the source's content:
    // a copy of judged data is read as those data, and a copy of a judged
    // image carries what the open inputs read of it before it changed.
    static void NoteCopy(RadioDataImage* target, const RadioDataImage* source);

private:
    // The image as a first read of blocks not held found it, and those
    // blocks: a block counts where the image is no longer as it was then.
    struct AtRead {
        std::shared_ptr<const RadioImageHolder> image;
        EditRefusal blocks;
    };
    // An image whose reads the scope judges (the judged one, or a screen's
    // copy the input read): its reads; those of the showing under way; and
    // those of a showing that stored after them.
    struct Watched {
        const RadioDataImage* image;
        std::vector<AtRead> reads;
        EditRefusal shown;
        EditRefusal shownThenStored;
    };
    enum class Side { Edited, PastedFrom };

    static EditReads* ReaderOf(const RadioDataImage* image, const RadioDataImage** watched);
    void Note(const RadioDataImage* watched, std::uint16_t id, Side side);
    Watched& WatchedOf(const RadioDataImage* image);
    const Watched* Find(const RadioDataImage* image) const;
    std::shared_ptr<const RadioImageHolder> SnapshotOf(const RadioDataImage* image);

    RadioDataImage* m_judged;
    DataTypeSet m_recorded;
    std::vector<Watched> m_watched;
    EditReads* m_outer;
};

// Runs a write of count bytes (at most 16) at offset of an image's bytes:
// while the data are being shown, a write that changed them is a store made
// while showing (EditReads::StoredWhileShowing).
template <class Write>
void WriteWatched(const std::uint8_t* bytes, std::size_t offset, std::size_t count, Write&& write) {
    if (!ShowingData::Now()) {
        write();
        return;
    }
    std::uint8_t before[16];
    count = std::min<std::size_t>(count, sizeof before);
    std::memcpy(before, bytes + offset, count);
    write();
    if (std::memcmp(before, bytes + offset, count) != 0)
        EditReads::StoredWhileShowing(bytes, offset);
}
