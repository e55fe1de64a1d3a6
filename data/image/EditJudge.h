#pragma once
// Every piece of the user's input is one edit of the data it works on and
// is judged as one: by the blocks it changed and by the blocks it read.
// The images whose edits are judged register while they live: the
// document's working image, which the main window's panes edit, and the
// private copy each screen edits (EditCopy). The window layer tells when a
// piece of input begins and ends, for the main window and for each modal
// window over it (its level: 0 for the main window, one more for each
// modal window opened over it). Each input opens an input's scope
// (EditReads) on the innermost image judged at its level, so every read of
// the accessors in it is seen whichever handler, pane or command made it,
// in that image, in a copy of it read instead, or in a screen's copy the
// input made; as the input ends, the blocks not held that it read before
// the image changed go into the image's unheldReads, and whoever takes the
// edit (the document, a screen's commit) refuses it whole. A read that no
// change followed decided nothing; one made while the data are only shown
// (ShowingData) counts only where the image changed before the showing
// ended, and what the image's keeper takes as its own (a file, a radio's
// result, a commit) is no change of the input's. User-interface thread only.
#include "data/image/EditRefusal.h"
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

#include <functional>
#include <string>

class EditJudge {
public:
    enum class Inputs {
        // Those of the main window, and of the windows over it that judge
        // no copy of their own: the document's working image.
        MainWindow,
        // Those of the windows opened over the input under way now (a
        // screen's dialog and what it opens in turn): a screen's copy.
        WindowsOpenedNow,
    };
    EditJudge(RadioDataImage* image, Inputs inputs);
    ~EditJudge();
    EditJudge(const EditJudge&) = delete;
    EditJudge& operator=(const EditJudge&) = delete;

    // What the window layer calls around each piece of input.
    static void InputBegins(int level);
    static void InputEnds(int level);
    // What the inputs open now read of the image before it changed counts
    // at once, for whoever takes the edit before they end: a command that
    // first stores the field being typed in takes that store within its
    // own input, and the input that made a screen's copy commits it. The
    // reads stay with the inputs: the keeper then takes the image as it
    // stands (ImageTaken), kept or put back, and a change the input makes
    // after that counts them again.
    static void CountOpenReads(RadioDataImage* image);
    // The same, given back: what a commit of a screen's copy made by an
    // input still open is refused for besides the copy's own reads.
    static EditRefusal OpenReadsBeforeAChange(const RadioDataImage* image);
    // The image's keeper took what the image holds now as its own, no edit
    // (a file opened, a radio's result, a commit, a save's rules): what the
    // open inputs read of it before counts only where it changes from now.
    static void ImageTaken(const RadioDataImage* image);
    // A screen's copy was committed into target: what the open inputs read
    // of the copy decides what they change of target after the commit.
    static void CopyCommitted(const RadioDataImage* copy, const RadioDataImage* target);

    // The blocks not held that the input open now read so far, of the image
    // it judges; empty outside an input. What the input copies out of the
    // data (a row's text to the clipboard) comes from these blocks.
    static DataTypeSet ReadSoFar();
    // The blocks not held the inputs open now read so far of the image (the
    // judged one, or a screen's copy an input read), outside showing.
    static DataTypeSet ReadSoFarOf(const RadioDataImage* image);
    // The image judged at the input open now, or null.
    static RadioDataImage* JudgedNow();

    // Text the input open now put on the clipboard carries the blocks not
    // held it was made from (ReadSoFar); an input that pastes the same text
    // later read them from the data it was copied from, and is refused
    // whole (the judged image's unheldSourceReads) where there were any.
    static void TextCopied(const std::string& text);
    static void TextPasted(const std::string& text);

    // What ShowingData calls as the outermost showing ends.
    static void ShowingEnds();
    // A write changed the image while the data were being shown
    // (EditReads::StoredWhileShowing).
    static void StoredWhileShowing(const RadioDataImage* image, std::uint16_t id);
    // Showing the data writes nothing: as each outermost showing ends, the
    // hook is told of the main window's image where a write changed it
    // while the showing lasted, and the blocks it changed (tests make it a
    // failure). An empty hook ends it.
    using WriteWhileShowing = std::function<void(const RadioDataImage* image, const DataTypeSet& changed)>;
    static void OnWriteWhileShowing(WriteWhileShowing hook);

    // One piece of input under way.
    struct Input;

private:
    bool Covers(int level) const { return level >= m_fromLevel; }

    RadioDataImage* m_image;
    int m_fromLevel;
    bool m_mainWindow;
};
