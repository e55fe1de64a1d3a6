#pragma once
// The document's content: the working image that every screen edits, the
// reference copy taken at each successful load and save, the working image
// as the document last took it, each with its own tag buffer, and the image
// of the legacy data types. Allocated once and never reallocated, so the
// pointers screens hold stay valid for the life of the document. Whether
// the document changed is derived from the images (tags included), never
// stored.
#include "data/image/EditJudge.h"
#include "data/image/EditRefusal.h"
#include "data/image/LegacyDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeSet.h"

#include <memory>

class DocumentImages {
public:
    // The working image starts reset; the reference is filled by the first
    // TakeReference.
    DocumentImages();

    RadioDataImage* Working() { return m_working.Image(); }
    const RadioDataImage* Working() const { return m_working.Image(); }
    TagDataBuffer* WorkingTags() { return m_working.Tags(); }
    const RadioDataImage* Reference() const { return m_reference.Image(); }
    LegacyDataImage* Legacy() { return m_legacy.get(); }

    // The working image or its tags differ from the reference copy.
    bool DiffersFromReference() const;
    // The reference becomes a copy of the working image and its tags.
    void TakeReference();
    // The working image and its tags become a copy of the source's: the
    // images hold another content from now on, taken as it stands.
    void SetWorking(const RadioDataImage* source);

    // The main window's panes write straight into the working image; what
    // they wrote since the document last took the image is one edit, and
    // every piece of input is judged by what it read as well (EditJudge).
    // Taken when every block it changed, and every block it read, is
    // one the image holds: the changed types become selected, so that a
    // save keeps them. Undone whole when it changed or read a block the
    // image does not hold (the radio did not give it, the file lacked it):
    // a part of an edit alone is a state nobody set (a group's new tag
    // number without the tag typed), and what was read there is a blank (a
    // channel moved out of a block not held). Returns what refused it: the
    // types the image does not hold that the edit changed or read, and those
    // the data it copied from lacked; empty when the edit was taken or there
    // was none.
    EditRefusal SettleEdits();
    // What the working image holds now is the document's own (a file, a
    // radio's result, a committed screen, a save's rules), not an edit: what
    // an input read before counts only where the image changes after
    // (EditJudge::ImageTaken), so a command that takes such content within
    // its input ends in no refusal for what it read.
    void Settle();
    // Which content the working image holds: another number after each
    // SetWorking, the same while only edits change it.
    unsigned Content() const { return m_content; }

private:
    // The working image's unsettled reads are forgotten: it holds the
    // document's own data.
    void TakenAsItStands();

    RadioImageHolder m_working;
    RadioImageHolder m_reference;
    RadioImageHolder m_settled;
    // Judges each input of the main window by what it read of the working
    // image before it changed it.
    EditJudge m_judge{m_working.Image(), EditJudge::Inputs::MainWindow};
    std::unique_ptr<LegacyDataImage> m_legacy;
    unsigned m_content = 0;
};
