/*
 * Words a fault in a screen's description and delivers it. ReportScreenFault hands the message to
 * the handler all callers share or, with none set, writes it to the standard error.
 * ScreenControlText builds a prefix from the dialog's name and leaves the wording to ScreenIdText.
 */
#include "ui/screens/ScreenFaults.h"

#include "platform/win/resources/ResourceLoader.h"

#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace {

ScreenFaultHandler& Handler() {
    // Built on the first call, so registrations during static initialisation find it ready.
    static ScreenFaultHandler handler;
    return handler;
}

std::vector<std::string> NamesStartingWith(const std::vector<std::string>& names, std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& name : names)
        if (name.rfind(prefix, 0) == 0)
            found.push_back(name);
    return found;
}

} // namespace

ScreenFaultHandler SetScreenFaultHandler(ScreenFaultHandler handler) {
    std::swap(Handler(), handler);
    return handler;
}

void ReportScreenFault(const std::string& message) {
    if (Handler()) {
        Handler()(message);
        return;
    }
    // Shown whatever the debugger output is set to.
    std::cerr << "screens: " << message << '\n';
#ifndef NDEBUG
    std::abort();
#endif
}

std::string ScreenIdText(UINT id, std::string_view prefix) {
    const std::vector<std::string> all = ResourceLoader::Current().NamesOf(static_cast<long>(id));
    std::vector<std::string> names = NamesStartingWith(all, prefix);
    if (names.empty())
        names = all;
    if (names.empty())
        return std::to_string(id);
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " or ") + name;
    return text + " (" + std::to_string(id) + ")";
}

std::string ScreenControlText(UINT dialogId, UINT controlId) {
    const std::vector<std::string> dialogs =
        NamesStartingWith(ResourceLoader::Current().NamesOf(static_cast<long>(dialogId)), "IDD_");
    // For the single name IDD_ZU7_WRITING the prefix is IDC_ZU7_WRITING_; with no or several
    // dialog names it is not known which applies, so any IDC_ name will do.
    const std::string prefix = dialogs.size() == 1 ? "IDC_" + dialogs.front().substr(4) + "_" : "IDC_";
    return ScreenIdText(controlId, prefix);
}
