#pragma once
// The sample application started in the test's own process, with its
// profile in a temporary folder; the main window goes at the end.
#include "SampleApp.h"
#include "SampleDoc.h"
#include "SampleFrame.h"
#include "SampleLog.h"
#include "SamplePaneView.h"

#include "platform/win/testing/WindowTest.h"
#include "support/TempDir.h"

#include <algorithm>

class SampleFixture : public WindowTest {
protected:
    void SetUp() override { SampleLog::Clear(); }
    void TearDown() override {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        WindowTest::TearDown();
    }
    bool Start(const std::vector<std::string>& arguments = {}) {
        app.m_pszProfileName = dir.File("sample.ini");
        app.SetCommandLine(arguments);
        if (!app.InitInstance())
            return false;
        frame = app.Frame();
        return frame != nullptr;
    }
    SampleDoc* Doc() const { return dynamic_cast<SampleDoc*>(frame->GetActiveDocument()); }
    static bool Logged(const std::string& line) {
        const auto& lines = SampleLog::Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    TempDir dir;
    SampleApp app{false};
    SampleFrame* frame = nullptr;
};
