#pragma once
// One axis of the grid (its rows or its columns): how many there are, how many
// of them are fixed (header) lines, the size of each in twips, which are
// hidden, which may merge equal neighbours, and the pixel positions derived
// from that. Sizes are kept in twips because callers read and write them in
// twips; a line without its own size follows the axis default.
#include <cstdint>
#include <vector>

class FlexGridAxis {
public:
    static constexpr int kTwipsPerPixel = 15;

    int Count() const { return static_cast<int>(m_size.size()); }
    // New lines get the default size, shown and not merging.
    void SetCount(int count);
    int Fixed() const { return m_fixed; }
    void SetFixed(int fixed) { m_fixed = fixed; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // Twips of a line: its own size, or the default when it has none.
    int SizeTwips(int index) const;
    void SetSizeTwips(int index, int twips);
    int DefaultTwips() const { return m_defaultTwips; }
    void SetDefaultTwips(int twips);
    // Lines never drawn smaller than this (0: no minimum).
    int MinimumTwips() const { return m_minimumTwips; }
    void SetMinimumTwips(int twips);

    bool Hidden(int index) const { return Valid(index) && m_hidden[index] != 0; }
    void SetHidden(int index, bool hidden);
    bool Merge(int index) const { return Valid(index) && m_merge[index] != 0; }
    void SetMerge(int index, bool merge) { m_merge[index] = merge ? 1 : 0; }

    // Pixels on screen: 0 for a hidden line.
    int Pixels(int index) const;
    // Pixels of all lines before index (positions are rebuilt when stale).
    int Start(int index) const;
    int Total() const { return Start(Count()); }
    // The line containing the pixel offset (measured from line first on,
    // first's start being 0); -1 when past the end.
    int IndexAt(int first, int offset) const;
    // The line shown at or after index (hidden and zero-sized lines skipped);
    // Count() when there is none.
    int NextShown(int index) const;

private:
    void Invalidate() { m_positionsValid = false; }
    void RebuildPositions() const;

    std::vector<std::int32_t> m_size; // twips, -1 = default
    std::vector<std::uint8_t> m_hidden;
    std::vector<std::uint8_t> m_merge;
    int m_fixed = 0;
    int m_defaultTwips = 0;
    int m_minimumTwips = 0;
    mutable std::vector<int> m_start;
    mutable bool m_positionsValid = false;
};
