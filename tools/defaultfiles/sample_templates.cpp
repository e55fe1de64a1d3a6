// hs_sampletemplates <folder>: writes the sample alignment templates into
// the folder (made when missing).
#include "data/files/DataFileText.h"
#include "tools/defaultfiles/SampleAlignmentTemplates.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    std::error_code error;
    // The error_code overload reports a failure without throwing. The code goes on regardless: a
    // folder that already exists is no failure, and one that cannot be made shows up as a failed
    // save.
    std::filesystem::create_directories(argv[1], error);
    for (const SampleAlignmentTemplate& sample : BuildSampleAlignmentTemplates()) {
        const std::string path = std::string(argv[1]) + "/" + sample.fileName;
        if (!SaveTextFile(path, sample.text)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            // Files written before the failure stay in the folder.
            return 1;
        }
    }
    return 0;
}
