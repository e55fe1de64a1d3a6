/*
 * Turns Qt drops of local files into WM_DROPFILES. DragAcceptFiles puts one shared event filter on
 * a window's widget; on a drop the filter gathers the paths and SendDroppedFiles sends them in an
 * HDROP__ that the handler reads with DragQueryFile and DragQueryPoint. The handle is a pointer to
 * a local object, so it is valid only until the send returns.
 */
#include "platform/win/messages/DropFiles.h"

#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstring>

namespace {

std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files.push_back(UiText::FromQt(url.toLocalFile()));
    return files;
}

// Takes drags of local files on the windows that accept them.
class DropTarget : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::DragEnter) {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            if (!LocalFiles(enter->mimeData()).empty())
                enter->acceptProposedAction();
            // Answered here even when nothing was accepted, so the widget's own drag handling does
            // not see it.
            return true;
        }
        if (event->type() != QEvent::Drop)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        HWND hwnd = WindowRegistry::FromWidget(static_cast<QWidget*>(object));
        std::vector<std::string> files = LocalFiles(drop->mimeData());
        if (!hwnd || files.empty())
            return false;
        drop->acceptProposedAction();
        // Qt counts from the widget's top, the message from its client area: with clientTop 20, a
        // drop at y 50 is reported at y 30.
        QPoint p = drop->position().toPoint() - QPoint(0, hwnd->clientTop);
        SendDroppedFiles(hwnd, files, POINT{p.x(), p.y()});
        return true;
    }
};

DropTarget* Target() {
    static auto* target = new DropTarget;
    return target;
}

} // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    if (!WindowRegistry::IsLive(hwnd) || !hwnd->widget)
        return;
    QWidget* widget = hwnd->widget;
    widget->setAcceptDrops(accept != FALSE);
    widget->removeEventFilter(Target());
    if (accept) {
        widget->installEventFilter(Target());
        hwnd->exStyle |= WS_EX_ACCEPTFILES;
    } else {
        hwnd->exStyle &= ~WS_EX_ACCEPTFILES;
    }
}

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size) {
    if (!drop)
        return 0;
    if (index == 0xFFFFFFFF)
        return static_cast<UINT>(drop->files.size());
    if (index >= drop->files.size())
        return 0;
    const std::string& path = drop->files[index];
    // Length without the ending null, so a caller needs a buffer one larger to get the whole path.
    if (!buffer || size == 0)
        return static_cast<UINT>(path.size());
    // One byte is kept for the null: a 10-byte path and size 5 copy 4 bytes and return 4.
    std::size_t n = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
    if (!drop || !point)
        return FALSE;
    *point = drop->point;
    return TRUE;
}

void DragFinish(HDROP) {}

void SendDroppedFiles(HWND hwnd, const std::vector<std::string>& files, POINT point) {
    HDROP__ drop;
    drop.files = files;
    drop.point = point;
    MessageDispatch::Send(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(&drop), 0);
}
