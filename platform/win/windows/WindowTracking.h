#pragma once
// The tracking limits of a top-level window with a sizing border: the
// window asks itself with WM_GETMINMAXINFO (sizes counting its frame) and
// the toolkit keeps it within them. A window the new limits resized hears
// WM_SIZE.
class CWnd;

void ApplyWindowTrackingLimits(CWnd* window);
