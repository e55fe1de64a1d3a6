/*
 * Keeps the one installed loader and passes string requests to it; without a loader each request
 * gives false.
 */
#include "share/language/StringResources.h"

namespace {
StringResourceLoader& Loader() {
    static StringResourceLoader loader;
    return loader;
}
} // namespace

void SetStringResourceLoader(StringResourceLoader loader) {
    Loader() = std::move(loader);
}

bool LoadResourceString(unsigned id, std::string* text) {
    if (id > 65535 || !Loader())
        return false;
    return Loader()(id, text);
}
