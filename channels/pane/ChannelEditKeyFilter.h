#pragma once
// The characters the channel grid's cell editor takes, column by column: tag
// characters through the tag rule, digits and a separator in the
// frequencies, digits in the contact number, and the sub-audio editor's
// "C-"/"D-" prefixes, tone digits and DCS code letters. A dropped key is 0.
class CVSFlexGrid;

class ChannelEditKeyFilter {
public:
    explicit ChannelEditKeyFilter(CVSFlexGrid* grid) : m_grid(grid) {}

    // The key the editor of the column types instead of key (0: none).
    short Filter(int column, short key);

private:
    short FilterSubAudio(int column, short key);
    short FilterCodeKey(int column, short key, int caret);

    CVSFlexGrid* m_grid;
};
