#pragma once
// The words the screen where an edit was made names its parts with: a
// pane's cell ("W/N of CH 3"), a screen's field, the channels a channel
// command moved. Each name claims the blocks its part reached that the data
// do not hold, or that the data it copied from lacked, so that a refusal of
// the edit names those blocks in these words rather than by the blocks' own
// names, which the user finds on no screen. A part that only read a block to
// decide what it set (a typed frequency placed by the band of the radio
// information) did not set anything the data lack: the refusal names it as
// depending on that block. Names are kept per image until the refusal takes
// them; the image's keeper forgets them when it takes an edit or drops the
// image (a screen's copy). User-interface thread only.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

#include <cstddef>
#include <string>
#include <vector>

struct EditPartName {
    // Which refusal the blocks belong to: the data edited, or the data the
    // pasted channels or text were copied from.
    enum class Side { Edited, CopiedFrom };

    std::string words;
    DataTypeSet blocks;
    Side side = Side::Edited;
    // Of the blocks, those the part read and did not change, and the words
    // of what it read there (empty: none given).
    DataTypeSet onlyRead = {};
    std::string dependsOn = {};
};

// Names a part of the image's edit; a name that claims no block is dropped.
void NameEditPart(const RadioDataImage* image, EditPartName part);
// Where the names given from now on begin: a name that holds others (a
// command over many cells) claims only what they left unnamed.
std::size_t EditPartNamesMark();
// The blocks of the side claimed by the image's names given since the mark.
DataTypeSet EditPartBlocksSince(const RadioDataImage* image, std::size_t mark, EditPartName::Side side);
// The image's names, in the order given; they are forgotten as they are taken.
std::vector<EditPartName> TakeEditPartNames(const RadioDataImage* image);
void ForgetEditPartNames(const RadioDataImage* image);
