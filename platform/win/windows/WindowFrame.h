#pragma once
// The frame a window manager draws around a top-level window: its title bar
// and borders. The toolkit learns it only once the window shows decorated;
// until then the frame of the program's other decorated windows stands for
// it, so that a rectangle given with its frame (SetWindowPos, the tracking
// limits, centring) comes out the same before the window shows as after.
#include <QMargins>

class QWidget;

// The window's frame, or the one it will get; none for a child, a window
// without a title bar, or while no decorated window has shown yet.
QMargins WindowFrameMargins(const QWidget* window);
// The frame the window has in its normal state, which its normal size and
// place and its tracking limits count. A window manager may draw a
// maximised or full-screen window without its borders: there the last
// frame seen on a window in its normal state stands for it.
QMargins NormalFrameMargins(const QWidget* window);
