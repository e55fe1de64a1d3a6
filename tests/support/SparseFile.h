#pragma once
// A huge file that costs no disk: its size is set, none of its bytes are
// written, so it reads as zeros. A reader that took it whole would spend
// seconds and gigabytes on it; one that refuses it at once does not.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

inline constexpr std::uintmax_t kOneGigabyte = std::uintmax_t{1} << 30;

// Makes (or replaces) the file at path with size bytes and returns the path.
inline std::string MakeSparseFile(const std::string& path, std::uintmax_t size = kOneGigabyte,
                                  const std::string& start = std::string()) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << start;
    std::filesystem::resize_file(path, size);
    return path;
}
