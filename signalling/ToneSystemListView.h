#pragma once
// What the system lists of the 2-Tone and 5-Tone System screens share: a
// row per system with its decode members as a run of check columns, the
// rule that unchecking Spr imp unchecks C/D Comp, and the drops from the
// screen's other lists. Encode rows dropped on a code column fill the codes
// of successive systems from the drop row down; decode rows dropped on a
// system make them its decode members. A list says where its drag state
// lives, which columns take encode rows and how one dropped entry is
// stored.
#include "signalling/ToneListView.h"

#include <cstdint>
#include <span>
#include <string>

// The columns of a system list that the shared rules work on.
struct ToneSystemColumns {
    long cdComp;
    long sprImp;
    // Decode member n (from 1) is column firstDecode - 1 + n.
    long firstDecode;
    long lastDecode;
};

class ToneSystemListView : public ToneListView {
    HS_DECLARE_DYNAMIC(ToneSystemListView)

public:
    // The list's class keeps its print cache in cache.
    ToneSystemListView(const ToneListLayout& layout, RadioDataImage* image, const ToneSystemColumns& columns,
                       HtmlClassCache& cache);

    std::string& HtmlCache() override;
    bool HtmlCacheValid() override;

    void DropAt(long gridRow, long column) override;

protected:
    // What a drag of the screen's lists carries: its state and the
    // numbers of the dragged rows.
    struct DraggedRows {
        int state;
        std::span<const std::uint8_t> numbers;
    };

    bool IsDecodeColumn(long column) const;
    void ApplyLinkedRule(long gridRow, long column, int oldValue, int newValue) override;

    virtual DraggedRows Dragged() const = 0;
    virtual bool TakesEncodeRows(long column) const = 0;
    // Encode entry number (from 1) into the column of the row's system.
    virtual void DropEncodeEntry(long gridRow, long column, int number) = 0;
    // The decode member of the column set in the row's system.
    virtual void DropDecodeMember(long gridRow, long column) = 0;

private:
    void DropEncodeRows(long gridRow, long column, std::span<const std::uint8_t> numbers);
    void DropDecodeRows(long gridRow, std::span<const std::uint8_t> numbers);

    ToneSystemColumns m_columns;
    HtmlClassCache& m_cache;
};
