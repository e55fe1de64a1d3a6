// The start-up search of the document's first content: command-line file,
// the profile's variant file, the fallback, and the missing-file message.
#include "app/document/StartupFileSearch.h"
#include "app/commands/HardwareProfile.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/language/StringResourceLoader.h"

#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Runs the start-up search against a temporary folder that serves as the program folder and also
// holds the profile. Place puts files there and SetHardware writes the profile keys that decide
// the variant; Search then calls SearchStartupFile with a loader that records each path it is
// given instead of opening it. The tests compare the result, the order of the paths tried and the
// message boxes. Two further tests leave the search out and check how hardware values pass between
// profile and image.
class StartupFileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetModulePathOverride(dir.File("HS730"));
        SetProfilePath(dir.File("HS730.xml"));
    }
    void TearDown() override {
        // The profile path, module path and string loader are set outside the fixture and would
        // otherwise carry over into the next test, pointing at a folder that belongs to this one.
        SetProfilePath("");
        SetModulePathOverride("");
        SetStringResourceLoader({});
    }

    // A file that is there; good ones load with 1, the others fail with 0.
    std::string Place(const std::string& name, bool good) {
        // The content does not matter, since the loader in Search judges a file by its path alone.
        const std::string path = dir.Write(name, "data");
        if (good)
            loadable.insert(path);
        return path;
    }
    StartupSearchResult Search(const std::string& commandLine) {
        return SearchStartupFile(commandLine, [this](const std::string& path, int addToRecent) {
            tried.push_back(path + (addToRecent ? " +recent" : ""));
            // A missing file and a bad one both give 0 here, so the search can tell them apart
            // only by whether the file exists on disk.
            return loadable.count(path) ? 1 : 0;
        });
    }
    void SetHardware(int band, int product, int keypad, int display) {
        // The band is two bytes in one number, the high one times 256 plus the low one: 1027 is 4
        // * 256 + 3.
        WriteProfileInt(kHardwareSection, "FreqBand", band);
        WriteProfileInt(kHardwareSection, "ProductType", product);
        WriteProfileInt(kHardwareSection, "KeyType", keypad);
        WriteProfileInt(kHardwareSection, "LCDType", display);
    }

    TempDir dir;
    ScriptedMessageBox messageBox;
    std::set<std::string> loadable;
    // The paths in the order the loader got them, with " +recent" added where the search asked for
    // an entry in the recent files.
    std::vector<std::string> tried;
};

TEST_F(StartupFileSearchTest, TheCommandLineFileComesFirstAndEntersTheRecentFiles) {
    // The fallback could be loaded too, so its absence from the tried paths shows that the search
    // stopped at the first success.
    Place("default_kpr480ua.h730", true);
    const std::string file = Place("radio.h730", true);
    const StartupSearchResult found = Search(file);
    EXPECT_EQ(found.result, 1);
    EXPECT_EQ(found.loadedPath, file);
    EXPECT_EQ(tried, (std::vector<std::string>{file + " +recent"}));
    EXPECT_TRUE(messageBox.requests.empty());
}

TEST_F(StartupFileSearchTest, AMissingCommandLineFileFallsToTheProfilesVariant) {
    SetHardware(1027, 2, 0, 0); // UHF D portable: variant 370
    const std::string variantFile = Place("default_kpr480ud.h730", true);
    const StartupSearchResult found = Search(dir.File("gone.h730"));
    EXPECT_EQ(found.loadedPath, variantFile);
    // The missing file is still handed to the loader before the search goes on, and the default
    // file is loaded without entering the recent files.
    EXPECT_EQ(tried, (std::vector<std::string>{dir.File("gone.h730") + " +recent", variantFile}));
}

TEST_F(StartupFileSearchTest, AnInvalidCommandLineFileEndsTheSearch) {
    // A loadable fallback is there on purpose: only then does a single try prove that a file which
    // exists but fails ends the search.
    Place("default_kpr480ua.h730", true);
    const std::string bad = Place("bad.h730", false);
    const StartupSearchResult found = Search(bad);
    EXPECT_EQ(found.result, 0);
    EXPECT_TRUE(found.loadedPath.empty());
    EXPECT_FALSE(found.defaultFileMissing);
    EXPECT_EQ(tried.size(), 1u); // the default files are not tried
    ASSERT_EQ(messageBox.requests.size(), 1u);
    EXPECT_EQ(messageBox.requests[0].text, "Cannot Open File!");
}

TEST_F(StartupFileSearchTest, TheProfilesHardwarePicksTheVariantOrTheFallback) {
    struct Case {
        int band, product, keypad, display;
        const char* expected;
    } cases[] = {
        {1024, 2, 0, 0, "default_kpr480ua.h730"}, // variant 369
        {1027, 2, 0, 0, "default_kpr480ud.h730"}, // variant 370
        {770, 2, 0, 0, "default_kpr480v.h730"},   // variant 368
        {5, 2, 0, 0, "default_kpr480ua.h730"},    // no band row: the fallback
        {1027, 2, 0, 2, "default_kpr480ua.h730"}, // no variant row: the fallback
    };
    for (const Case& c : cases) {
        SetHardware(c.band, c.product, c.keypad, c.display);
        // A new image for each case, so no identity bytes of the case before can decide the name.
        RadioImageHolder scratch;
        LoadHardwareIdentity(scratch.Image());
        EXPECT_EQ(GetDefaultDataFileName(GetRadioVariantId(scratch.Image()), 1), c.expected) << c.band;
    }
}

TEST_F(StartupFileSearchTest, AnUnreadableVariantFileEndsTheSearchWithoutTheFallback) {
    SetHardware(1027, 2, 0, 0);
    Place("default_kpr480ud.h730", false);
    Place("default_kpr480ua.h730", true);
    // With no command line the variant's file is the first path tried. It exists but gives 0,
    // which ends the search without a box, unlike a bad command-line file.
    const StartupSearchResult found = Search("");
    EXPECT_EQ(found.result, 0);
    EXPECT_EQ(tried.size(), 1u);
    EXPECT_TRUE(messageBox.requests.empty());
}

TEST_F(StartupFileSearchTest, NoCandidateAtAllTellsTheUser) {
    // No file is placed and no hardware key written, so the profile names no variant and both
    // tries fail.
    const StartupSearchResult found = Search("");
    EXPECT_TRUE(found.defaultFileMissing);
    EXPECT_EQ(tried.size(), 2u); // the variant's file (here the fallback's name) and the fallback
    ASSERT_EQ(messageBox.requests.size(), 1u);
    EXPECT_EQ(messageBox.requests[0].text,
              "There is no corresponding default file.\nIt needs to update the HS730 programming software.");
    EXPECT_EQ(messageBox.requests[0].style, static_cast<unsigned>(MB_OK));
}

TEST_F(StartupFileSearchTest, HardwareKeysAreWrittenNormalised) {
    RadioImageHolder image;
    ResetRadioImage(image.Image()); // every byte 0xFF: out of range
    SaveHardwareSettings(image.Image());
    // Both band bytes are 0xFF, which gives 65535. The default of 0 passed to the read shows that
    // the key was really written.
    EXPECT_EQ(GetProfileInt(kHardwareSection, "FreqBand", 0), 255 * 256 + 255);
    EXPECT_EQ(GetProfileInt(kHardwareSection, "ProductType", 0), 255);
    EXPECT_EQ(GetProfileInt(kHardwareSection, "LCDType", 0), 255);
    EXPECT_EQ(GetProfileInt(kHardwareSection, "KeyType", 0), 255);
    SetRadioVariantBytes(image.Image(), RadioVariantTable()[2]);
    SaveHardwareSettings(image.Image());
    EXPECT_EQ(GetProfileInt(kHardwareSection, "FreqBand", 0), 1027);
    EXPECT_EQ(GetProfileInt(kHardwareSection, "ProductType", 0), 2);
    // The key held 255 from the save before, so 0 here is a value written over it and not the
    // default of a missing key.
    EXPECT_EQ(GetProfileInt(kHardwareSection, "LCDType", 0), 0);
    EXPECT_EQ(GetProfileInt(kHardwareSection, "KeyType", 0), 0);
    // Data lacking the radio information name no radio: the profile keeps its own.
    ResetRadioImage(image.Image());
    // The reset image would save 65535 and 255 again; the old 1027 and 2 below show that the save
    // wrote neither once this entry was gone.
    image.Image()->held.Remove(5);
    SaveHardwareSettings(image.Image());
    EXPECT_EQ(GetProfileInt(kHardwareSection, "FreqBand", 0), 1027);
    EXPECT_EQ(GetProfileInt(kHardwareSection, "ProductType", 0), 2);
}

} // namespace
