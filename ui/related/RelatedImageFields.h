#pragma once
// The image as the related-items values read it. Rows are found by numbers
// the image itself holds (a channel's RX group list, a group member's
// contact, an emergency record) or the screens give, so every read of a row
// goes through these functions, which refuse a row the field does not have:
// a damaged or crafted data file can then never make a value read outside
// the image. The fields below are the ones the values read that the data
// layer has no field for.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <optional>

// Row row (inner row inner) of the field as its getter returns it: a stored
// value outside the getter's range reads as its default. None for a row or
// inner row the field does not have, and for one in a block the data do
// not hold.
std::optional<std::uint32_t> GetFieldRow(const DirectField& field, const RadioDataImage* image, int row,
                                         int inner = 0);
// The same with the stored bits as they are.
std::optional<std::uint32_t> ReadFieldRow(const DirectField& field, const RadioDataImage* image, int row,
                                          int inner = 0);

namespace related_fields {

// The function codes of the keys, by key slot: "Press" and "Press & Hold".
inline constexpr DirectField kPortablePress = Byte(17, 120208).Rows(1, 16);
inline constexpr DirectField kPortableHold = Byte(17, 120224).Rows(1, 16);
inline constexpr DirectField kMobilePress = Byte(18, 120240).Rows(1, 16);
inline constexpr DirectField kMobileHold = Byte(18, 120256).Rows(1, 16);
// The tag number of speed-dial entry n.
inline constexpr DirectField kSpeedDialTag = Word(65, 192000).Rows(32, 10);
// SDL1200 call entries: call id and tag number.
inline constexpr DirectField kSdl1200CallId = Word(79, 198236).Rows(16, 128);
inline constexpr DirectField kSdl1200CallTag = Word(79, 198240).Rows(16, 128);

} // namespace related_fields
