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

#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <string>

class ProgramScreensFixture : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        SetProfilePath(dir.File("HS730.xml"));
        SetModulePathOverride(dir.File("HS730"));
        InstallStringResourceLoader();
        static const bool registered = (RegisterProgramScreens(), true);
        (void)registered;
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
        for (const SettingsCommandRow& row : SettingsCommandTable()) {
            if (!HasSettingsDialog(row.id))
                continue;
            SCOPED_TRACE("command " + std::to_string(row.id));
            RadioImageHolder copy;
            CopyRadioImage(copy.Image(), holder.Image());
            std::unique_ptr<CDialog> screen = MakeSettingsDialog(row.id, copy.Image(), nullptr);
            ASSERT_NE(screen, nullptr);
            modal.Expect(screen->GetTemplateId(), [&](CDialog& d) {
                UserInput::ProcessEvents();
                work(row.id, d);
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
