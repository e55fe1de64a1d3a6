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
// the accessors in it is seen whichever handler, pane or command made it;
// as the input ends, an input that changed that image leaves the blocks not
// held that it read in the image's unheldReads, and whoever takes the edit
// (the document, a screen's commit) refuses it whole. An input that
// changed nothing decided nothing, and showing the data never counts
// (ShowingData). User-interface thread only.
#include "data/image/RadioImageHolder.h"

#include <memory>
#include <string>

class EditJudge {
public:
    // Judges the inputs of the main window and of the windows over it
    // that judge no copy of their own. settled is the image as its keeper
    // last took it, against which a change is seen (the document's settled
    // copy, which it keeps in step).
    EditJudge(RadioDataImage* image, const RadioDataImage* settled);
    // Judges a copy for the inputs of the windows opened over the current
    // input (a screen's dialog and what it opens); the judge keeps the
    // copy as each input left it, to see what the next one changes.
    explicit EditJudge(RadioDataImage* copy);
    ~EditJudge();
    EditJudge(const EditJudge&) = delete;
    EditJudge& operator=(const EditJudge&) = delete;

    // What the window layer calls around each piece of input.
    static void InputBegins(int level);
    static void InputEnds(int level);

    // The blocks not held that the input open now read so far, of the image
    // it judges; empty outside an input. What the input copies out of the
    // data (a row's text to the clipboard) comes from these blocks.
    static DataTypeSet ReadSoFar();
    // The image judged at the input open now, or null.
    static RadioDataImage* JudgedNow();

    // Text the input open now put on the clipboard carries the blocks not
    // held it was made from (ReadSoFar); an input that pastes the same text
    // later read them from the data it was copied from, and is refused
    // whole (the judged image's unheldSourceReads) where there were any.
    static void TextCopied(const std::string& text);
    static void TextPasted(const std::string& text);

    // One piece of input under way.
    struct Input;

private:
    bool Covers(int level) const { return level >= m_fromLevel; }
    void Close(const DataTypeSet& read);
    bool ChangedSinceSettled();

    RadioDataImage* m_image;
    const RadioDataImage* m_settled;
    std::unique_ptr<RadioImageHolder> m_ownSettled;
    bool m_settledTaken = true;
    int m_fromLevel;
};
