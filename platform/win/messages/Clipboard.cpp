/*
 * Maps the Win32 clipboard calls onto QClipboard, with text converted between the program's bytes
 * and Qt strings. The open state is only the flag g_open, which EmptyClipboard and
 * SetClipboardText demand and the other text functions ignore.
 */
#include "platform/win/messages/Clipboard.h"

#include "platform/win/windows/UiText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

bool g_open = false;

QClipboard* Board() {
    // QGuiApplication::clipboard needs the application object, so callers get null without one.
    return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

BOOL OpenClipboard(HWND) {
    if (g_open || !Board())
        return FALSE;
    g_open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    // A close without an open changes nothing and returns FALSE.
    bool was = g_open;
    g_open = false;
    return was ? TRUE : FALSE;
}

BOOL EmptyClipboard() {
    if (!g_open)
        return FALSE;
    Board()->clear();
    return TRUE;
}

BOOL SetClipboardText(const std::string& text) {
    if (!g_open)
        return FALSE;
    Board()->setText(UiText::ToQt(text));
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    const QMimeData* data = Board() ? Board()->mimeData() : nullptr;
    return format == CF_TEXT && data && data->hasText() ? TRUE : FALSE;
}

std::string GetClipboardText() {
    return Board() ? UiText::FromQt(Board()->text()) : std::string();
}

void PutClipboardText(const std::string& text) {
    if (QClipboard* board = Board())
        board->setText(UiText::ToQt(text));
}
