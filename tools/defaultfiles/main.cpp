// hs_defaultfiles <folder>: writes the default data file of every radio
// variant into the folder.
#include "data/files/DataFileText.h"
#include "tools/defaultfiles/DefaultDataFileBuilder.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    for (const RadioVariantRow& variant : RadioVariantTable()) {
        const std::string path = folder + GetDefaultDataFileName(variant.id, 0);
        if (!SaveTextFile(path, DefaultDataFileText(variant))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
