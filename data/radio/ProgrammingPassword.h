#pragma once
// The radio's programming password: six hexadecimal digits, one digit value
// (0-15) per byte, the first digit at image byte 122020. A radio asks for it
// before it lets a program read it, so only a whole password of six digits
// is ever written.
#include "data/image/RadioDataImage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

using ProgrammingPasswordDigits = std::array<std::uint8_t, 6>;

// The stored digits as six upper-case hexadecimal characters; empty when a
// byte holds no digit (an erased radio's 0xFF).
std::string ReadProgrammingPasswordText(const RadioDataImage* image);
// Exactly six hexadecimal digits of either case; nothing for any other text.
std::optional<ProgrammingPasswordDigits> ParseProgrammingPassword(const std::string& text);
void WriteProgrammingPassword(RadioDataImage* image, const ProgrammingPasswordDigits& digits);

// Whether the image's programming password is on (the radio then asks for it).
bool ProgrammingPasswordOn(const RadioDataImage* image);
// While its programming password is on a radio refuses to be cloned, so a
// write never sends Radio to Radio Clone enabled to a radio that holds a
// password once the write is done (passwordOn): the image's clone is turned
// off then. True when it was on and is now off.
bool TurnCloneOffUnderPassword(RadioDataImage* image, bool passwordOn);
