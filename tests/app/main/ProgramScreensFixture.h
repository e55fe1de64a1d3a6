#pragma once
// The program's screens as the program registers them, on the radio of the
// default data file, with the resource script, profile and string loader it
// runs with; the display language is English at the start and the end.
#include "app/commands/SettingsCommands.h"
#include "app/document/DocumentDataFile.h"
#include "app/main/ProgramScreens.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/program/XmlProfile.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/screens/ScreenRegistry.h"

#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The program registers its screens once; so does this test program, for
// all its suites together: a second registration is refused as a duplicate.
inline void RegisterProgramScreensOnce() {
    static const bool registered = (RegisterProgramScreens(), true);
    (void)registered;
}

// Every command of every registered screen, in the order registered.
inline std::vector<UINT> RegisteredScreenCommands() {
    std::vector<UINT> commands;
    for (const ScreenDescriptor* screen : RegisteredScreens())
        for (const UINT command : CommandsOf(*screen))
            commands.push_back(command);
    return commands;
}

class ProgramScreensFixture : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        SetProfilePath(dir.File("HS730.xml"));
        SetModulePathOverride(dir.File("HS730"));
        InstallStringResourceLoader();
        RegisterProgramScreensOnce();
        LoadDisplayLanguage("");
        ASSERT_EQ(ReadDocumentDataFile(HS_DEFAULT_FILES_DIR "/default_kpr480ua.h730", holder.Image()), 1);
    }
    void TearDown() override {
        LoadDisplayLanguage("");
        SetHelpProvider(nullptr);
        SetModulePathOverride("");
        SetProfilePath("");
        WindowTest::TearDown();
    }
    // Opens the screen of each registered settings command on a copy of the
    // image; work looks at it, and the screen is then closed.
    void ForEachSettingsScreen(const std::function<void(UINT command, CDialog& screen)>& work) {
        int opened = 0;
        for (const UINT command : RegisteredScreenCommands()) {
            SCOPED_TRACE("command " + std::to_string(command));
            RadioImageHolder copy;
            CopyRadioImage(copy.Image(), holder.Image());
            std::unique_ptr<CDialog> screen = MakeSettingsDialog(command, copy.Image(), nullptr);
            ASSERT_NE(screen, nullptr);
            modal.Expect(screen->GetTemplateId(), [&](CDialog& d) {
                UserInput::ProcessEvents();
                work(command, d);
                d.EndDialog(IDCANCEL);
            });
            screen->DoModal();
            UserInput::ProcessEvents();
            ++opened;
        }
        // Every command of the menus but the two that only the product
        // types choose between has its screen.
        EXPECT_GE(opened, 35);
    }

    TempDir dir;
    RadioImageHolder holder;
};
