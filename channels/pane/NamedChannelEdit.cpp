/*
 * Gathers, before a command on whole channels runs, the blocks it needs that the data do not hold,
 * and names them when the object ends. Writes, WritesFrom and Pastes feed Note, which files
 * channels under part and block; the destructor turns each entry into words for NameEditPart. The
 * grid and the image are borrowed and must outlive the object, since the destructor still uses
 * both.
 */
#include "channels/pane/NamedChannelEdit.h"

#include "channels/cells/ChannelCellColumns.h"
#include "channels/pane/ChannelGridEditing.h"
#include "data/channels/ChannelParts.h"
#include "data/channels/ChannelRecord.h"
#include "data/image/EditPartNames.h"
#include "data/image/ShowingData.h"
#include "ui/controls/NamedDirectEdit.h"

#include <algorithm>

NamedChannelEdit::NamedChannelEdit(const ChannelGridEditing& grid, const RadioDataImage* image)
    : m_grid(grid), m_image(image) {}

NamedChannelEdit::~NamedChannelEdit() {
    Name(m_written, false);
    Name(m_copied, true);
}

void NamedChannelEdit::Writes(int channel) {
    if (m_image != nullptr && IsChannel(channel))
        Note(m_written, m_image, channel, channel);
}

void NamedChannelEdit::WritesFrom(int first) {
    if (m_image == nullptr)
        return;
    const ShowingData where; // the count is no read of the command's
    const int end = ChannelSlotCount(m_image);
    for (int channel = std::max(first, 0); channel < end; ++channel)
        Writes(channel);
}

void NamedChannelEdit::Pastes(int target, const RadioDataImage* source, int from) {
    Writes(target);
    // Blocks are looked up by from in the source, but target is what gets filed, because the words
    // speak of the channel being written.
    if (source != nullptr && IsChannel(from) && IsChannel(target))
        Note(m_copied, source, from, target);
}

void NamedChannelEdit::Note(Reach& reach, const RadioDataImage* data, int from, int target) {
    const auto note = [&](Part part, std::uint16_t block) {
        if (!data->Holds(block))
            reach[{part, block}].push_back(target);
    };
    note(Part::Record, ChannelRecordBlock(from));
    note(Part::InUse, kChannelAllocationId);
    note(Part::Tag, ChannelNameBlock(from));
    // The tag can also lie in a second block; when both ids are equal it is noted once, so target
    // is not filed twice under one key.
    if (const std::uint16_t slot = ChannelTagBlock(data, from); slot != ChannelNameBlock(from))
        note(Part::Tag, slot);
}

void NamedChannelEdit::Name(const Reach& reach, bool copied) const {
    const EditPartName::Side side = copied ? EditPartName::Side::CopiedFrom : EditPartName::Side::Edited;
    for (const auto& [key, reached] : reach) {
        // A channel can be filed more than once, as when Writes is called twice for it: 9, 8, 9
        // becomes 8, 9 before the words are made.
        std::vector<int> channels = reached;
        std::sort(channels.begin(), channels.end());
        channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
        std::string words;
        switch (key.first) {
        case Part::Record:
            words = ChannelsWords(channels);
            break;
        case Part::InUse:
            words = SettingOfChannels(m_grid.ColumnWords(ChannelColumn::kChNo), channels);
            break;
        case Part::Tag:
            words = SettingOfChannels(m_grid.ColumnWords(ChannelColumn::kTag), channels);
            break;
        }
        NameEditPart(m_image, {words, DataTypeSet{key.second}, side});
    }
}
