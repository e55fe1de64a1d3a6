#pragma once
// The dialogs that edit one channel setting of the channel grid apart from
// the grid: list popups (scan group, emergency system, VOX, privacy, contact),
// the time-out and ANI popups, the sub-audio code list, the choosers of the
// signalling number, PRXS and announcement number, and the channel
// information window. Each works on a private copy of the image and its tag
// buffer that goes back over the working image only when the dialog ends
// with OK; some lead on to a second dialog, which starts from the committed
// state.
#include "data/image/EditCopy.h"
#include "platform/win/messages/WinTypes.h"

class ChannelList;

class ChannelCellPopups {
public:
    enum Kind {
        kNone = 0,
        kList = 1,
        kChannelInformation = 2,
        kTimeOut = 3,
        kAni = 4,
        kDtmfAni = 5,
        kSdl1200Ani = 6,
        kSignalingNo = 7,
        kSubAudio = 8,
        kPrxs = 9,
        kAnnounceNo = 10,
        kContact = 11,
        kTelvexAni = 12,
    };

    explicit ChannelCellPopups(ChannelList& pane);

    // Runs the cell's popup and those it leads to: 1 when a dialog ended
    // with OK or a sub-audio popup ran, else 0.
    int Open(int channel, int column);
    // The popup of the cell; kNone when the column has none for this channel.
    int KindOf(int channel, int column) const;

private:
    // What one dialog left: its result, whether that counts as OK, and the
    // popup it leads to (with the column that popup edits).
    struct Outcome {
        INT_PTR result = 0;
        bool ok = false;
        int next = kNone;
        int nextColumn = 0;
    };

    Outcome RunNamed(int kind, RadioDataImage* copy, int channel, int column);
    Outcome Run(int kind, RadioDataImage* copy, int channel, int column);
    Outcome RunAni(RadioDataImage* copy, int channel);
    Outcome RunFollowUp(int kind, RadioDataImage* copy, int channel);
    Outcome RunSignalingNo(RadioDataImage* copy, int channel);
    Outcome RunAnnounceNo(RadioDataImage* copy, int channel);
    Outcome RunPrxs(RadioDataImage* copy, int channel);
    void Commit(const EditCopy& copy, int channel, int column);
    void ShowResult(int kind, bool ok, int channel, int column);

    ChannelList& m_pane;
};
