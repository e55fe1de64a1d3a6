#include "platform/sys/files/WinPath.h"
#include "platform/sys/files/ProgramFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

TEST(WinPath, SplitsEitherSeparator) {
    SplitPathResult p = SplitPath("C:\\Prog\\data\\radio.H730");
    EXPECT_EQ(p.drive, "C:");
    EXPECT_EQ(p.folder, "\\Prog\\data\\");
    EXPECT_EQ(p.name, "radio");
    EXPECT_EQ(p.ext, ".H730");
    SplitPathResult q = SplitPath("/home/u/file");
    EXPECT_EQ(q.folder, "/home/u/");
    EXPECT_EQ(q.ext, "");
    EXPECT_TRUE(HasExtension("a/b.h730", ".H730"));
    EXPECT_TRUE(HasExtension("a/b.H730", "h730"));
    EXPECT_FALSE(HasExtension("a.h730/b", "h730"));
    EXPECT_EQ(ReplaceExtension("x/y.f482", ".f730"), "x/y.f730");
    EXPECT_EQ(ToNativePath("Modules\\1.f730"), "Modules/1.f730");
}

// A path is shown as text of the program's code page; what opens the file
// stays the file system's bytes.
TEST(WinPath, APathIsShownInTheCodePageOfTheTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"/data/radio.h730", "/data/radio.h730"},
        {"/data/Kan\xC3\xA4le.h730", "/data/Kan\xE4le.h730"},
        {"/data/\xE5\xAE\xA2.h730", "/data/?.h730"},      // beyond the code page
        {"/data/Kan\xE4le.h730", "/data/Kan\xE4le.h730"}, // not UTF-8: as it is
    };
    ASSERT_EQ(std::size(cases), 4u);
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(PathAsText(path), shown) << path;
}

TEST(ProgramFolder, SettingsFilesGoBesideAWritableProgram) {
    TempDir dir;
    SetModulePathOverride(dir.File("HS730"));
    EXPECT_EQ(GetProgramFolder(), dir.Path() + "/");
    EXPECT_EQ(GetModuleBaseName(), "HS730");
    EXPECT_EQ(SettingsFilePath("HS_LOG.ini"), dir.Path() + "/HS_LOG.ini");

    // A program folder that cannot be written (here: one that is gone) sends
    // settings to the user's configuration folder.
    TempDir config;
    SetModulePathOverride(dir.File("gone/HS730"));
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    EXPECT_EQ(SettingsFilePath("ZU7.ini"), config.Path() + "/hs730/ZU7.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    SetModulePathOverride("");
    EXPECT_FALSE(GetProgramFolder().empty());
}

// The folder the test program lies in, whatever name started it: also where
// /proc is not mounted (the namespace runs in ProcFreeTest).
TEST(ProgramFolder, IsTheFolderTheProgramLiesIn) {
    const std::string folder = std::filesystem::canonical(HS_TEST_PROGRAM_FOLDER).string() + "/";
    EXPECT_EQ(GetProgramFolder(), folder);
    EXPECT_EQ(GetModuleBaseName(), "test_platform_sys");
}
