#pragma once
// The two arrangements of the radio's identity strip (template 101): as the
// template has it, three columns of two rows, and, where the strip's cell is
// narrower than that, two columns of three rows, Product Type and
// Destination below the first two columns, so that no value box lies beyond
// the cell's edge (under the group information pane beside it). The strip's
// frame (the group box) encloses either.
#include "platform/win/graphics/CRect.h"

#include <map>

class CWnd;

class MainInfoArrangement {
public:
    // Takes the template's arrangement from the pane as it was made.
    void Record(CWnd& pane);
    // The arrangement that fits the width: the template's where it does,
    // else the narrow one.
    void Apply(CWnd& pane, int width);
    // The width each arrangement needs (the pane's margin at the right
    // included); 0 before Record.
    int WideWidth() const { return m_wideWidth; }
    int NarrowWidth() const { return m_narrowWidth; }

private:
    using Places = std::map<int, CRect>;
    static void Place(CWnd& pane, const Places& places);

    Places m_wide;
    Places m_narrow;
    int m_wideWidth = 0;
    int m_narrowWidth = 0;
    bool m_narrowShown = false;
};
