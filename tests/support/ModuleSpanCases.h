#pragma once
// Module entries whose spans stand at the edges of their block (0, the
// block's end, one past it) and at the largest values a key reads as (a
// 64-bit strtol, so FFFFFFFFFFFFFFFF reads as 7FFFFFFFFFFFFFFF), for an entry
// of a data type of blockSize bytes, with what both programs' entry checks
// must make of each: -1 invalid, 0 plain, 1 conditional. A span's end must
// never be found by a sum that wraps round. Type 6 (16 bytes) is the source
// of the copies.
#include "platform/sys/core/TextUtil.h"

#include <string>
#include <utility>
#include <vector>

namespace module_spans {

using Keys = std::vector<std::pair<std::string, std::string>>;

struct SpanCase {
    Keys keys;
    int kind;
};

inline std::vector<SpanCase> SpanEdgeCases(unsigned blockSize) {
    const std::string last = FormatString("%X", blockSize - 1);
    const std::string end = FormatString("%X", blockSize);
    const std::string past = FormatString("%X", blockSize + 1);
    const std::string largest = "7FFFFFFFFFFFFFFF";
    const auto conditional = [](Keys span) {
        span.insert(span.begin(), {{"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "12"}});
        return span;
    };
    return {
        {{{"OFFSET", "0"}, {"SIZE", "0"}}, 0}, // the whole block
        {{{"OFFSET", "0"}, {"SIZE", end}}, 0},
        {{{"OFFSET", "0"}, {"SIZE", past}}, -1},
        {{{"OFFSET", last}, {"SIZE", "1"}}, 0},
        {{{"OFFSET", end}, {"SIZE", "1"}}, -1},
        {{{"OFFSET", past}, {"SIZE", "1"}}, -1},
        {{{"OFFSET", end}}, -1}, // nothing left of the block
        {{{"OFFSET", "1"}, {"SIZE", largest}}, -1},
        {{{"OFFSET", "1"}, {"SIZE", "FFFFFFFFFFFFFFFF"}}, -1},
        {{{"OFFSET", largest}, {"SIZE", "1"}}, -1},
        {{{"OFFSET", largest}, {"SIZE", largest}}, -1},
        {{{"OFFSET", "-8000000000000000"}}, -1},
        {{{"OFFSET", "-8000000000000000"}, {"SIZE", largest}}, -1},
        {{{"OFFSET", "0"}, {"SIZE", "-1"}}, -1},
        {{{"CHECK_OFFSET", "1"}, {"CHECK_SIZE", largest}, {"CHECK_DATA", "12"}}, -1},
        {{{"CHECK_OFFSET", largest}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "12"}}, -1},
        // A conditional entry writes its own span as well; 2^32 must not
        // read as 0.
        {conditional({{"OFFSET", last}, {"SIZE", "1"}}), 1},
        {conditional({{"OFFSET", end}}), -1},
        {conditional({{"OFFSET", "1"}, {"SIZE", largest}}), -1},
        {conditional({{"OFFSET", "100000000"}, {"SIZE", "1"}}), -1},
        {{{"COPY_OFFSET", "0"}, {"OFFSET", "0;" + last}, {"SIZE", "1"}}, 0},
        {{{"COPY_OFFSET", "0"}, {"OFFSET", "0;" + end}, {"SIZE", "1"}}, -1},
        {{{"COPY_OFFSET", "0"}, {"OFFSET", "0;" + largest}, {"SIZE", "1"}}, -1},
        {{{"COPY_OFFSET", "0"}, {"OFFSET", "1;2"}, {"SIZE", largest}}, -1},
        {{{"COPY_DTID", "6"}, {"COPY_OFFSET", "F"}, {"SIZE", "1"}}, 0},
        {{{"COPY_DTID", "6"}, {"COPY_OFFSET", "10"}, {"SIZE", "1"}}, -1},
        {{{"COPY_DTID", "6"}, {"COPY_OFFSET", largest}, {"SIZE", "1"}}, -1},
    };
}

} // namespace module_spans
