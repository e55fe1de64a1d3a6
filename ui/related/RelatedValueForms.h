#pragma once
// The forms every related-items value is made of: an option label in the
// display language, an LED colour, a frequency, a tag, the keys that carry a
// key function, the settings a key function uses and the ANI settings of a
// channel. Each reads the image and the pane's context and nothing else;
// a form that has nothing to show for a row says so (no value, or false).
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"
#include "ui/options/RelatedItemContext.h"

#include <cstdint>
#include <string>

// The text through the language table under the key (0, 133, n), as a
// one-row option table: n is 1 for the texts of values, 11 for names.
std::string TranslateRelatedText(const std::string& text, int n);

// L(x; T): the label of the table's row with the key after the table was
// translated under rid; " " when the table has no such row.
std::string RelatedLabel(OptionTable& table, int key, int rid);
// LED(n): the colour of the front panel's LED setting in row n (0-12) of
// its table (a byte of 8 or more has no colour).
std::string RelatedLed(const RadioDataImage* image, int ledRow, int rid);
// F(RX), F(TX): the channel's frequency in MHz ("%.5f"); " " without a channel.
std::string RelatedFrequency(const RadioDataImage* image, int channel, bool transmit);
// Tag(n): the custom tag in 8 display characters; " " for a number of 3968 or more.
std::string RelatedTag(const RadioDataImage* image, std::uint32_t tagNumber);
// Tag(ch): the tag of the channel's record; " " without a channel.
std::string RelatedChannelTag(const RadioDataImage* image, int channel);

// K(f): which keys carry the key function, as "Side1(Press & Hold)" or, on
// a mobile radio, up to two keys "P1(Press)/MIC A(Press & Hold)"; the
// translation of "None" when no key does.
std::string DescribeKeyAssignment(const RadioDataImage* image, int function);
// KF(i): the value of the index-th setting the key function uses; false
// when it has no such setting.
bool FormatKeyFunctionSetting(const RadioDataImage* image, int function, int index, std::string* out);
// ANI(i): the value of the index-th ANI setting of the current channel;
// false when there is none. Sets aniNameKey (index 0) and keeps currentCode
// a valid SDL1200 entry.
bool FormatChannelAniSetting(RelatedItemContext& context, const RadioDataImage* image, int index,
                             std::string* out);

// The channels that may be chosen as PRI-1 channel, into
// RelatedItemTables::RelatedChannelOptions: row 0 {0xFFFF, ""}, then
// {n, "No.%03d :" and the tag} for each, then the end row.
void BuildRelatedChannelOptions(const RadioDataImage* image);
// The PRI-1 channel's key in those options; 0xFFFF when it has no row.
int FindPri1ChannelKey(const RadioDataImage* image);

// The SDL1200 call entry of currentCode, which becomes entry 0 when it
// names none of the 128 entries.
constexpr int kSdl1200Entries = 128;
int BoundSdl1200Entry(RelatedItemContext& context);
// The DTMF ANI code as text (its first 16 digits).
std::string DtmfAniCodeText(const RadioDataImage* image);

// Removes trailing single-byte blanks.
void TrimTrailingBlanks(std::string* text);
// DTMF digit bytes as text: 0-9, A-D (10-13), * (14), # (15); a byte above 15 ends the text.
std::string DtmfDigitsToText(int count, const std::uint8_t* digits);
