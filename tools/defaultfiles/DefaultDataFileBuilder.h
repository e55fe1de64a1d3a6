#pragma once
// Builds the default data file of a radio variant: a reset image whose radio
// information names the variant and whose product information passes the
// product check, every other field as reset (but for the emergency systems
// and channel fields that the channel grid sets up when it shows an erased
// image), so that every setting shows its default. All enabled data types are written except the firmware
// information, which only a radio can report.
#include "data/RadioVariant.h"

#include <string>

void BuildDefaultDataImage(RadioDataImage* image, const RadioVariantRow& variant);
// Selects the data types a default data file holds.
void SelectDefaultDataTypes();
// The scrambled file's text; the same bytes on every run.
std::string DefaultDataFileText(const RadioVariantRow& variant);
