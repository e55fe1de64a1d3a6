#pragma once
// The value of each row of a related-item list, chosen by the list that the
// focused setting selects and the row's number: a table of rules by list
// number, each row's rule built from the value forms.
#include "data/image/RadioDataImage.h"
#include "ui/options/RelatedItemContext.h"

#include <bitset>
#include <string>

// The rows of the list being filled: which are shown so far, and which an
// earlier row armed (an emergency record on "SEL" arms the selected channel's
// row, an auto search list the research time's). Rows count from 1.
struct RelatedRowFlags {
    std::bitset<17> shown;
    std::bitset<17> armed;
};

// The value of row row (1-based) of the list the focused setting id selects,
// the row's code being the related setting's id: "" when the row is not
// shown, else its text (" " for a shown row with nothing to say), and the
// row's shown flag set. May set the context's aniNameKey and labelNumber,
// and bound its currentCode, for the names that follow.
std::string FormatRelatedItemValue(const RadioDataImage* image, RelatedItemContext& context, int id, int code,
                                   int row, RelatedRowFlags& flags);
