#pragma once
// The cells of the selectable tone grid and how they code the radio's two
// tables of selectable tones (A and B, eight entries each, in flash block
// 82): per entry a TAG and a decode and an encode sub-audio tone. A tone
// cell shows its type's prefix ("------", "C-", "D-") and its tone: a CTCSS
// frequency in Hz ("C-67.0") or a DCS code in octal with its polarity
// ("D-023N", "D-023I"; a decode cell whose B flag is set "D-023B").
//
// Grid columns: 0 the entry's number, 1-3 the TAG, decode and encode of
// table A, 4-6 those of table B. Every operation here writes the image at
// once; the grid only shows what these texts say.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

inline constexpr int kSelectableToneEntries = 8;
inline constexpr int kSelectableToneColumns = 7;
inline constexpr int kSelectableToneTagLength = 8;
inline constexpr int kSelectableToneTextLength = 7;

bool IsSelectableToneTagColumn(int column);
bool IsSelectableToneDecodeColumn(int column);
bool IsSelectableToneEncodeColumn(int column);
bool IsSelectableToneColumn(int column); // decode or encode
// 0 for table A (columns 1-3), 1 for table B (columns 4-6).
int SelectableToneTableOf(int column);

// The text of cell (column 1-6, entry 0-7) from the image.
std::string FormatSelectableToneCell(const RadioDataImage* image, int column, int entry);

// The TAG text a tag cell keeps: digits and capitals stay, small letters
// become capitals, the double-byte characters of the program's code page and
// "_", " ", "<", ">", "+", "-", "*", "/", "%" stay; any other character
// empties the whole text.
std::string FilterSelectableToneTag(const std::string& text);
// The filtered text as the cell shows it: padded with blanks and cut to 8.
std::string FitSelectableToneTag(const std::string& filtered);

// Stores a cell's text into the entry: a TAG filtered, a tone into its
// side of the entry; the text the cell shows already changes nothing. A
// side whose code is erased shows "------", no tone. A tone's type comes from
// the prefix (none for an unknown one); a CTCSS frequency is held within
// 60.0-254.1 Hz, a DCS code within 000-777; a last "I" inverts a DCS code,
// a last "B" in a decode cell inverts it with the B flag. With mirror set a
// decode text gives the encode side the same tone (a "B" decode an "N"
// encode), as a user's edit of a decode cell does.
void StoreSelectableToneCell(RadioDataImage* image, int column, int entry, const std::string& text,
                             bool mirror);
// Every cell stored again as FormatSelectableToneCell shows it, each into
// its own side: what OK does to the image (which leaves untouched entries,
// erased ones included, as they are).
void StoreAllSelectableToneCells(RadioDataImage* image);

// Space: the type after the one the text's prefix names ("------", "C-",
// "D-", then "------" again, an unknown prefix giving "------") with its
// first tone (67.0 Hz, DCS 023). A decode step clears the B flag and gives
// the encode side the same tone.
void StepSelectableToneType(RadioDataImage* image, int column, int entry, const std::string& text);
// F3: a decode DCS tone goes N -> I -> B -> N, an encode one N <-> I; other
// types and the codes stay.
void StepSelectableTonePolarity(RadioDataImage* image, int column, int entry);

// The type (0 none, 1 CTCSS, 2 DCS, 3 DCS inverted) and code of a tone
// cell's side.
std::uint32_t SelectableToneType(const RadioDataImage* image, int column, int entry);
std::uint32_t SelectableToneCode(const RadioDataImage* image, int column, int entry);
// A code picked from the list: a decode cell's code is the encode code too.
void SetSelectableTonePickedCode(RadioDataImage* image, int column, int entry, std::uint32_t code);

// Filters a key typed into the cell editor of a column (a byte of the
// program's code page, or Backspace, Enter, Escape, Tab): the key to type,
// or 0 to refuse it. A type letter typed inside a tone's prefix makes the
// whole text that prefix, given back in prefix; the key is refused then.
// caret is the editor's selection start, selected its selection's length.
short FilterSelectableToneKey(int column, short key, const std::string& editText, int caret, int selected,
                              std::string* prefix);
