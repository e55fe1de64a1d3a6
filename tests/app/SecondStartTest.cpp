// A second start of the real program hands its file to this one, the first
// copy running in the test's process, and ends; without a file it only
// brings the first copy's window back.
#include "AppFixture.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

class SecondStartTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The program runs from the test's folder, so whatever it writes stays there.
        std::filesystem::copy_file(HS730_PROGRAM, dir.File("HS730"));
    }
    int RunSecond(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HS730_RUNTIME_DIR", QString::fromStdString(dir.File("run")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QString::fromStdString(dir.File("HS730")), arguments);
        EXPECT_TRUE(second.waitForStarted(PatienceMs()));
        // The first copy answers on its user-interface thread, so keep it running.
        EXPECT_TRUE(UserInput::WaitUntil([&] { return second.state() == QProcess::NotRunning; }));
        return second.exitCode();
    }
};

TEST_F(SecondStartTest, HandsItsFileToTheFirstCopyOrOnlyRaisesIt) {
    ASSERT_TRUE(Start());
    frame->ShowWindow(SW_SHOWMINIMIZED);
    UserInput::ProcessEvents();
    EXPECT_EQ(RunSecond({}), 0);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return !frame->IsIconic(); }));
    EXPECT_TRUE(Doc()->GetPathName().empty()); // still the new document

    const std::string file = dir.File("from second start.h730");
    std::filesystem::copy_file(dir.File("default_kpr480ud.h730"), file);
    EXPECT_EQ(RunSecond({QString::fromStdString(file)}), 0);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->GetPathName() == file; }));
    EXPECT_FALSE(Doc()->IsModified());
}

} // namespace
