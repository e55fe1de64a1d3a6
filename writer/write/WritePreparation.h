#pragma once
// Loading the chosen files into a write job before the write thread starts.
#include "writer/write/WriteJob.h"

#include <string>

namespace zu7 {

// The radio variant a container's file name names: 0 when it holds
// "KPR-470", "KPR-480" or "KB482" (compared with case), else -1.
int GetVariantByFileName(const std::string& fileName);

// The firmware's header record as the CPU image carries it: the 60 bytes at
// the first place where the record's identifying bytes appear with a whole
// record to the end; the destination stays as it is when there is none.
void FindHeaderRecord(const std::vector<std::uint8_t>& cpuImage, FirmwareHeaderRecord& destination);

// Reads the container's CPU and DSP section into those targets, in one pass
// over the file: 0, or the first error, the CPU section's before the DSP
// section's (220 cannot be read, 221 a bad record, an image larger than any
// firmware image, or no section with a record at all). A section with
// records makes its target present; cpuLoaded/dspLoaded tell which did.
int LoadContainerTargets(const std::string& path, WriteJob& job, bool& cpuLoaded, bool& dspLoaded);

// The job's targets all absent (their bytes stay until they are loaded again).
void ClearTargets(WriteJob& job);

} // namespace zu7
