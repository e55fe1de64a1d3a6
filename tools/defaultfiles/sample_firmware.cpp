// hs_samplefirmware <file>: writes the sample firmware container.
#include "data/files/DataFileText.h"
#include "tools/defaultfiles/SampleFirmwareContainer.h"

#include <cstdio>

// Exits with 2 on a wrong argument count and 1 when the container cannot be saved, so a caller can
// tell the two apart.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    if (!SaveTextFile(argv[1], SampleFirmwareContainerText())) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
