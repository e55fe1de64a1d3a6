#pragma once
// The 16 SDL1200 calls: their record fields and their names, which live in
// the custom tags of the tag buffer.
#include "data/fields/DirectFieldMacros.h"
#include "data/fields/signalling/Sdl1200Fields.h"

#include "data/fields/signalling/Sdl1200Call.inc"

#include <string>

inline constexpr int kSdl1200CallCount = 16;
// The tag a call without a name tag of its own gets: 1163 + n for call n.
inline constexpr int kSdl1200CallFirstNameTag = 1163;
// The characters of a call's name the screens show.
inline constexpr int kSdl1200CallNameLength = 8;

// The custom tag that holds call n's name. A stored number outside the
// custom tags (an erased record) is replaced by the call's own tag first.
int EnsureSdl1200CallNameTag(RadioDataImage* image, int n);
// Call n's name as kSdl1200CallNameLength characters (a call without a tag
// number reads its own tag, without storing the number); empty for n outside
// the list.
std::string GetSdl1200CallName(RadioDataImage* image, int n);
// Codes the text and writes it as the name, as many characters as it has
// (the rest of the tag erased); nothing for n outside the list, nor for a
// blank name of a call without a tag number.
void SetSdl1200CallName(RadioDataImage* image, int n, const std::string& text);
