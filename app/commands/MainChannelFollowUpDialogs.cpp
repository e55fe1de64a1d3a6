/*
 * Opens the channel information window directly and sends the three ANI dialogs through Run, which
 * looks up the registered function by the dialog's enum value. Registration can come after
 * installation, since the lookup happens at each call.
 */
#include "app/commands/MainChannelFollowUpDialogs.h"

#include "channels/info/CCHInformation.h"

INT_PTR MainChannelFollowUpDialogs::RunChannelInformation(RadioDataImage* image, int channel, CWnd* parent) {
    CCHInformation window(channel, image, 0, parent);
    return window.DoModal();
}

INT_PTR MainChannelFollowUpDialogs::RunDtmfAni(RadioDataImage* image, CWnd* parent) {
    return Run(AniDialog::Dtmf, image, 0, parent);
}

INT_PTR MainChannelFollowUpDialogs::RunSdl1200AniSettings(RadioDataImage* image, int entry, CWnd* parent) {
    return Run(AniDialog::Sdl1200Settings, image, entry, parent);
}

INT_PTR MainChannelFollowUpDialogs::RunTelvexAni(RadioDataImage* image, CWnd* parent) {
    return Run(AniDialog::Telvex, image, 0, parent);
}

void MainChannelFollowUpDialogs::Register(AniDialog dialog, Runner runner) {
    // The enum value is the index, so a new dialog needs a larger m_runners. Registering again
    // replaces the earlier runner.
    m_runners[static_cast<int>(dialog)] = std::move(runner);
}

INT_PTR MainChannelFollowUpDialogs::Run(AniDialog dialog, RadioDataImage* image, int entry, CWnd* parent) {
    const Runner& runner = m_runners[static_cast<int>(dialog)];
    return runner ? runner(image, entry, parent) : IDCANCEL;
}

MainChannelFollowUpDialogs& InstallChannelFollowUpDialogs() {
    // Built on the first call; later calls return the same object with its runners.
    static MainChannelFollowUpDialogs dialogs;
    SetChannelFollowUpDialogs(&dialogs);
    return dialogs;
}
