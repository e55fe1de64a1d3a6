#include "data/fields/signalling/Sdl1200Fields.h"

namespace {

// Row 0 is the common record, row n + 1 system record n: all share one layout.
constexpr DirectField kRemoteMonitorEmg = Bits(78, 197138, 3, 4).Rows(32, 33);

int WriteRemoteMonitorEmg(RadioDataImage* image, std::uint32_t row, std::uint32_t value) {
    WriteStoredField(kRemoteMonitorEmg, image->bytes, value == 1 ? 3u : 0u, row);
    return 1;
}

} // namespace

int SetSdl1200RemoteMonitorEmg(RadioDataImage* image, std::uint32_t value) {
    return WriteRemoteMonitorEmg(image, 0, value);
}

int SetSdl1200SysRemoteMonitorEmg(RadioDataImage* image, int n, std::uint32_t value) {
    return WriteRemoteMonitorEmg(image, static_cast<std::uint32_t>(n) + 1, value);
}
