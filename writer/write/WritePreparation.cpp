#include "writer/write/WritePreparation.h"

#include "writer/dialog/WriterResults.h"
#include "writer/files/FirmwareContainer.h"

#include <algorithm>

namespace zu7 {

namespace {

struct VariantByName {
    const char* name;
    int variant;
};
constexpr VariantByName kVariantsByName[] = {
    {"KPR-470", 0},
    {"KPR-480", 0},
    {"KB482", 0},
    {nullptr, -1},
};

// A section with records gives its target its image: whole, or up to its
// first bad record.
int TakeSection(ContainerImage& image, TargetImage& target, bool& loaded) {
    if (!image.hasRecords)
        return kResultOk;
    target.bytes = std::move(image.bytes);
    if (image.result != kResultOk)
        return image.result;
    target.present = 1;
    loaded = true;
    return kResultOk;
}

} // namespace

int GetVariantByFileName(const std::string& fileName) {
    const VariantByName* row = kVariantsByName;
    for (; row->name; ++row)
        if (fileName.find(row->name) != std::string::npos)
            break;
    return row->variant;
}

void FindHeaderRecord(const std::vector<std::uint8_t>& cpuImage, FirmwareHeaderRecord& destination) {
    if (const std::optional<std::size_t> at = FindFirmwareHeader(cpuImage))
        std::copy_n(cpuImage.begin() + static_cast<std::ptrdiff_t>(*at), kFirmwareHeaderSize,
                    destination.begin());
}

int LoadContainerTargets(const std::string& path, WriteJob& job, bool& cpuLoaded, bool& dspLoaded) {
    cpuLoaded = dspLoaded = false;
    ContainerImages images;
    if (const int result = ReadContainerImages(path, images))
        return result;
    if (const int result = TakeSection(images.cpu, job.targets[kCpuTarget], cpuLoaded))
        return result;
    if (const int result = TakeSection(images.dsp, job.targets[kDspTarget], dspLoaded))
        return result;
    // A container without a single record has nothing to write: taking it
    // would end the write as complete without a word to the radio.
    return cpuLoaded || dspLoaded ? kResultOk : kResultBadFile;
}

void ClearTargets(WriteJob& job) {
    for (TargetImage& target : job.targets)
        target.present = 0;
}

} // namespace zu7
