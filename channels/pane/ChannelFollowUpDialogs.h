#pragma once
// The dialogs the channel grid opens that belong to other parts of the
// program: the channel information window of the CH Info button, and the
// settings of the ANI system chosen in the ANI popup (DTMF ANI, SDL1200 ANI
// settings, Telvex ANI). Each runs modally on the image it is given and
// answers with the dialog's result; the part that owns a dialog installs
// the runner. Without one installed these dialogs do not open and the grid
// carries on as after Cancel.
#include "platform/win/messages/WinTypes.h"

class CWnd;
struct RadioDataImage;

class ChannelFollowUpDialogs {
public:
    virtual ~ChannelFollowUpDialogs() = default;

    virtual INT_PTR RunChannelInformation(RadioDataImage* image, int channel, CWnd* parent) = 0;
    virtual INT_PTR RunDtmfAni(RadioDataImage* image, CWnd* parent) = 0;
    // entry: the channel's SDL1200 call entry (0-127); 128 or more, and 255,
    // open the settings with no call shown.
    virtual INT_PTR RunSdl1200AniSettings(RadioDataImage* image, int entry, CWnd* parent) = 0;
    virtual INT_PTR RunTelvexAni(RadioDataImage* image, CWnd* parent) = 0;
};

// The runner the channel grid asks; null when there is none.
ChannelFollowUpDialogs* GetChannelFollowUpDialogs();
void SetChannelFollowUpDialogs(ChannelFollowUpDialogs* dialogs);
