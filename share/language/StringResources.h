#pragma once
// The program's string resources by id. The texts live in the resource
// script, which the window layer reads; it installs the loader at start-up
// so that code below the window layer can load strings too.
#include <functional>
#include <string>

using StringResourceLoader = std::function<bool(unsigned id, std::string* text)>;

// Installs the loader (an empty function removes it).
void SetStringResourceLoader(StringResourceLoader loader);
// The resource text; false when there is none (ids above 65535 never have one).
bool LoadResourceString(unsigned id, std::string* text);
