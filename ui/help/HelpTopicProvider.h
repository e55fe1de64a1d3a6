#pragma once
// The help provider of the program's screens (see ContextHelp.h) backed by
// the help topic map: whether a key has a page of its own comes from the
// map; opening a context hands the path of its page (the key's, else the
// screen's, HelpPageOfContext) to the opener, which shows it
// (the program's is the help window, HelpWindow.h). Without an opener
// nothing opens.
#include "ui/help/ContextHelp.h"

#include <functional>
#include <string>

class HelpTopicProvider : public HelpProvider {
public:
    // rid: the help context; topicPath: the page inside the help file,
    // "/"-separated (empty for the help's first page); owner: the window
    // asking.
    using Opener = std::function<void(int rid, const std::string& topicPath, CWnd* owner)>;

    explicit HelpTopicProvider(Opener opener = {}) : m_opener(std::move(opener)) {}
    bool HasHelpTopic(int rid) const override;
    void ShowHelpContext(int rid, CWnd* owner) override;
    // The opener with context 0 and no page: the help file's first page.
    void ShowContents(CWnd* owner) override;

private:
    Opener m_opener;
};
