/*
 * Keeps one process-wide script behind a mutex: Install swaps the pointer, and Current and
 * LoadString read through it.
 */
#include "platform/win/resources/ResourceLoader.h"

#include <mutex>
#include <vector>

namespace {

std::mutex g_mutex;
// Created on first use with an empty script, so Current has something to return before any
// Install. Callers hold g_mutex.
std::shared_ptr<const ResourceScript>& Installed() {
    static std::shared_ptr<const ResourceScript> script = std::make_shared<ResourceScript>();
    return script;
}

} // namespace

void ResourceLoader::LoadEmbedded(const std::string& name) {
    Install(ResourceScript::Load(":/resources/" + name + ".rc"));
}

void ResourceLoader::Install(ResourceScript script) {
    auto fresh = std::make_shared<const ResourceScript>(std::move(script));
    std::lock_guard lock(g_mutex);
    // The replaced script stays alive: templates handed out earlier may still be in use.
    static std::vector<std::shared_ptr<const ResourceScript>> retired;
    // Must come before the swap, which would otherwise drop the last owner while references from
    // Current are still held.
    retired.push_back(Installed());
    Installed() = std::move(fresh);
}

const ResourceScript& ResourceLoader::Current() {
    std::lock_guard lock(g_mutex);
    return *Installed();
}

std::string LoadString(UINT id) {
    const std::string* text = ResourceLoader::Current().FindString(id);
    return text ? *text : std::string();
}
