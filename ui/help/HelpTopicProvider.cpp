/*
 * Passes help requests from screens to the opener, or writes a debug line when there is none.
 */
#include "ui/help/HelpTopicProvider.h"

#include "platform/sys/core/DebugOutput.h"
#include "ui/help/DialogHelpPage.h"
#include "ui/help/HelpTopicMap.h"

bool HelpTopicProvider::HasHelpTopic(int rid) const {
    // The leading :: picks the map's free function; without it the method would call itself
    // without end.
    return ::HasHelpTopic(rid);
}

void HelpTopicProvider::ShowHelpContext(int rid, CWnd* owner) {
    const std::string topic = HelpPageOfContext(rid);
    if (m_opener)
        m_opener(rid, topic, owner);
    else
        DebugPrintf("Help: no viewer for context %d (%s)\n", rid, topic.c_str());
}

void HelpTopicProvider::ShowContents(CWnd* owner) {
    if (m_opener)
        m_opener(0, "", owner);
    else
        DebugPrintf("Help: no viewer for the contents\n");
}
