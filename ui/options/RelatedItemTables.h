#pragma once
// The vocabulary of the related-items pane: for the setting that has the
// focus, which other settings bear on it, in which order and under which
// English names. All of it is constant except the two working option tables
// of the value rules. Lists and side tables end with a row whose first field
// is -1, and are walked up to it.
#include "share/tables/OptionItem.h"

#include <array>
#include <span>
#include <string_view>

// The key of a setting in the related items and their option labels: the
// screen (dialog template) and control it sits on, and for a cell of a grid
// the cell's column; a control of 0 is the screen as a whole.
constexpr int RelatedItemKey(int dialog, int control, int column = 0) {
    return column * 10'000'000 + dialog * 10'000 + control;
}

// A row of a related-item list: the code of the related setting (the id under
// which its option labels are translated, 0 when it has none) and its name.
// Rows are numbered from 1 in list order.
struct IdTextPair {
    int id;
    std::string_view text;
};

// The list that the setting with a related-item id selects.
struct RelatedItemTypeRow {
    int rid;
    int listNumber;
};

// The key function that drives a panel LED, and the name of that key, which
// is shown untranslated.
struct PanelLedKeyRow {
    int ledFunction; // option key of the panel LED combos
    int keyFunction; // option key of the key-function combos
    std::string_view keyName;
};

// The settings a key function uses, in display order; unused slots are empty.
struct KeyFunctionNamesRow {
    int keyFunction;
    std::array<std::string_view, 10> names;
};

// The settings an ANI type uses, in display order; unused slots are empty.
struct AniTypeNamesRow {
    int aniType;
    std::array<std::string_view, 8> names;
};

class RelatedItemTables {
public:
    static constexpr int kListCount = 369;
    static constexpr int kNoList = -1;

    // The rows of a list followed by its end row {-1, ""}; nullptr for a
    // number outside 0-368.
    static const IdTextPair* Rows(int listNumber);

    // The whole tables, their end rows last. The type table holds the
    // program's own settings (the main window's panes, the popups they open,
    // the contact list screen); the screens' folders register theirs
    // (ui/related/RelatedItemRegistry.h), which answers for every setting.
    static std::span<const RelatedItemTypeRow> RelatedItemTypeTable();
    static std::span<const PanelLedKeyRow> PanelLedKeyTable();
    static std::span<const KeyFunctionNamesRow> KeyFunctionRelatedNames();
    static std::span<const AniTypeNamesRow> AniTypeRelatedNames();

    // The row of a side table for the key; nullptr when the table has none.
    static const PanelLedKeyRow* FindPanelLedKey(int ledFunction);
    static const KeyFunctionNamesRow* FindKeyFunctionNames(int keyFunction);
    static const AniTypeNamesRow* FindAniTypeNames(int aniType);

    // Names the key-assignment value rule puts together, by index from 0.
    static std::span<const std::string_view> RelatedKeyNames();    // the radio's keys
    static std::span<const std::string_view> RelatedMicKeyNames(); // the microphone's keys
    static std::span<const std::string_view> RelatedPressKinds();  // "Press", "Press & Hold"

    // Working tables of the value rules, 1,276 and 6 rows that start with key 0
    // and empty texts; the rules fill and read them while they format a value.
    static OptionTable& RelatedChannelOptions();
    static OptionTable& RelatedScratchOptions();
};
