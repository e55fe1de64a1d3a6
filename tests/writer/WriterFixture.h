#pragma once
// ZU7 in a program folder of its own (the test's folder), with its resource
// script, a lock folder only the test uses and firmware containers made by
// the test.
#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "writer/dialog/CZU4Dlg.h"

#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>

class WriterFixture : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/zu7.rc"));
        SetModulePathOverride(dir.File("ZU7"));
        std::filesystem::create_directory(dir.File("run"));
        ::chmod(dir.File("run").c_str(), 0700);
    }
    void TearDown() override {
        zu7::CZU4Dlg::SetThreadLauncher({});
        zu7::CZU4Dlg::SetFixedDataModules(nullptr);
        SetModulePathOverride("");
        WindowTest::TearDown();
    }

    // A container whose information block names the product and the
    // version, written minutes ago (newer ones with a larger age are older).
    std::string Container(const std::string& name, const std::string& version, int minutesAgo = 0,
                          const std::string& folder = "") {
        const std::string path = (folder.empty() ? dir.Path() : folder) + "/" + name;
        std::ofstream(path) << "KPR-480\n"
                            << version << "\n0x1A2B\nx\nx\nx\nx\n\n\n[CPU Data]\n:021222000030\n";
        SetAge(path, minutesAgo);
        return path;
    }
    static void SetAge(const std::string& path, int minutesAgo) {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::minutes(minutesAgo));
    }
    std::string Ini(const std::string& key, const std::string& section = "Initialize") const {
        return GetPrivateProfileString(section, key, "<none>", dir.File("ZU7.ini"));
    }
    void WriteIni(const std::string& key, const std::string& value) const {
        WritePrivateProfileString("Initialize", key, value, dir.File("ZU7.ini"));
    }

    TempDir dir;
};
