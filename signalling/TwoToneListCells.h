#pragma once
// The cells the 2-tone encode and decode lists share: an entry's name in
// its custom tag and its two tones shown as frequencies.
#include <cstdint>
#include <string>

struct OptionItem;
struct RadioDataImage;

constexpr int kTwoToneNameLength = 8;
// Tag numbers from here on mean that an entry has no name slot yet.
constexpr std::uint32_t kTwoToneFirstUnassignedTag = 3968;
constexpr int kTwoToneCodeCount = 16;

// The name in custom tag `tag`, cut or padded to 8 characters.
std::string TwoToneTagCellText(const RadioDataImage* image, int tag);
// Stores the text as the tag's name: filtered and coded by the tag-character
// rule, 8 characters, the rest of the slot 0xFF. Returns the text the radio
// will show, for the cell.
std::string SetTwoToneTagName(RadioDataImage* image, int tag, const std::string& text);

// The text of a tone code: the label of the table's no-tone row for 255,
// the frequency of the image's code table with one decimal for 0-15 (an
// empty entry as "0.0"), empty for any other code.
std::string TwoToneToneText(const RadioDataImage* image, const OptionItem* tones, int code);
// The code a tone cell's text names. A text that is still the text of the
// stored code keeps that code, so two codes with the same frequency are
// never swapped; any other text takes the no-tone row or the lowest code
// with that frequency. false when the text names nothing.
bool FindTwoToneCode(const RadioDataImage* image, const OptionItem* tones, int stored,
                     const std::string& text, int* code);
