#pragma once
// HS730 started in the test's own process: a program folder of its own with
// the generated default data files and a log configuration, the profile
// beside them, and a single-instance folder only this test uses.
#include "app/HestaraApp.h"
#include "app/commands/LinkSettings.h"
#include "app/document/CHestaraDoc.h"
#include "app/frame/CHestaraView.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/RuntimeMenuBuilder.h"
#include "data/image/EditJudge.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "share/program/HLogPrint.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

class AppFixture : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetModulePathOverride(dir.File("HS730"));
        SetProfilePath("");
        for (const char* name : {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"})
            std::filesystem::copy_file(std::string(HS_DEFAULT_FILES_DIR) + "/" + name, dir.File(name));
        dir.Write("HS_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=hs.log\r\nLOG_LEVEL0=6\r\n");
        std::filesystem::create_directory(dir.File("run"));
        ::chmod(dir.File("run").c_str(), 0700);
        app.m_instanceFolder = dir.File("run");
        app.m_pszExeName = GetModuleBaseName(); // the application object was made before the override
        g_ComPort = 1;
        g_ComType = 1;
        g_BaudRate = 460800;
        InstallRuntimeMenuBuilder(BuildMenuByKind); // as the program does
        FailWritesWhileShowing();
    }
    void TearDown() override {
        EditJudge::OnWriteWhileShowing({});
        if (app.m_pMainWnd) {
            // The window stores some sixty settings as it goes, each a save
            // of the settings file: held, they are saved once.
            ProfileWriteScope settings;
            app.m_pMainWnd->DestroyWindow();
        }
        g_CommandLineFile.clear();
        HLogPrint::ResetLog();
        SetModulePathOverride("");
        SetStringResourceLoader({});
        InitDataTypeTable();
        InstallRuntimeMenuBuilder({});
        WindowTest::TearDown();
    }

    // Showing the data writes nothing: a write while they are only shown
    // fails the test, naming the blocks it changed.
    static void FailWritesWhileShowing() {
        EditJudge::OnWriteWhileShowing([](const RadioDataImage*, const DataTypeSet& changed) {
            std::string blocks;
            for (const std::uint16_t id : changed.Ids())
                blocks += " " + std::to_string(id);
            ADD_FAILURE() << "the data changed while they were only shown, blocks" << blocks;
        });
    }

    bool Start(const std::vector<std::string>& arguments = {}) {
        app.SetCommandLine(arguments);
        if (!app.InitInstance())
            return false;
        frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        UserInput::ProcessEvents();
        return frame != nullptr;
    }
    // The channel list arrangement in the middle row, as the group
    // information pane has it shown for a conventional group; for tests
    // that start without that pane.
    void ShowChannelListArrangement() {
        frame->PostMessage(kMsgShowChannelList);
        UserInput::ProcessEvents();
    }
    // Closes the main window as the user does, then ends the program.
    void Close() {
        frame->SendMessage(WM_CLOSE);
        UserInput::ProcessEvents();
        app.ExitInstance();
        frame = nullptr;
    }
    // The program's resources and the test panes' templates (panes.rc) in one
    // script, and the grid control.
    void InstallTestPaneTemplates() {
        const std::string script = dir.File("panes-and-program.rc");
        std::ofstream(script) << TempDir::Read(HS_RESOURCES_DIR "/hs730.rc")
                              << TempDir::Read(HS_APP_TESTS_DIR "/panes.rc");
        std::ofstream(dir.File("ResourceIds.h")) << TempDir::Read(HS_RESOURCES_DIR "/ResourceIds.h");
        ResourceLoader::Install(ResourceScript::Load(script));
        CVSFlexGrid::RegisterControlClass();
    }
    CHestaraDoc* Doc() const { return app.GetOpenDocument(); }
    // The data file opened as File > Open opens it: the document takes it,
    // and the main window shows it anew.
    void OpenFile(const std::string& path) {
        ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
        Doc()->UpdateAllViews(nullptr, CHestaraDoc::kHintContentReplaced);
        UserInput::ProcessEvents();
    }
    // The document's working image, its tags after it.
    std::vector<std::uint8_t> ImageAndTags() const {
        const RadioDataImage* image = Doc()->GetWorkingImage();
        std::vector<std::uint8_t> bytes(image->bytes, image->bytes + RadioDataImage::kSize);
        bytes.insert(bytes.end(), image->tagBuffer->bytes, image->tagBuffer->bytes + TagDataBuffer::kSize);
        return bytes;
    }
    std::string Log() const { return TempDir::Read(dir.File("hs.log")); }
    std::string Profile(const char* section, const char* key) const {
        return GetProfileString(section, key, "-");
    }

    TempDir dir;
    HestaraApp app;
    CMainFrame* frame = nullptr;
};
