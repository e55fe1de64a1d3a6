#pragma once
// How many rows the program's tables hold, for the tests that loop over
// them: such a loop first asserts that its table holds them, so that a table
// a move or an edit emptied never leaves a check running over nothing.
#include <cstddef>

constexpr std::size_t kRadioDataTypeRows = 202;   // the registry of the radio's data types
constexpr std::size_t kRelatedItemTypeRows = 406; // the related-items vocabulary, end row included
constexpr std::size_t kLtrInterconnectControls = 11;
constexpr std::size_t kReadPlanRanges = 16;         // the upload's id ranges
constexpr std::size_t kSelectiveWriteItemRows = 31; // the selective write's items, end row included
