#pragma once
// The resource script a program runs with. Each program embeds its script
// (resources/hs730.rc, resources/zu7.rc) as the Qt resource
// ":/resources/<name>.rc": the CMake function hs_embed_resource_script of
// platform/win adds it to the executable, so templates, menus and strings
// always match the code that uses them and no install step can lose them.
// The program installs it once at start-up with LoadEmbedded; tests install
// scripts of their own. Reading from several threads is safe once installed.
#include "platform/win/resources/ResourceScript.h"

#include <memory>
#include <string>

class ResourceLoader {
public:
    // Loads ":/resources/<name>.rc" and installs it; throws RcError when it is missing or damaged.
    static void LoadEmbedded(const std::string& name);
    // Installs a script (the program's, or a test's).
    static void Install(ResourceScript script);
    // The installed script (an empty one before anything is installed).
    static const ResourceScript& Current();
};

// The string resource of the id; empty when there is none.
std::string LoadString(UINT id);
