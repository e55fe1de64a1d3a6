/*
 * Turns a version record into display text, printing its leading bytes in hexadecimal and dropping
 * trailing zero bytes after the second.
 */
#include "writer/write/VersionRecord.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/resources/ResourceLoader.h"
#include "resources/ResourceIds.h"

namespace zu7 {

namespace {

constexpr UINT kVersionText = IDS_ZU7_VERSION;      // "Ver.%02X.%02X"
constexpr UINT kNoVersionText = IDS_ZU7_NO_VERSION; // "Ver.*.**.**"

} // namespace

std::string FormatVersionSuffix(const VersionRecord& record) {
    if (IsEmptyRecord(record))
        return LoadString(kNoVersionText);
    std::string text = FormatString(LoadString(kVersionText).c_str(), record[0], record[1]);
    // The fourth byte is tested first so that a zero third still shows: 01 02 00 04 gives
    // Ver.01.02.00.04.
    if (record[3] != 0)
        text += FormatString(".%02X.%02X", record[2], record[3]);
    else if (record[2] != 0)
        text += FormatString(".%02X", record[2]);
    return text;
}

} // namespace zu7
