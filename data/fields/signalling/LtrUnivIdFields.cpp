/*
 * Presents each LTR universal ID record as two rows, an even one for the primary ID and an odd one
 * for the secondary. The private Read and Write helpers choose the half's field and the record
 * from the row number, so the public accessors deal only with what the values mean. LED mode and
 * colour depend on each other, because the off state is stored as a non-zero mode with colour 0.
 */
#include "data/fields/signalling/LtrUnivIdFields.h"

#include "data/fields/AreaField.h"
#include "data/fields/settings/FlashAreaFields.h"

namespace {

constexpr std::uint32_t kBlock = 192;
constexpr std::uint32_t kRecords = kLtrUnivIdRecordCount;

// The primary ID's field first, the secondary ID's second.
constexpr AreaField kId[2] = {Flash(kBlock, 0).Rows(kLtrUnivIdRecordSize, kRecords),
                              Flash(kBlock, 1).Rows(kLtrUnivIdRecordSize, kRecords)};
constexpr AreaField kHornAlert[2] = {Flash(kBlock, 2).Bit(7).Rows(kLtrUnivIdRecordSize, kRecords),
                                     Flash(kBlock, 3).Bit(7).Rows(kLtrUnivIdRecordSize, kRecords)};
constexpr AreaField kLedMode[2] = {Flash(kBlock, 2).Bits(4, 6).Rows(kLtrUnivIdRecordSize, kRecords),
                                   Flash(kBlock, 3).Bits(4, 6).Rows(kLtrUnivIdRecordSize, kRecords)};
constexpr AreaField kLedColor[2] = {Flash(kBlock, 2).Bits(0, 1).Rows(kLtrUnivIdRecordSize, kRecords),
                                    Flash(kBlock, 3).Bits(0, 1).Rows(kLtrUnivIdRecordSize, kRecords)};
// Both halves keep their inhibit bit in byte 4, unlike the other fields, which have a byte per
// half.
constexpr AreaField kTxInhibitBit[2] = {Flash(kBlock, 4).Bit(7).Rows(kLtrUnivIdRecordSize, kRecords),
                                        Flash(kBlock, 4).Bit(6).Rows(kLtrUnivIdRecordSize, kRecords)};

// Each record's ID, flag and inhibit bytes, from its start.
constexpr std::uint32_t kValueBytes = 5;

// Row 7 is half 1 of record 3. Rows must not be negative, since -1 % 2 is -1 and would index
// before the field pair.
int Half(int row) {
    return row % 2;
}

std::uint32_t Record(int row) {
    return static_cast<std::uint32_t>(row / 2);
}

// The start of the whole record, the same for both of its rows.
std::uint32_t ImageFieldStart(int row) {
    return kId[0].ImageOffset(Record(row));
}

std::uint32_t Read(const AreaField (&fields)[2], const RadioDataImage* image, int row) {
    return ReadAreaField(fields[Half(row)], image, Record(row));
}

void Write(const AreaField (&fields)[2], RadioDataImage* image, int row, std::uint32_t value) {
    WriteAreaField(fields[Half(row)], image, value, Record(row));
}

} // namespace

std::uint32_t GetLtrUnivId(const RadioDataImage* image, int row) {
    return Read(kId, image, row);
}

void SetLtrUnivId(RadioDataImage* image, int row, std::uint32_t id) {
    Write(kId, image, row, id);
}

std::uint32_t GetLtrUnivHornAlert(const RadioDataImage* image, int row) {
    return Read(kHornAlert, image, row);
}

void SetLtrUnivHornAlert(RadioDataImage* image, int row, std::uint32_t on) {
    Write(kHornAlert, image, row, on != 0 ? 1 : 0);
}

// Mode 0 is returned as it is, whatever the colour; only a non-zero mode with colour 0 reads as
// off.
std::uint32_t GetLtrUnivLedMode(const RadioDataImage* image, int row) {
    const std::uint32_t mode = Read(kLedMode, image, row);
    return mode != 0 && Read(kLedColor, image, row) == 0 ? kLtrUnivLedOff : mode;
}

// Off has no stored mode of its own, so it is written as mode 1 without a colour.
void SetLtrUnivLedMode(RadioDataImage* image, int row, std::uint32_t mode) {
    if (mode == kLtrUnivLedOff) {
        Write(kLedMode, image, row, 1);
        Write(kLedColor, image, row, 0);
        return;
    }
    Write(kLedMode, image, row, mode);
    // Without a colour the new mode would still read back as off, so yellow is filled in. A colour
    // already set is kept.
    if (mode != 0 && Read(kLedColor, image, row) == 0)
        Write(kLedColor, image, row, kLtrUnivLedYellow);
}

std::uint32_t GetLtrUnivLedColor(const RadioDataImage* image, int row) {
    return Read(kLedColor, image, row);
}

// While the LED is off the colour stays 0, since storing one would switch it on. Setting colour 0
// under a non-zero mode makes that mode read as off.
void SetLtrUnivLedColor(RadioDataImage* image, int row, std::uint32_t color) {
    Write(kLedColor, image, row, GetLtrUnivLedMode(image, row) == kLtrUnivLedOff ? 0 : color);
}

// The stored bit is inverted: 0 means inhibited, so an erased byte of 0xFF reads as not inhibited.
std::uint32_t GetLtrUnivTxInhibit(const RadioDataImage* image, int row) {
    return Read(kTxInhibitBit, image, row) == 0 ? 1 : 0;
}

void SetLtrUnivTxInhibit(RadioDataImage* image, int row, std::uint32_t on) {
    Write(kTxInhibitBit, image, row, on != 0 ? 0 : 1);
}

// Tests the values of both halves, so rows 6 and 7 get the same answer. Tags are not looked at,
// and one byte other than 0xFF is enough to count the record as used.
bool IsLtrUnivRecordErased(const RadioDataImage* image, int row) {
    const std::uint32_t start = ImageFieldStart(row);
    for (std::uint32_t i = 0; i < kValueBytes; ++i)
        if (image->bytes[start + i] != 0xFF)
            return false;
    return true;
}

// The tag accessors take a record number, not a row, so row 7 reads tag B of record 3.
std::string GetLtrUnivTag(const RadioDataImage* image, int row) {
    const int record = static_cast<int>(Record(row));
    return Half(row) == 0 ? GetLtrUniversalIdTagA(image, record) : GetLtrUniversalIdTagB(image, record);
}

void SetLtrUnivTag(RadioDataImage* image, int row, const std::string& text) {
    const int record = static_cast<int>(Record(row));
    if (Half(row) == 0)
        SetLtrUniversalIdTagA(image, record, text);
    else
        SetLtrUniversalIdTagB(image, record, text);
}
