// The sample application: a frame of six cells over one document.
#include "SampleApp.h"
#include "SampleDoc.h"
#include "SampleFrame.h"
#include "SampleLog.h"
#include "SamplePaneView.h"

#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "support/TempDir.h"

#include <QImage>
#include <QWidget>

namespace {

// Starts the sample application inside the test process with one file on its command line and
// checks what the user would then see. The fixture clears the log, and Start prepares the
// application before running InitInstance. The test then follows the result from the frame to its
// document, its six cells and their panes, the status bar and a saved picture.
class SampleAppTest : public WindowTest {
protected:
    void SetUp() override { SampleLog::Clear(); }
    void TearDown() override {
        // A start that failed early may have left no main window to destroy.
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        WindowTest::TearDown();
    }
    bool Start(const std::vector<std::string>& arguments) {
        // The profile name and the command line have to be in place before InitInstance runs; the
        // profile lies in the temporary folder, so the test does not depend on the user's own
        // settings.
        app.m_pszProfileName = dir.File("sample.ini");
        app.SetCommandLine(arguments);
        return app.InitInstance() != FALSE;
    }

    // Declared before app so that it is destroyed after it: the folder outlives the application
    // that uses it.
    TempDir dir;
    SampleApp app{false};
};

TEST_F(SampleAppTest, OpensTheCommandLineFileInAFrameOfSixCells) {
    std::string file = dir.Write("radio.smp", "alpha");
    ASSERT_TRUE(Start({file}));
    SampleFrame* frame = app.Frame();
    ASSERT_NE(frame, nullptr);
    auto* doc = dynamic_cast<SampleDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_text, "alpha");
    EXPECT_EQ(doc->GetPathName(), file);
    EXPECT_EQ(frame->GetWindowText(), "radio.smp - Frame Sample");
    EXPECT_TRUE(frame->IsWindowVisible());

    // Three rows of two cells; each cell's view hosts its pane at the view's size.
    EXPECT_EQ(frame->Outer().GetRowCount(), 3);
    for (int cell = 0; cell < 6; ++cell) {
        SamplePaneView* view = frame->Cell(cell);
        ASSERT_NE(view, nullptr) << cell;
        EXPECT_EQ(view->GetDocument(), doc);
        ASSERT_NE(view->GetPane(), nullptr);
        // Template ids follow the cell index: cell 0 has 201 and cell 5 has 206.
        EXPECT_EQ(view->GetPane()->GetTemplateId(), 201u + cell);
        CRect client, pane;
        view->GetClientRect(&client);
        view->GetPane()->GetWindowRect(&pane);
        EXPECT_EQ(pane.Size(), client.Size()) << cell;
        EXPECT_GT(client.Width(), 0) << cell;
        EXPECT_GT(client.Height(), 0) << cell;
    }
    int cur = 0, min = 0;
    frame->Outer().GetRowInfo(0, cur, min);
    EXPECT_EQ(cur, 90);
    EXPECT_EQ(min, 70);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), "COM1 / 460800bps");

    app.OnIdle(0); // the bars as the update handlers set them
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Ready");
    std::string shot = ::testing::TempDir() + "frame_sample.png";
    ASSERT_TRUE(Screenshot::Save(frame, shot));
    // QImage is null when the file cannot be read as a picture, so this checks the content and not
    // just that a file was written.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

} // namespace
