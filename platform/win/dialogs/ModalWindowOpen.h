#pragma once
// Whether a modal window of this program is open: a dialog run with DoModal
// (from the start of its run to its end, shown or running without a window),
// a file dialog, or any window the toolkit runs modally (a message box, the
// print and page-setup dialogs). While one is open the program's other
// windows wait for it: the windows it owns (the related-items window beside a
// screen, a help window opened from it) still show and take keys, but nothing
// may act on the document the modal window works on. User-interface thread only.
bool IsModalWindowOpen();

// Counts a modal window as open from the start of its run to its end, also
// while the toolkit does not know it as modal: a dialog that initialises
// before it shows, one that runs without a window, a file dialog that a test
// answers by script.
class ModalWindowScope {
public:
    ModalWindowScope();
    ~ModalWindowScope();
    ModalWindowScope(const ModalWindowScope&) = delete;
    ModalWindowScope& operator=(const ModalWindowScope&) = delete;
};
