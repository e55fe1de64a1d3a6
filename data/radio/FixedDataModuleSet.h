#pragma once
// The module files one write reads: each file is opened the first time it
// is asked for and kept (its INI part; its blocks are read again where they
// are applied), so that choosing, collecting and applying the modules take
// one reading of each file's entries, however many entries refer to it.
#include "data/radio/FixedDataModuleFile.h"

#include <map>
#include <memory>
#include <string>

class FixedDataModuleSet {
public:
    // The module of the path, read now or when it was first asked for; it
    // stays where it is as long as the set.
    const FixedDataModuleFile& Module(const std::string& path);

private:
    std::map<std::string, std::unique_ptr<FixedDataModuleFile>> m_modules;
};
