#pragma once
// The program's runner of the dialogs the channel screens open beyond their
// own popups: the Channel Information window (built here), and the ANI
// settings dialogs of the ANI popup, which the screens that build them
// register; an ANI dialog with no runner registered does not open and
// answers IDCANCEL, so the grid carries on as after Cancel.
#include "channels/pane/ChannelFollowUpDialogs.h"

#include <functional>

class MainChannelFollowUpDialogs : public ChannelFollowUpDialogs {
public:
    // image and parent; the SDL1200 settings also get the entry (0 for the others).
    using Runner = std::function<INT_PTR(RadioDataImage* image, int entry, CWnd* parent)>;
    enum class AniDialog { Dtmf, Sdl1200Settings, Telvex };

    INT_PTR RunChannelInformation(RadioDataImage* image, int channel, CWnd* parent) override;
    INT_PTR RunDtmfAni(RadioDataImage* image, CWnd* parent) override;
    INT_PTR RunSdl1200AniSettings(RadioDataImage* image, int entry, CWnd* parent) override;
    INT_PTR RunTelvexAni(RadioDataImage* image, CWnd* parent) override;

    // An empty runner removes the one registered.
    void Register(AniDialog dialog, Runner runner);

private:
    INT_PTR Run(AniDialog dialog, RadioDataImage* image, int entry, CWnd* parent);

    Runner m_runners[3];
};

// The one runner of the program, installed as the channel screens' runner.
MainChannelFollowUpDialogs& InstallChannelFollowUpDialogs();
