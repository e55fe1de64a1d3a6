#pragma once
// The help page of a screen that the help topic map gives no page: the one
// place that names it. The page lies in the screen's folder of the help
// (the folder its own page and its controls' pages are kept in) and is
// named after the screen's English caption in capitals, letters and digits
// only ("Front Panel" gives "FRONTPANEL.htm"); a screen without a caption is
// named by its template id. Help page names are "/"-separated here.
#include <string>

// The page of the screen (its dialog template id), e.g.
// "Hestara/Common/FRONTPANEL.htm"; a screen the help has no folder for lies
// at the top: "Hestara/<name>.htm".
std::string DialogHelpPage(int screenId);
// The help folder of the screen under "Hestara"; empty when it has none.
std::string DialogHelpFolder(int screenId);
// A topic path as this system names pages: every "\" read as "/".
std::string HelpPageName(const std::string& topicPath);
// The page a help context opens, the one way every help request finds its
// page (F1, the Help buttons, Help > Get Started, the help panes): the map's
// page of the key, else of the key without its control (the screen key in
// the key's first field), else of the screen's plain key, else the screen's
// own page (DialogHelpPage). Context 0 asks for no page (the help's first
// page opens).
std::string HelpPageOfContext(int rid);
