#pragma once
// What a text must be to stand in a message cell of the Text Message screen:
// at most 32 characters the display language's tag rule allows, with no TAB
// or line break. Typed text meets it key by key; pasted text is brought to it
// before it reaches a cell, so the grid shows what OK will store.
#include <string>
#include <string_view>
#include <vector>

// The text through the tag rule character by character (a refused character
// shows as a blank), without TABs and line breaks, cut to 32 characters.
std::string FilterTextMessage(std::string_view text);

// Pasted text as lines: "\r\n" or "\n" ends a line and a lone "\r" is
// dropped. Empty lines between line ends stay; an empty last piece does not.
std::vector<std::string> SplitPastedLines(std::string_view text);

// One line of a paste cut at TABs, by the same rule as the lines.
std::vector<std::string> SplitPastedCells(std::string_view line);
