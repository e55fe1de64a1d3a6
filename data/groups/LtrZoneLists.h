#pragma once
// The member lists of the trunking groups: the 32 positions of an LTR group,
// each naming an LTR group row, with the group's Revert position and the
// scan flag of each position; and the 20 positions of an LTR RF group, each
// naming an LTR RF channel, with the group's Home position. These lie in the
// byte and flash areas of the image.
#include "data/image/RadioDataImage.h"

#include <cstdint>

inline constexpr int kLtrGroupZonePositions = 32;
inline constexpr int kLtrRfZonePositions = 20;
inline constexpr int kLtrGroupRows = 250;
inline constexpr std::uint32_t kLtrGroupNoMember = 255;
inline constexpr std::uint32_t kLtrRfNoMember = 0xFFFF;
inline constexpr std::uint32_t kLtrNoRevert = 255;

// Position p of LTR group g: the LTR group row it names (255 empty).
std::uint32_t GetLtrGroupZoneMember(const RadioDataImage* image, int zone, int position);
void SetLtrGroupZoneMember(RadioDataImage* image, int zone, int position, std::uint32_t row);
// The group's Revert position; 255 for none.
std::uint32_t GetLtrGroupRevertPosition(const RadioDataImage* image, int zone);
void SetLtrGroupRevertPosition(RadioDataImage* image, int zone, std::uint32_t position);
// The scan flag of a position (1: left out of scanning). One bit a position,
// bit 32 * g + p of the flag array, for reading and writing alike.
std::uint32_t GetLtrGroupScanSkip(const RadioDataImage* image, int zone, int position);
void SetLtrGroupScanSkip(RadioDataImage* image, int zone, int position, std::uint32_t skip);

// Position p of LTR RF group g: the channel it names (0xFFFF empty); groups
// 0-7 in the byte area, the others in the flash area.
std::uint32_t GetLtrRfListMember(const RadioDataImage* image, int zone, int position);
void SetLtrRfListMember(RadioDataImage* image, int zone, int position, std::uint32_t channel);
// The group's Home position.
std::uint32_t GetLtrRfHomePosition(const RadioDataImage* image, int zone);
void SetLtrRfHomePosition(RadioDataImage* image, int zone, std::uint32_t position);
// The number of LTR RF channels: the stored count over 8, times 8, where 512
// counts as 640.
int LtrRfChannelLimit(const RadioDataImage* image);
