#pragma once
// The lines with which a data file tells what it holds, so that a reader
// sees when it did not read whole: a file cut short, a block whose header no
// longer reads, a data line lost, doubled or moved. They are comment lines,
// which every reader of the data-block text skips, so a sealed file still
// reads wherever the seal is unknown. Only a data file whose first line is
// the list of blocks is sealed: in any other file these lines are comments
// like any other.
//
//   //blocks:<64 hexadecimal digits>  first line: the ids of the file's
//                                     blocks as a map of 256 bits; the two
//                                     digits k hold ids 8k to 8k+7, id 8k+b
//                                     in the bit of value 1 << b
//   //sum:<8 hexadecimal digits>      after a block's last data line: the
//                                     CRC-32 of the block's bytes; the block
//                                     ends there
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DataFileSeal {
public:
    using BlockSet = std::bitset<256>;

    static std::string BlockListLine(const BlockSet& ids);
    static std::string BlockSumLine(const std::uint8_t* bytes, std::uint32_t size);
    // The ids of a block-list line; nothing for any other line.
    static std::optional<BlockSet> ReadBlockList(std::string_view line);
    // The sum of a block-sum line; nothing for any other line.
    static std::optional<std::uint32_t> ReadBlockSum(std::string_view line);

    // CRC-32 (the polynomial of zip files): a byte changed, lost or moved
    // changes it.
    static std::uint32_t BlockSum(const std::uint8_t* bytes, std::uint32_t size);
};
