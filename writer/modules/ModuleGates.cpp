/*
 * Decides whether a chosen module takes part, by comparing its file's limits with what was read
 * from the radio. The version numbers come from the job's records, the product name and date from
 * the ModuleRadio.
 */
#include "writer/modules/ModuleGates.h"

namespace zu7 {

namespace {

// Bytes 01 02 03 04 give 0x01020304. The casts keep a first byte of 0x80 or more from shifting
// into the sign bit of an int.
std::uint32_t BigEndianWord(const VersionRecord& record) {
    return static_cast<std::uint32_t>(record[0]) << 24 | static_cast<std::uint32_t>(record[1]) << 16 |
           static_cast<std::uint32_t>(record[2]) << 8 | record[3];
}

} // namespace

ModuleVersions ModuleVersionsOf(const WriteJob& job) {
    return {BigEndianWord(job.cpuVersion), BigEndianWord(job.dspVersion), BigEndianWord(job.productRecord)};
}

bool CheckVersionGates(const ModuleVersions& versions, const FixedDataModuleFile& module) {
    return ModuleVersionsInWindows(module, {versions.cpu, versions.dsp, versions.product});
}

bool CheckProductName(const ModuleRadio& radio, const FixedDataModuleFile& module) {
    return ModuleProductNameMatches(module, radio.productName);
}

bool CheckProductionDate(const ModuleRadio& radio, const FixedDataModuleFile& module) {
    // The date is tested for first because an all-zero one would otherwise be compared as
    // 20200000.
    return !HasProductionDate(radio) || ModuleDateInWindow(module, ProductionDate(radio));
}

bool ModuleTakesPart(const ModuleVersions& versions, const ModuleRadio& radio,
                     const FixedDataModuleFile& module) {
    return CheckVersionGates(versions, module) && CheckProductName(radio, module) &&
           CheckProductionDate(radio, module);
}

} // namespace zu7
