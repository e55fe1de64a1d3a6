/*
 * Fills a temporary folder with the default data files and points the process-wide module path
 * into it. The path is one setting for the whole process and is cleared at the end, so keep one
 * object at a time and declare it before whatever uses the folder.
 */
#pragma once
// A program folder of the benchmark's own: the default data files, the
// profile and the resources, with the Qt application offscreen.
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/TestApplication.h"
#include "share/program/XmlProfile.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

class BenchProgramFolder {
public:
    BenchProgramFolder() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Qt reads the platform variable when the application is made, so it is set before; a
        // value already in the environment is kept.
        TestApplication::Ensure();
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetModulePathOverride(dir.File("HS730"));
        SetProfilePath("");
        for (const char* name : {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"})
            std::filesystem::copy_file(std::string(HS_DEFAULT_FILES_DIR) + "/" + name, dir.File(name));
        std::filesystem::create_directory(dir.File("run"));
        ::chmod(dir.File("run").c_str(), 0700);
    }
    // The override is cleared while dir still exists, as members are destroyed after this body.
    ~BenchProgramFolder() { SetModulePathOverride(""); }

    TempDir dir;
};
