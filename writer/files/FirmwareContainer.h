#pragma once
// The images a write takes from its input files: the CPU and DSP firmware
// of a container (.zu7), each a section of scrambled hexadecimal records,
// and boot images (.ais), read whole as bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zu7 {

enum class ContainerSection { Cpu = 0, Dsp = 1 };

// The whole of a container or boot image the user picked: 0, 220 when it is
// not a regular file or cannot be read, 221 when it holds more than limit
// bytes, far more than a file of its kind can (FileSizeLimits.h), which is
// then not read. A FIFO or a device with such a name is refused at once
// rather than waited on.
int ReadInputFile(const std::string& path, std::size_t limit, std::string& bytes);

// 0, 220 when the file cannot be opened or 221 when it is far larger than a
// boot image can be; bytes then holds the whole file.
int ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// One section's image as a container gives it.
struct ContainerImage {
    bool hasRecords = false; // the section has a line
    // 221 at the first bad record, or once the image outgrows any firmware
    // image (kFirmwareImageMaxBytes); bytes then end with that record's.
    int result = 0;
    std::vector<std::uint8_t> bytes;
};
struct ContainerImages {
    ContainerImage cpu, dsp;

    ContainerImage& Of(ContainerSection section) { return section == ContainerSection::Cpu ? cpu : dsp; }
};

// Both images in one pass over the file, each record parsed as it is read,
// so that what the read holds is the images and not the file's lines. 0, 220
// when the file cannot be opened or 221 when it is far larger than a
// container can be; images stay as they were unless it is 0.
//
// A section is the lines after its header up to an empty line, a line that
// begins with "[" or the end; only the first header line of a section
// counts, and a file without it gives an image without records. A line far
// longer than any record is read only so far, which makes it a bad record.
// The file is read up to where both sections have ended.
//
// A record is ":" and hexadecimal pairs: its data bytes with the line's
// shift byte standing among them, the index of the data byte the shift
// stands in front of, and four digits of the 16-bit sum of the data after
// unshifting. An even shift was added to every byte, an odd one taken away.
int ReadContainerImages(const std::string& path, ContainerImages& images);

} // namespace zu7
