#pragma once
// The gates a chosen module passes before its entries take part: the CPU,
// DSP and product versions the write read before flashing, the product
// name and the production date against the module's OVERWRITE section.
#include "data/radio/FixedDataModuleFile.h"
#include "writer/modules/ModuleRadio.h"
#include "writer/write/WriteJob.h"

#include <cstdint>

namespace zu7 {

// The main dialog's copies of the CPU version, the DSP version and the
// product record, each the big-endian number of its bytes 0-3.
struct ModuleVersions {
    std::uint32_t cpu = 0;
    std::uint32_t dsp = 0;
    std::uint32_t product = 0;
};
ModuleVersions ModuleVersionsOf(const WriteJob& job);

bool CheckVersionGates(const ModuleVersions& versions, const FixedDataModuleFile& module);
// A module without PRD_NAME never passes.
bool CheckProductName(const ModuleRadio& radio, const FixedDataModuleFile& module);
// A radio without a production date passes every window.
bool CheckProductionDate(const ModuleRadio& radio, const FixedDataModuleFile& module);
// All three.
bool ModuleTakesPart(const ModuleVersions& versions, const ModuleRadio& radio,
                     const FixedDataModuleFile& module);

} // namespace zu7
