/*
 * Checks message boxes along two paths: through the scripted responder, which records each request
 * and returns an answer queued beforehand, and through the Qt responder, which shows a real box.
 * Answers must be queued before the box is asked for. The requests carry text, caption, style bits
 * and optional button captions.
 */
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <thread>

namespace {

using MessageBoxTest = WindowTest;

TEST_F(MessageBoxTest, ScriptedResponderRecordsTheBoxAndReturnsTheQueuedAnswer) {
    messageBoxes.Answer(IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", MB_ICONEXCLAMATION), IDYES);
    MessageBoxRequest box = messageBoxes.Last();
    EXPECT_EQ(box.text, "Text");
    EXPECT_EQ(box.caption, "Caption");
    // MB_OK is 0, so only the icon's bits, 0x30, are left in the style.
    EXPECT_EQ(box.style, 0x30u);
}

TEST_F(MessageBoxTest, BoxFromWorkerThreadShowsOnUserInterfaceThread) {
    messageBoxes.Answer(IDNO);
    std::thread::id shownOn;
    int answer = 0;
    std::thread worker([&] {
        answer = MessageBox(nullptr, "Do you start downloading?", "HS730", MB_YESNO | MB_ICONINFORMATION);
    });
    // The worker waits for an answer that is given on this thread, so events must be handled here
    // until the box is recorded; joining first would leave both threads waiting.
    ASSERT_TRUE(UserInput::WaitUntil([&] { return messageBoxes.Records().size() == 1; }));
    worker.join();
    EXPECT_EQ(answer, IDNO);
    // MB_YESNO is 0x04 and MB_ICONINFORMATION 0x40, together 0x44.
    EXPECT_EQ(messageBoxes.Last().style, 0x44u);
}

TEST_F(MessageBoxTest, TranslatedButtonCaptionsReachTheResponder) {
    messageBoxes.Answer(IDOK);
    MessageBoxRequest request;
    request.text = "Port Open Error!";
    request.caption = "Error";
    request.style = MB_OKCANCEL;
    request.buttonCaptions = {{IDOK, "Aceptar"}, {IDCANCEL, "Cancelar"}};
    EXPECT_EQ(ShowMessageBox(request), IDOK);
    EXPECT_EQ(messageBoxes.Last().buttonCaptions.at(IDCANCEL), "Cancelar");
}

// The box a user sees copies its caption and text with Ctrl+C.
TEST_F(MessageBoxTest, CtrlCCopiesTheCaptionAndTheText) {
    QApplication::clipboard()->clear();
    // Armed before Show, which blocks until the box closes; the timer then fires inside the box's
    // own event loop.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        box->accept();
    });
    MessageBoxRequest request;
    request.text = "Cannot Save File!\n/data/radio.h730\nPermission denied";
    request.caption = "HS730";
    request.style = MB_OK | MB_ICONEXCLAMATION;
    QtMessageBoxResponder::Show(request);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "HS730\n\nCannot Save File!\n/data/radio.h730\nPermission denied");
}

TEST_F(MessageBoxTest, ProgramCaptionComesFromTheStringTable) {
    ResourceLoader::Install(ResourceScript::Parse("STRINGTABLE BEGIN 57344 \"HS730\" END", "title.rc"));
    EXPECT_EQ(QtMessageBoxResponder::ProgramCaption(), "HS730");
    // With an empty script there is no string to find, and the caption falls back to the test
    // program's name.
    ResourceLoader::Install(ResourceScript());
    EXPECT_EQ(QtMessageBoxResponder::ProgramCaption(), "test_platform_win");
}

} // namespace
