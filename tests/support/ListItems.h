#pragma once
// Items of a list a test reads after a job or a walk: the radio's request
// log, the requests of one kind, the messages shown. A job that timed out
// leaves such a list short, and reading past its end would crash the test
// program and hide every test after it. Here a missing item fails the test
// at the line that asked for it, and an empty item stands in for it.
#include <gtest/gtest.h>

#include <cstddef>
#include <source_location>

template <class List>
typename List::value_type ItemAt(const List& list, std::size_t index,
                                 std::source_location where = std::source_location::current()) {
    if (index < list.size())
        return list[index];
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "item " << index << " asked of a list of " << list.size();
    return {};
}

template <class List>
typename List::value_type LastItem(const List& list,
                                   std::source_location where = std::source_location::current()) {
    if (!list.empty())
        return list.back();
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "the last item asked of an empty list";
    return {};
}
