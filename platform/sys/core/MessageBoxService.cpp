/*
 * Passes each request to the installed responder, or to a fallback that prints it and declines.
 */
#include "platform/sys/core/MessageBoxService.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex g_responderLock;
MessageBoxResponder g_responder;

int FallbackResponder(const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s%s%s\n", request.caption.c_str(), request.caption.empty() ? "" : ": ",
                 request.text.c_str());
    return DecliningAnswer(request.style);
}

} // namespace

int DecliningAnswer(unsigned style) {
    // The mask drops icon and default-button bits: 0x0024, a yes/no box with a question icon,
    // becomes 0x0004 and gives IDNO.
    switch (style & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDCANCEL;
    }
}

void SetMessageBoxResponder(MessageBoxResponder responder) {
    std::lock_guard<std::mutex> lock(g_responderLock);
    g_responder = std::move(responder);
}

int ShowMessageBox(const MessageBoxRequest& request) {
    MessageBoxResponder responder;
    {
        // Copied under the lock but called outside it, so a responder may itself show a box or
        // install another responder without a deadlock.
        std::lock_guard<std::mutex> lock(g_responderLock);
        responder = g_responder;
    }
    return responder ? responder(request) : FallbackResponder(request);
}

int HSMessageBox(const std::string& text, const std::string& caption, unsigned style) {
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    request.style = style;
    return ShowMessageBox(request);
}
