#pragma once
// The item searches list and combo boxes share: where a new item goes in a
// sorted list, and the case-insensitive search by prefix or whole text.
#include <QString>

#include <functional>

class ItemSearch {
public:
    using TextAt = std::function<QString(int)>;
    // The end, or with sorting the place after the items that sort before or with the text.
    static int InsertIndex(int count, const TextAt& textAt, const QString& text, bool sorted);
    // Search after startAfter (-1 or out of range: from the top), wrapping once; -1 when none.
    static int Find(int count, const TextAt& textAt, int startAfter, const QString& text, bool exact);
};
