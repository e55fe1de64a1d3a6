#pragma once
// Base of the display-language tests: a program folder and profile of the
// test's own, string resources from the installed script, and the built-in
// English texts at the start and end of every test.
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/LanguageTable.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"

#include <string>

class LanguageFixture : public WindowTest {
protected:
    explicit LanguageFixture(const std::string& script) {
        ResourceLoader::Install(ResourceScript::Load(script));
    }
    void SetUp() override {
        SetProfilePath(dir.File("HS730.xml"));
        SetModulePathOverride(dir.File("HS730"));
        InstallStringResourceLoader();
        CVSFlexGrid::RegisterControlClass();
        LoadDisplayLanguage("");
    }
    void TearDown() override {
        LoadDisplayLanguage("");
        g_PrintingHtml = false;
        SetStringResourceLoader({});
        SetModulePathOverride("");
        SetProfilePath("");
        WindowTest::TearDown();
    }
    // The sample languages of the tests.
    static std::string SampleFile(const std::string& name) { return HS_UI_TEST_DIR "/language/" + name; }
    static std::string ProgramScript() { return HS_UI_TEST_DIR "/../../resources/hs730.rc"; }

    TempDir dir;
};
