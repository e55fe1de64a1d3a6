/*
 * Counts running modal scopes, a number rather than a flag so that nested ones work, and also asks
 * Qt.
 */
#include "platform/win/dialogs/ModalWindowOpen.h"

#include <QApplication>

namespace {

int g_openModalWindows = 0;

} // namespace

bool IsModalWindowOpen() {
    return g_openModalWindows > 0 || QApplication::activeModalWidget() != nullptr;
}

ModalWindowScope::ModalWindowScope() {
    ++g_openModalWindows;
}

ModalWindowScope::~ModalWindowScope() {
    --g_openModalWindows;
}
