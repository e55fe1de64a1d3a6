/*
 * Keeps one process-wide std::function, built empty on first use; the setter replaces it, and the
 * apply call runs it only when non-empty.
 */
#include "serial/ui/DialogControlsInitializer.h"

namespace {
DialogControlsInitializer& Installed() {
    static DialogControlsInitializer initializer;
    return initializer;
}
} // namespace

void SetDialogControlsInitializer(DialogControlsInitializer initializer) {
    Installed() = std::move(initializer);
}

void ApplyDialogControlsInitializer(CWnd* dialog, int subScreen, int dialogId) {
    if (Installed())
        Installed()(dialog, subScreen, dialogId);
}
