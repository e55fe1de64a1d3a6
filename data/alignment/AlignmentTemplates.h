#pragma once
// Which alignment template belongs to a radio: the legacy-layout data file,
// in the folder "Alignment Data" beside the program, that holds the
// alignment channels of the radio's product, band and frequency type.
#include <cstdint>
#include <string>

// The file name of the first template row whose product type, band type and
// frequency type equal the arguments and whose selector range holds the
// selector (the radio's TX power type; minimum inclusive, maximum
// exclusive); empty when no row matches.
std::string GetAlignmentTemplateFileName(std::uint32_t productType, std::uint32_t bandType,
                                         std::uint32_t frequencyType, std::uint32_t selector);

struct RadioDataImage;

// The template of the radio the image describes: its product type, band type
// and frequency type from the radio information (each out-of-range value read
// as 255) and its TX power type as the selector.
std::string GetRadioAlignmentTemplateFileName(const RadioDataImage* image);
