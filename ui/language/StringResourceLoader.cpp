/*
 * Routes string lookups to ResourceLoader::Current(), which is asked at each lookup rather than
 * once at installation.
 */
#include "ui/language/StringResourceLoader.h"

#include "platform/win/resources/ResourceLoader.h"
#include "share/language/StringResources.h"

void InstallStringResourceLoader() {
    SetStringResourceLoader([](unsigned id, std::string* text) {
        const std::string* found = ResourceLoader::Current().FindString(id);
        // An unknown id returns false and leaves *text as it was.
        if (!found)
            return false;
        *text = *found;
        return true;
    });
}
