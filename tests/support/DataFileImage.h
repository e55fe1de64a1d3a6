#pragma once
// A data file read into an image as HS730 reads one: the data types known,
// the tag buffer erased first, and any question of the reader answered OK.
// True when the file was read.
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "support/ScriptedMessageBox.h"

#include <cstring>
#include <string>

inline bool ReadDataFileImage(const std::string& path, RadioImageHolder& holder) {
    ScriptedMessageBox messageBox;
    InitDataTypeTable();
    std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    return ReadScrambledDataFile(path, holder.Image()) == 1;
}
