#pragma once
// The data types of a set as a person reads them in a message: each by the
// registry's name and its id, "Key Function Portable (ID 0011)", the first
// few in id order, then how many more there are (ShortenedList).
#include "data/types/DataTypeSet.h"

#include <string>

std::string DataTypeNames(const DataTypeSet& ids);
// One type's name as the list gives it.
std::string DataTypeName(std::uint16_t id);
