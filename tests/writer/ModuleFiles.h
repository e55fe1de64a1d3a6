#pragma once
// Module files as the maker ships them, written by the tests: the OVERWRITE
// keys, the ENTRY sections (ENTRY_NUM counts them), then "[Fixed Data]" and
// the blocks, plain or with every line scrambled as the extension says.
#include "data/files/LineScrambler.h"
#include "platform/sys/core/TextUtil.h"
#include "tools/radiosim/radio/SimulatedRadio.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace module_test {

// A radio that takes fixed data: band 0, product type 2 and sub-kind 2,
// named QX1234, keeping the module number given.
inline void TakesFixedData(SimulatedRadio& radio, std::uint32_t moduleNumber) {
    std::span<std::uint8_t> info = radio.DataBlock(5);
    info[0] = 0;
    info[3] = 2;
    info[4] = 2;
    std::copy_n("QX1234-", 7, radio.DataBlock(3).begin() + 16);
    std::span<std::uint8_t> pc = radio.DataBlock(6);
    for (std::size_t i = 0; i < 3; ++i)
        pc[9 + i] = static_cast<std::uint8_t>(moduleNumber >> (8 * i));
}

using Keys = std::vector<std::pair<std::string, std::string>>;

struct Block {
    std::uint16_t id;
    std::vector<std::uint8_t> bytes;
};

inline std::string Section(const std::string& name, const Keys& keys) {
    std::string text = "[" + name + "]\r\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + value + "\r\n";
    return text + "\r\n";
}

inline std::string BlockHeader(std::uint16_t id) {
    return FormatString("FROM_BLOCK:%04X", id);
}

inline std::string ModuleText(Keys overwrite, const std::vector<Keys>& entries,
                              const std::vector<Block>& blocks, bool scrambled = false) {
    overwrite.emplace_back("ENTRY_NUM", std::to_string(entries.size()));
    std::string text = Section("OVERWRITE", overwrite);
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += Section("ENTRY" + std::to_string(i + 1), entries[i]);
    text += "[Fixed Data]\r\n";
    LineScrambler scrambler(7);
    std::string line;
    for (const Block& block : blocks) {
        if (scrambled)
            scrambler.ScrambleTextLine(line, BlockHeader(block.id));
        text += (scrambled ? line : BlockHeader(block.id)) + "\r\n";
        for (std::size_t at = 0; at < block.bytes.size(); at += 16) {
            const int count = static_cast<int>(std::min<std::size_t>(16, block.bytes.size() - at));
            if (scrambled) {
                scrambler.ScrambleDataLine(line, block.bytes.data() + at, count);
            } else {
                line.clear();
                for (int i = 0; i < count; ++i)
                    line += FormatString("0x%02X,", block.bytes[at + static_cast<std::size_t>(i)]);
            }
            text += line + "\r\n";
        }
    }
    return text;
}

} // namespace module_test
