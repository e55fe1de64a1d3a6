#pragma once
// The settings no Upload reads (the direct channels, DTMF Page, 5-Tone
// Status and the 5-Tone, DTMF ANI and digital ID records) come only from
// the user: no radio gives them. An Upload therefore leaves them as the
// document had them, and only where the user's data never held them (a
// document or a data file without them, or with such a block damaged) do
// they take what a new document of the radio's variant holds, from its
// default data file. Either way they are the data's own from then on: held
// and selected, so the screens edit them, a save keeps them and a Select
// Download writes what the screens show.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

// The data types of those settings: the ones the Upload's plan never reads.
DataTypeSet SettingsUploadNeverReads();

// Gives the image those settings: the user's values of each that `user`
// holds (the document before an Upload; the image itself for a data file
// as it opens), the new document's of the others. The new document is the
// one File > New gives for the band the image's radio information names;
// where the image holds no radio information or its band is none of the
// variants', the fallback default file's, as at start-up. A block that file
// does not give whole (or no such file beside the program) takes the reset
// bytes, which every screen shows as its defaults.
void GiveSettingsUploadNeverReads(RadioDataImage* image, const RadioDataImage* user);
