/*
 * Both functions reach the items only through the caller's textAt, by index from 0 to count - 1,
 * and keep no state.
 */
#include "platform/win/classes/ItemSearch.h"

int ItemSearch::InsertIndex(int count, const TextAt& textAt, const QString& text, bool sorted) {
    if (!sorted)
        return count;
    int at = 0;
    while (at < count && QString::compare(textAt(at), text, Qt::CaseInsensitive) <= 0)
        ++at;
    return at;
}

int ItemSearch::Find(int count, const TextAt& textAt, int startAfter, const QString& text, bool exact) {
    if (count == 0)
        return -1;
    int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        // With 3 items and startAfter 1, first is 2 and the items are tried as 2, 0, 1: the
        // starting item comes last.
        int i = (first + step) % count;
        QString item = textAt(i);
        if (exact ? QString::compare(item, text, Qt::CaseInsensitive) == 0
                  : item.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
