// HS730 as a program: start-up without a profile, the start-up file, the
// main window with its bars and cells, and what shut-down leaves in the
// profile and the log.
#include "AppFixture.h"

#include "data/radio/RadioVariant.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CRecentFileList.h"
#include "platform/win/testing/Screenshot.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {

using HestaraAppTest = AppFixture;

// Follows one run from an empty folder to exit. What the window shows is checked while the program
// runs; the saved settings are checked after Close, since shut-down writes them.
TEST_F(HestaraAppTest, StartsWithoutAProfileAndSavesItsSettingsAtExit) {
    const std::string shot = ::testing::TempDir() + "hs730_main_window.png";
    // Guards the premise: a profile already present would make the check after Start meaningless.
    ASSERT_FALSE(std::filesystem::exists(dir.File("HS730.xml")));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(std::filesystem::exists(dir.File("HS730.xml")));
    EXPECT_NE(Log().find("---Startup HS--- (File:[.\\app\\Hestara] Line:[427]) HestaraApp::InitInstance"),
              std::string::npos)
        << Log();
    EXPECT_EQ(GetRadioVariantId(Doc()->GetWorkingImage()), 369); // no Hardware keys: the fallback
    EXPECT_TRUE(Doc()->GetPathName().empty());                   // a default file gives no file
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(frame->GetWindowText(), "<none> - HS730 for KPR-480");
    EXPECT_EQ(frame->StatusBar().GetPaneText(1), "COM1 / 460800bps");
    EXPECT_TRUE(frame->ToolBar().IsWindowVisible());
    ASSERT_NE(frame->GetMenu(), nullptr);
    EXPECT_EQ(frame->GetMenu()->GetMenuString(0, MF_BYPOSITION), "&File");
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_NE(frame->GetCell(cell), nullptr) << cell;
    ASSERT_TRUE(Screenshot::Save(frame, shot));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());

    // The window and document checks stand before this call, and the profile and exit log checks
    // after it.
    Close();
    EXPECT_NE(Log().find("---Shutdown HS--- (File:[.\\app\\Hestara] Line:[463]) HestaraApp::ExitInstance"),
              std::string::npos);
    EXPECT_EQ(Profile("Configure", "ComPort"), "1");
    EXPECT_EQ(Profile("Configure", "BaudRate"), "460800");
    EXPECT_EQ(Profile("Configure", "ComType"), "1");
    // The radio's identity is saved although no Hardware keys were there at the start: these
    // values describe the fallback variant 369, and the next start can pick its default file by
    // them.
    EXPECT_EQ(Profile("Hardware", "FreqBand"), "1024");
    EXPECT_EQ(Profile("Hardware", "ProductType"), "2");
    EXPECT_EQ(Profile("Hardware", "LCDType"), "0");
    EXPECT_EQ(Profile("Hardware", "KeyType"), "0");
    EXPECT_EQ(Profile("MainItem", "Item_CONV0"), "1");
    EXPECT_EQ(Profile("MainItem", "Item_CONV42"), "1");
    EXPECT_EQ(Profile("MainItem", "Item_CONV3"), "1"); // 33406: column 4
    // Splitter positions depend on the layout, so no exact number is expected.
    for (const char* section : {"Spl1v0", "Spl1", "Spl21", "Spl2"})
        EXPECT_NE(Profile(section, "SplitterPosition"), "-") << section;
    // The first start takes the work area (no window manager: no frame).
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // X and Y hold the window's width and height, not its position, which is why they are compared
    // with the size of the work area.
    EXPECT_EQ(Profile("MainScreen", "X"), std::to_string(work.width()));
    EXPECT_EQ(Profile("MainScreen", "Y"), std::to_string(work.height()));
    EXPECT_EQ(Profile("MainScreen", "Maximize"), "0");
    EXPECT_EQ(Profile("ToolBar", "Visible"), "1");
    EXPECT_EQ(Profile("StatusBar", "Visible"), "1");
}

// The keys are written before Start, which reads them. Band 770 and product type 2 are enough to
// select variant 368; the display and keypad keys are left out.
TEST_F(HestaraAppTest, OpensTheDefaultFileOfTheRadioLastWorkedOn) {
    WriteProfileInt("Hardware", "FreqBand", 770);
    WriteProfileInt("Hardware", "ProductType", 2);
    WriteProfileInt("MainScreen", "X", 640);
    WriteProfileInt("Configure", "ComPort", 7);
    WriteProfileInt("Configure", "ComType", 4);
    WriteProfileInt("Configure", "BaudRate", 38400);
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetRadioVariantId(Doc()->GetWorkingImage()), 368);
    CRect rect;
    frame->GetWindowRect(&rect);
    // The stored width of 640 is below what the window accepts, so it must come up at least 800
    // wide.
    EXPECT_GE(rect.Width(), 800);
    // Port 7 and the port type are taken from the profile, but the stored rate of 38400 is not:
    // the bar still shows 460800bps.
    EXPECT_EQ(frame->StatusBar().GetPaneText(1), "COM7 (PCL-7) / 460800bps");
}

TEST_F(HestaraAppTest, TheCommandLineFileIsReadOnceAndEntersTheRecentFiles) {
    const std::string file = dir.File("radio.h730");
    // A copy under another name is used, so the path seen later can come from the command line
    // alone. Unlike a default file loaded at start-up, a file named there gives the document its
    // path.
    std::filesystem::copy_file(dir.File("default_kpr480ud.h730"), file);
    ASSERT_TRUE(Start({file}));
    EXPECT_EQ(Doc()->GetPathName(), file);
    EXPECT_EQ(Doc()->GetTitle(), file);
    EXPECT_FALSE(Doc()->IsModified());
    // The recent files reach the profile at shut-down, so the entry is read after closing.
    Close();
    EXPECT_EQ(Profile("RecentFileList", "File1"), file);
}

TEST_F(HestaraAppTest, RecentFilesOpenAndADamagedOneIsReportedAndDropped) {
    const std::string good = dir.File("good.h730");
    const std::string damaged = dir.File("damaged.h730");
    std::filesystem::copy_file(dir.File("default_kpr480ud.h730"), good);
    std::filesystem::copy_file(dir.File("default_kpr480v.h730"), damaged);
    WriteProfileString("RecentFileList", "File1", damaged);
    WriteProfileString("RecentFileList", "File2", good);
    ASSERT_TRUE(Start());
    // The file is intact while the program starts and is overwritten afterwards, so the failure
    // comes from the menu command and not from start-up.
    dir.Write("damaged.h730", "nothing of a radio\r\n");
    messageBoxes.Answer(IDOK);
    app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "Cannot Open File!");
    // The failed open must leave the document as it was, still on the fallback variant 369.
    EXPECT_EQ(GetRadioVariantId(Doc()->GetWorkingImage()), 369);
    EXPECT_EQ(app.m_pRecentFileList->m_arrNames.at(0), good); // the damaged entry left the list
    // The same command now opens the other file: with the damaged entry gone, the good one has
    // moved from second place to first.
    app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr);
    EXPECT_EQ(Doc()->GetPathName(), good);
    EXPECT_EQ(GetRadioVariantId(Doc()->GetWorkingImage()), 370);
}

TEST_F(HestaraAppTest, WithoutADefaultFileTheProgramEnds) {
    // The base fixture has already copied these files into the folder, so they are removed here,
    // before the program starts.
    for (const char* name : {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"})
        std::filesystem::remove(dir.File(name));
    // The answer is queued before Start because the box appears during start-up, and Start then
    // reports failure.
    messageBoxes.Answer(IDOK);
    EXPECT_FALSE(Start());
    EXPECT_EQ(messageBoxes.Last().text,
              "There is no corresponding default file.\nIt needs to update the HS730 programming software.");
}

} // namespace
