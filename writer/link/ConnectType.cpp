/*
 * Two lookup tables: one turns cable and duplex setting into a connect type, the other turns that
 * type into line rules.
 */
#include "writer/link/ConnectType.h"

#include "platform/sys/devices/SerialDevice.h"
#include "platform/sys/devices/SerialPortList.h"

namespace zu7 {

namespace {

// Indexed by connect type, so the row order must match the numbers in kCables.
constexpr ConnectTypeRules kRules[] = {
    {false, 1024, DTR_CONTROL_ENABLE, RTS_CONTROL_ENABLE, 1, 0},
    {true, 1024, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, 2, 0},
    {true, 16, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, 2, 0},
    {false, 1024, DTR_CONTROL_ENABLE, RTS_CONTROL_ENABLE, 2, 0},
    {false, 1024, DTR_CONTROL_ENABLE, RTS_CONTROL_DISABLE, 1, 200},
};

struct CableRow {
    int cableType;
    int full;
    int half;
};
constexpr CableRow kCables[] = {
    {kCablePcl5, 1, 3},
    {kCablePcl5Special, 2, 3},
    {kCablePcl7, 4, 3},
};

constexpr int kHalfDuplex = 1;

} // namespace

const ConnectTypeRules& RulesOfConnectType(int connectType) {
    return connectType >= 1 && connectType <= 4 ? kRules[connectType] : kRules[0];
}

// Any index but 1 counts as full duplex, and an unlisted cable gives 0. kCablePcl5Special gives 2
// in full and 3 in half.
int ConnectTypeOf(int cableType, int duplexIndex) {
    for (const CableRow& row : kCables)
        if (row.cableType == cableType)
            return duplexIndex == kHalfDuplex ? row.half : row.full;
    return 0;
}

} // namespace zu7
