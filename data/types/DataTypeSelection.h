#pragma once
// The registry's selected flags decide which blocks the next save writes and
// a file read changes them; a read whose result is not taken (a refused or a
// declined file) puts them back with a copy taken before it.
#include <array>

class DataTypeSelection {
public:
    // The selected flags as they are now.
    DataTypeSelection();
    // Every flag back as it was when the copy was taken.
    void Restore() const;

private:
    static constexpr std::size_t kIds = 256;
    std::array<bool, kIds> m_selected{};
};
