#pragma once
// A command that writes whole channels (CH New, Insert, Cut, Paste) named
// in the channel grid's words, channel by channel, for the box that tells
// the user the command was refused: each channel's record by the channel
// ("CH 9 - 32"), its allocation bit by its CH No. cell and its tag by its
// TAG cell ("TAG of CH 9"), each claiming the block that part lies in where
// the data do not hold it (EditPartNames). A pasted channel's parts also
// claim, in the target's words, the blocks its copy lay in where the data
// it was copied from lacked them. Made before the command, ended after it.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class ChannelGridEditing;

class NamedChannelEdit {
public:
    NamedChannelEdit(const ChannelGridEditing& grid, const RadioDataImage* image);
    ~NamedChannelEdit();
    NamedChannelEdit(const NamedChannelEdit&) = delete;
    NamedChannelEdit& operator=(const NamedChannelEdit&) = delete;

    // The command writes the channel; every channel from first to the last
    // the channel operations shift within.
    void Writes(int channel);
    void WritesFrom(int first);
    // The command writes target with channel from of source.
    void Pastes(int target, const RadioDataImage* source, int from);

private:
    enum class Part { Record, InUse, Tag };
    using Key = std::pair<Part, std::uint16_t>;
    // The channels whose part lies in the block, by part and block.
    using Reach = std::map<Key, std::vector<int>>;

    // The parts of channel from of data that lack them, in target's words.
    void Note(Reach& reach, const RadioDataImage* data, int from, int target);
    void Name(const Reach& reach, bool copied) const;

    const ChannelGridEditing& m_grid;
    const RadioDataImage* m_image;
    Reach m_written;
    Reach m_copied;
};
