#pragma once
// The clone-mode command bytes the transfer job tests look for in what the
// simulated radio received, and where a write's destination byte sits.
#include <cstddef>
#include <cstdint>

inline constexpr std::uint8_t kRead = 0xF3;
inline constexpr std::uint8_t kWrite = 0xF4;
inline constexpr std::uint8_t kEndClone = 0x38;
inline constexpr std::size_t kDestinationByte = 8;
