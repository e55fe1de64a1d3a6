/*
 * Joins the first names with commas and ends with a translated count of the rest; when shown is 0
 * the count stands alone, without a comma.
 */
#include "share/language/ShortenedList.h"

#include "resources/ResourceIds.h"
#include "share/language/TranslatedFormat.h"

std::string ShortenedList(const std::vector<std::string>& names, std::size_t shown) {
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < shown; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > shown)
        list += (list.empty() ? "" : ", ") +
                FormatTranslatedString(IDS_AND_MORE, static_cast<int>(names.size() - shown));
    return list;
}
