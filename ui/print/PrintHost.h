#pragma once
// The hidden window that parents every screen window created only to be
// printed or measured: such a screen initialises itself under it exactly as
// on the display (translation, values, restriction table), so its controls
// can be read without anything showing.
class CWnd;
class PrintableScreen;

// Created on first use; lives until the program ends.
extern CWnd* g_PrintHostWnd;

// An overlapped window, not visible, of no size and no title.
void CreatePrintHostWindow();
// Gives a screen without a window one under the print host: a dialog from
// its own template (screenId), a view as a child with screenId as its id.
// Any other screen, and a screen that has its window, stays as it is.
void CreateScreenWindow(PrintableScreen* screen);
