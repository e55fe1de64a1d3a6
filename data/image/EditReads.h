#pragma once
// What an edit reads decides what it writes: a channel moved carries its
// record and its tag, a channel's tag is found through the index in its
// record, a channel taken out of use is looked for in the groups' list. A
// block the data do not hold is blank, so an edit that read one would carry
// the blank into the blocks it writes, or decide on it, even where the bytes
// it overwrites do not change. An edit is therefore judged by the blocks it
// reads as well as by those it changes.
//
// While an EditReads is open on an image, the data layer's accessors (a
// field, a channel record, a tag) report every block they reach in it and in
// the image it reads from (the channel clipboard's snapshot); a block the
// image read from does not hold is added to the edited image's unheldReads,
// and whoever takes the edit (the document, a commit) refuses it whole.
// Only the operations that change an image open one, so showing the data
// reads freely. A scope opened inside another one joins it.
#include "data/image/RadioDataImage.h"

#include <cstddef>
#include <cstdint>

class EditReads {
public:
    explicit EditReads(RadioDataImage* edited, const RadioDataImage* source = nullptr);
    ~EditReads();
    EditReads(const EditReads&) = delete;
    EditReads& operator=(const EditReads&) = delete;

    // What the accessors call. bytes is the accessed image's bytes and
    // offset the byte's place in it; an image no open scope reads is left
    // alone.
    static void NoteBytes(const std::uint8_t* bytes, std::size_t offset);
    static void NoteBlock(const RadioDataImage* image, std::uint16_t id);

private:
    // The open scope whose edit reads this image, or null.
    static EditReads* ReaderOf(const void* image);
    void NoteType(const RadioDataImage* image, std::uint16_t id);

    RadioDataImage* m_edited;
    const RadioDataImage* m_source;
    EditReads* m_outer;
};

// An edit that reads a block by other means than the accessors (the group
// list moves its members as the texts it shows of them): the block counts as
// read by an edit of the image, which must hold it.
void NoteEditRead(RadioDataImage* image, std::uint16_t id);
