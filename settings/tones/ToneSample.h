#pragma once
// Where a screen finds the sample of a tone it previews, and the preview
// itself: every screen that lets the user hear a tone plays it this one way.
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"

#include <string>

class CPhrase;
class CWnd;

// The string resource of the box shown when a sample cannot be played.
constexpr unsigned kToneFileNotFoundString = IDS_TONE_FILE_NOT_FOUND;

// "<program folder>Tone_sample/<label>.wav" for the tone row with the key;
// empty when the table has no such row or its label cannot name a file
// beside the others (empty, or holding a path separator or ".."). The
// untranslated label names the file, so a translated list still finds it.
std::string ToneSamplePath(const OptionItem* table, int key);

// Loads the sample and plays it; a file that is missing or not a sample the
// player takes gets a box over the screen that names the path.
void PreviewToneSample(CPhrase* player, CWnd* screen, const std::string& path);
