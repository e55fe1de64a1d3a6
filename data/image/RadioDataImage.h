#pragma once
// The whole state of one radio as one flat block of bytes. Screens, jobs and
// files reach its data types through GetDataAddr; the areas before the data
// types are reached by fixed offsets. Beside the bytes the image knows which
// data types it holds and which a save writes: every copy of the image
// carries them, so a job run on a copy changes only the copy's.
//
// The image refers to its own TagDataBuffer. In the radio's layout that
// reference occupies the four bytes at kTagReferenceOffset, which cannot hold
// a pointer here, so the pointer lives beside the bytes; the four bytes stay
// part of the image but carry nothing, never count in a comparison and belong
// to no data type, so they never reach a file or the radio.
#include "data/image/TagDataBuffer.h"
#include "data/types/DataTypeSet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Where an image's content came from, which tells why a block it does not
// hold is blank.
enum class ImageOrigin : std::uint8_t {
    File,   // a data file; a new image too, which a default file fills
    Upload, // the radio, read by an Upload
};

struct RadioDataImage {
    static constexpr std::size_t kSize = 251064;

    // Regions by byte offset.
    static constexpr std::size_t kByteAreaOffset = 0; // 4096 bytes of byte-addressed memory
    static constexpr std::size_t kByteAreaSize = 4096;
    static constexpr std::size_t kFlashOffset = 4096; // flash block b at kFlashOffset + 512 * b
    static constexpr std::size_t kFlashBlockSize = 512;
    static constexpr std::size_t kFlashBlockCount = 224;
    static constexpr std::size_t kFlashBlock224Offset = 118784;     // its first 256 bytes only
    static constexpr std::size_t kAnnouncementParamOffset = 119040; // three 32-bit words
    static constexpr std::size_t kTagReferenceOffset = 119052;
    static constexpr std::size_t kTagReferenceSize = 4;
    static constexpr std::size_t kDataTypesOffset = 119056;
    static constexpr std::size_t kUnusedOffset = 215936; // 26,624 bytes no data type uses
    static constexpr std::size_t kUnusedSize = 26624;

    std::uint8_t bytes[kSize];
    TagDataBuffer* tagBuffer;
    // The data types whose blocks hold data: they came from a file that
    // carried them, from the radio, or from the user's edit. A block the
    // file lacked or the radio did not give to an Upload is not held: it is
    // blank, no write sends it to a radio and no check decides on it. A new
    // image holds every type.
    DataTypeSet held = DataTypeSet::Every();
    // The data types a save writes; a new image selects every type.
    DataTypeSet selected = DataTypeSet::Every();
    // Set by the read that filled the image: a data file or an Upload.
    ImageOrigin origin = ImageOrigin::File;
    // The blocks not held that an edit of this image read since whoever
    // keeps the image last took it (EditReads): such an edit carried a blank
    // or decided on one, and is refused whole.
    DataTypeSet unheldReads;
    // The same for the data the edit copied from (the clipboard's channels
    // or text, taken from data that lacked these blocks): the edit is
    // refused whole, and the user told where the blank came from.
    DataTypeSet unheldSourceReads;
    // Whose edits a read of the image is judged for (EditReads): the number
    // the judge of edits gives the data while it judges them (EditJudge), and
    // the number of the judged data the image is a copy of, taken to be read
    // (CopyRadioImage); 0 for none. Data edits copy channels from (the
    // channel clipboard's) are read for the edit under way, whose user is
    // told apart what they lacked.
    std::uint64_t judgedAs = 0;
    std::uint64_t copyOf = 0;
    bool pastedFrom = false;

    bool Holds(std::uint16_t id) const { return held.Has(id); }
    // Whether the image holds every one of the types: a rule that reads or
    // changes them decides on real bytes only, never on a blank.
    bool HoldsAll(std::initializer_list<std::uint16_t> ids) const {
        return std::all_of(ids.begin(), ids.end(), [this](std::uint16_t id) { return Holds(id); });
    }
    // The user changed the block: the next save writes it. Only a block the
    // image holds takes an edit; one it does not hold stays blank and
    // unselected.
    void MarkEdited(std::uint16_t id) {
        if (Holds(id))
            selected.Add(id);
    }
    // The block is the radio's, read or written by a job: held, and the
    // next save writes it.
    void TakeFromRadio(std::uint16_t id) {
        held.Add(id);
        selected.Add(id);
    }
    // The block holds nothing: neither held nor saved.
    void LeaveBlank(std::uint16_t id) {
        held.Remove(id);
        selected.Remove(id);
    }
};

// Prepares an image for new content: every byte 0xFF, then the firmware
// information blocks (ids 0-2) 0x00 when enabled. The tag buffer, the
// reference to it and the flags are left as they are.
void ResetRadioImage(RadioDataImage* image);
// The type's block blank, in the image or its tag buffer, with the bytes a
// reset gives it (0x00 for the firmware information, else 0xFF). The flags
// are left as they are.
void ResetDataBlock(RadioDataImage* image, std::uint16_t id);

// 0 when equal, else 1 or -1 by the first differing byte compared unsigned
// (1 when a's byte is the greater). The tag reference and the flags never
// count. With
// withTags set, equal images go on to compare their tag buffers; a missing
// tag buffer is below any present one.
int CompareRadioImages(const RadioDataImage* a, const RadioDataImage* b, int withTags);

// Copies the image bytes, the flags, the origin and the reads of blocks not
// held, and the tag buffer's bytes into the target's own tag buffer; the
// target keeps its reference. A copy of judged data is read as those data,
// and carries what the inputs open now read of them before they changed
// (EditReads::NoteCopy).
void CopyRadioImage(RadioDataImage* target, const RadioDataImage* source);
// The same without the tags: the target's tag buffer keeps its bytes.
void CopyRadioImageWithoutTags(RadioDataImage* target, const RadioDataImage* source);
// The source's bytes and tag bytes alone, into an image kept only to be
// compared with later (ContentDiffers): no flag, no read and no judge
// goes with them.
void CopyRadioImageContent(RadioDataImage* target, const RadioDataImage* source);
// Whether the image's bytes, and its tags where it has a tag buffer, differ
// from those of a content copy.
bool ContentDiffers(const RadioDataImage* image, const RadioDataImage* copy);
