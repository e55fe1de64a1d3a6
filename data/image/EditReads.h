#pragma once
// What an edit reads decides what it writes: a channel moved carries its
// record and its tag, a channel's tag is found through the index in its
// record, a typed frequency is placed in the band the radio information
// gives. A block the data do not hold is blank, so an edit that read one
// would carry the blank into the blocks it writes, or decide on it, even
// where the bytes it overwrites do not change. An edit is therefore judged
// by the blocks it reads as well as by those it changes.
//
// While an EditReads is open on an image, the data layer's accessors (a
// field, a channel record, a tag, the radio information) report every block
// they reach in it and in the image it reads from (the channel clipboard's
// snapshot); a block the image read from does not hold is recorded. Two
// kinds of scope record it:
//  - an input's scope (EditJudge opens one for every piece of input) keeps
//    what it read to itself: a block read counts only where the image
//    changed after the read, for a read that nothing followed (an input
//    that only looked at the data, a pane that shows the data again after
//    the input stored its change) decided nothing;
//  - an operation's own scope (a paste from the clipboard's snapshot) puts
//    them straight into the edited image's unheldReads (unheldSourceReads
//    for those of the image it copies from), so that whoever takes the edit
//    (the document, a commit) refuses it whole even if no byte changed.
// Showing the data (ShowingData) records nothing, inside a scope or not. A
// write that leaves the bytes as they were carries nothing, so a write is
// judged by what it changes, not as a read.
#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class EditReads {
public:
    enum class Kind {
        Operation, // straight into the edited image's unheldReads
        Input,     // kept in the scope (Recorded) for its owner to judge
    };

    explicit EditReads(RadioDataImage* edited, const RadioDataImage* source = nullptr,
                       Kind kind = Kind::Operation);
    ~EditReads();
    EditReads(const EditReads&) = delete;
    EditReads& operator=(const EditReads&) = delete;

    // An input's scope: the blocks not held it read, and those of them
    // that the image changed after (as it is now).
    const DataTypeSet& Recorded() const { return m_recorded; }
    DataTypeSet ReadBeforeAChange() const;
    // The same, taken out of the scope: those reads count once, where they
    // are taken; a later read of their blocks counts again if a change
    // follows it.
    DataTypeSet TakeReadBeforeAChange();

    // Every block an input's scope sees read, held or not, also goes into
    // the set while one is given (null: none): what an edit depends on, for
    // a check that takes each of those blocks away in turn.
    static void RecordEveryInputRead(DataTypeSet* into);

    // What the accessors call. bytes is the accessed image's bytes and
    // offset the byte's place in it; an image no open scope reads is left
    // alone.
    static void NoteBytes(const std::uint8_t* bytes, std::size_t offset);
    static void NoteBlock(const RadioDataImage* image, std::uint16_t id);

private:
    // The open scope whose edit reads this image, or null.
    static EditReads* ReaderOf(const void* image);
    void NoteType(const RadioDataImage* image, std::uint16_t id);

    // The image as an input's scope first read blocks not held: a block
    // counts where the image no longer is as it was at its first read.
    struct AtFirstRead {
        RadioImageHolder image;
        DataTypeSet blocks;
    };
    void NoteFirstRead(std::uint16_t id);

    RadioDataImage* m_edited;
    const RadioDataImage* m_source;
    Kind m_kind;
    DataTypeSet m_recorded;
    std::vector<AtFirstRead> m_firstReads;
    EditReads* m_outer;
};

// The data are being shown (a pane or a screen filled, a grid's cells
// worked out): no read counts as an edit's while one lives, whatever scope
// is open. Scopes of this kind nest.
class ShowingData {
public:
    ShowingData() { Begin(); }
    ~ShowingData() { End(); }
    // The same for a caller that cannot hold one (the window layer's
    // hooks around a window that initialises); calls pair up.
    static void Begin();
    static void End();
    ShowingData(const ShowingData&) = delete;
    ShowingData& operator=(const ShowingData&) = delete;
};

// An edit that decided on a block by other means than the accessors (the
// group list moves its members as the texts it shows of them; a typed
// frequency whose band the data lack): the block counts as read by an edit
// of the image, which is refused whole where the image does not hold it.
void NoteEditRead(RadioDataImage* image, std::uint16_t id);
