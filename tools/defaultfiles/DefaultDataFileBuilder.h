#pragma once
// Builds the default data file of a radio variant: the factory image of a
// new radio of that variant. Its product and radio information name the
// variant, its band limits and size (1,024 channels, 32 groups) and the home
// market; every channel holds the factory channel values (FactoryValues.h)
// on the band's lower edge, none in use yet, and group 01, a conventional
// group, holds all of them; every setting holds its factory value, and what
// a new radio leaves erased stays so. All enabled data types are written
// except the firmware information, which only a radio can report.
#include "data/radio/RadioVariant.h"

#include <string>

void BuildDefaultDataImage(RadioDataImage* image, const RadioVariantRow& variant);
// Selects in the image the data types a default data file holds.
void SelectDefaultDataTypes(RadioDataImage* image);
// The scrambled file's text; the same bytes on every run.
std::string DefaultDataFileText(const RadioVariantRow& variant);
