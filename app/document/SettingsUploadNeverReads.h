#pragma once
// The settings no Upload reads (the direct channels, DTMF Page, 5-Tone
// Status and the 5-Tone, DTMF ANI and digital ID records) come only from
// the user: no radio gives them, so data that lacked them could never be
// given them, and their screens would refuse every change for good. Where
// the data come without them (an Upload, a data file that lacks them) they
// take what a new document of the radio's variant holds, from its default
// data file, and are the data's own from then on: held and selected, so
// the screens edit them, a save keeps them and a Select Download writes
// what the screens show.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

// Where the data came from. After an Upload every one of those blocks takes
// the new document's values, for nothing of the content the Upload replaced
// may stay in them; from a data file only those the file lacks do, for a
// file that holds them keeps its own.
enum class UnreadSettingsSource { Upload, DataFile };

// The data types of those settings: the ones the Upload's plan never reads.
DataTypeSet SettingsUploadNeverReads();

// Gives the image those settings as the source asks. The new document is
// the one File > New gives for the band the image's radio information
// names; where the image holds no radio information or its band is none of
// the variants', the fallback default file's, as at start-up. A block that file does not give whole (or no
// such file beside the program) takes the reset bytes, which every screen shows as its defaults.
void GiveSettingsUploadNeverReads(RadioDataImage* image, UnreadSettingsSource source);
