#pragma once
// Texts of the string table that the program fills in with values ("%d
// channel(s) ..."). A language file may replace such a text; a replacement
// whose conversions differ from the English text's would read values that
// were never passed (a "%s" where a number is given crashes the program), so
// a translation is used only when its conversions are those of the English
// text, in the same order, and otherwise the English text is.
#include <string>

// The conversions of both formats read the same arguments: the same count,
// each of the same kind (integer, floating, text, pointer) and size, "*"
// widths and precisions included. A format with "%n", a positional argument
// or a conversion this check does not know matches nothing.
bool HaveSameConversions(const std::string& format, const std::string& reference);

// The string resource as a format filled in with the values: its translation
// when HaveSameConversions (translation, English text), else the English text.
std::string FormatTranslatedString(unsigned id, ...);
