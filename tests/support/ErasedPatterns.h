#pragma once
// The ways erased bytes show through as if they were settings: a byte's or
// a word's all-ones as a number (plain or in the units a screen scales it
// by), an octal code of an erased word, the Latin-1 letter of code 0xFF.
// One table for every test that looks for them on a screen or in a print.
#include <vector>

struct ErasedPattern {
    const char* what;
    const char* expression; // a regular expression over the shown text
};

// A scaled number stands alone: no digit, point or comma before it, no
// digit after it; trailing zeros of its decimals may follow ("127.50").
inline const std::vector<ErasedPattern>& ErasedPatterns() {
    static const std::vector<ErasedPattern> patterns = {
        {"an erased byte", R"((^|[^0-9.,])255(\.0+)?($|[^0-9]))"},
        {"an erased byte in tens", R"((^|[^0-9.,])2550($|[^0-9]))"},
        {"an erased byte in fives", R"((^|[^0-9.,])1275($|[^0-9]))"},
        {"an erased byte in halves", R"((^|[^0-9.,])127\.50*($|[^0-9]))"},
        {"an erased byte in quarters", R"((^|[^0-9.,])63\.750*($|[^0-9]))"},
        {"an erased byte in tenths", R"((^|[^0-9.,])25\.50*($|[^0-9]))"},
        {"an erased byte in twentieths", R"((^|[^0-9.,])12\.750*($|[^0-9]))"},
        {"an erased word", R"((^|[^0-9.,])65535($|[^0-9]))"},
        {"an erased word in tens", R"((^|[^0-9.,])655350($|[^0-9]))"},
        {"an erased word in halves", R"((^|[^0-9.,])32767\.50*($|[^0-9]))"},
        {"an erased word in quarters", R"((^|[^0-9.,])16383\.750*($|[^0-9]))"},
        {"an erased word in tenths", R"((^|[^0-9.,])6553\.50*($|[^0-9]))"},
        {"an erased word in twentieths", R"((^|[^0-9.,])3276\.750*($|[^0-9]))"},
        {"an erased octal code", "177777"},
        {"an erased character", "\xC3\xBF"}, // code 0xFF, shown as its Latin-1 letter
    };
    return patterns;
}
