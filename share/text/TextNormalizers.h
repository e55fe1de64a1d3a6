#pragma once
// Texts brought into the form a screen, the printed HTML or the radio
// expects. They hold no state.
#include <string>

// Every blank becomes "-".
std::string ReplaceBlanksWithDashes(const std::string& text);
// A text of blanks only comes back as dashes, so it stays visible in the
// printed HTML; any other text (the empty one too) comes back unchanged.
std::string DashBlankText(const std::string& text);
// The digits, A-D, "*" and "#" of a DTMF code, with a-d made upper case; the
// first other character makes the whole result empty.
std::string NormalizeDtmfText(const std::string& text);
// Every "\r\n", and then every "\r" left, becomes "\n".
std::string NormalizeLineBreaks(const std::string& text);
