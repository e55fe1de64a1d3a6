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
// as the input ends, the blocks not held that it read before the image
// changed go into the image's unheldReads, and whoever takes the edit (the
// document, a screen's commit) refuses it whole. A read that no change
// followed decided nothing, and showing the data never counts
// (ShowingData). User-interface thread only.
#include "data/image/RadioDataImage.h"

#include <memory>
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
    // What the inputs open now on the image read before it changed counts
    // at once, for whoever takes the edit before they end: a command that
    // first stores the field being typed in takes that store within its
    // own input.
    static void CountOpenReads(RadioDataImage* image);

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

    RadioDataImage* m_image;
    int m_fromLevel;
};
