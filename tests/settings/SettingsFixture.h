#pragma once
// Base of the settings-dialog tests: the program's templates and the tests'
// own (pattern.rc), a profile in a folder of the test's own, string
// resources, the main window's part of the related-items window, and an
// erased image with its tags.
#include "data/image/RadioImageHolder.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/related/RelatedItemsHost.h"

#include "support/TempDir.h"

#include <cstring>
#include <functional>

// The image the related-items tables read and the View > Related Item flag.
class TestRelatedHost : public RelatedItemsHost {
public:
    explicit TestRelatedHost(const RadioDataImage* image) : image(image) { SetRelatedItemsHost(this); }
    ~TestRelatedHost() override { SetRelatedItemsHost(nullptr); }
    const RadioDataImage* WorkingImage() override { return image; }
    bool IsRelatedPaneShown() override { return shown; }

    const RadioDataImage* image;
    bool shown = true;
};

class SettingsFixture : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Parse(
            TempDir::Read(HS_RESOURCES_DIR "/hs730.rc") + TempDir::Read(HS_SETTINGS_TEST_DIR "/pattern.rc"),
            "hs730.rc + pattern.rc", ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
        SetProfilePath(dir.File("HS730.xml"));
        SetModulePathOverride(dir.File("HS730"));
        InstallStringResourceLoader();
        CVSFlexGrid::RegisterControlClass();
        LoadDisplayLanguage("");
        ResetRadioImage(Image());
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    }
    void TearDown() override {
        LoadDisplayLanguage("");
        SetStringResourceLoader({});
        SetModulePathOverride("");
        SetProfilePath("");
        WindowTest::TearDown();
    }
    RadioDataImage* Image() { return holder.Image(); }

    // Runs the dialog; work looks at it and ends it as a user would.
    template <class Dialog> int Run(Dialog& dialog, const std::function<void(Dialog&)>& work) {
        modal.Expect(static_cast<UINT>(Dialog::IDD), [&](CDialog& d) { work(static_cast<Dialog&>(d)); });
        return static_cast<int>(dialog.DoModal());
    }

    TempDir dir;
    RadioImageHolder holder;
    TestRelatedHost related{holder.Image()};
};
