#pragma once
// Base fixture of tests that open windows: the application exists, every
// message box, popup menu and file dialog must be scripted and every modal
// dialog expected, and what a test destroyed is deleted before the next
// one starts.
#include "platform/win/testing/ModalDriver.h"
#include "platform/win/testing/ScriptedFileDialogs.h"
#include "platform/win/testing/ScriptedMessageBoxResponder.h"
#include "platform/win/testing/ScriptedPopupMenus.h"
#include "platform/win/testing/TestApplication.h"

#include <gtest/gtest.h>

class WindowTest : public ::testing::Test {
protected:
    WindowTest() { TestApplication::Ensure(); }
    void TearDown() override { TestApplication::ProcessEvents(); }

    ScriptedMessageBoxResponder messageBoxes;
    ScriptedPopupMenus popupMenus;
    ScriptedFileDialogs fileDialogs;
    ModalDriver modal;
};
