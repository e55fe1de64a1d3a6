#pragma once
// The program's resource script, with its strings reachable from the
// toolkit-free code as at start-up.
#include "platform/win/resources/ResourceLoader.h"
#include "share/language/StringResources.h"

inline void InstallResources() {
    ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
    SetStringResourceLoader([](unsigned id, std::string* text) {
        const std::string* found = ResourceLoader::Current().FindString(id);
        if (found)
            *text = *found;
        return found != nullptr;
    });
}
