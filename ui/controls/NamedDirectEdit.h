#pragma once
// A change the user makes through one setting of a window, named in the
// words the window shows the setting with ("CH Status of CH 1", "Group TAG
// of group 01", a screen's field by its label). Made just before the store
// and ended just after it: when the store changed a block the image does
// not hold, or read one (EditReads), or pasted what was copied from data
// that lack one, the name claims those blocks (EditPartNames), and the box
// that tells the user the edit was refused (TellChangesNotKept) names the
// setting in these words rather than by the blocks' own names, which the
// user finds on no screen. A named change made inside another claims its
// blocks for itself: the outer one names only what the inner ones left.
#include "data/image/RadioDataImage.h"
#include "data/image/UnheldBlocksSnapshot.h"
#include "data/types/DataTypeSet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class NamedDirectEdit {
public:
    NamedDirectEdit(const RadioDataImage* image, std::string setting);
    // A change worked out from another setting of the window (a check that
    // decides on it): dependsOn names that setting, in the box beside this
    // one, where the data lack the block it was read from.
    NamedDirectEdit(const RadioDataImage* image, std::string setting, std::string dependsOn);
    // A change of several settings at once (the rows of a paste): each is
    // named for whatever the change reached.
    NamedDirectEdit(const RadioDataImage* image, std::vector<std::string> settings);
    ~NamedDirectEdit();
    NamedDirectEdit(const NamedDirectEdit&) = delete;
    NamedDirectEdit& operator=(const NamedDirectEdit&) = delete;

private:
    // The blocks not held that the change read.
    DataTypeSet ReadNotHeld() const;

    const RadioDataImage* m_image;
    std::vector<std::string> m_settings;
    std::string m_dependsOn;
    // The blocks the image does not hold, as the change began.
    UnheldBlocksSnapshot m_blanks;
    DataTypeSet m_readBefore;
    DataTypeSet m_inputReadBefore;
    DataTypeSet m_copiedBefore;
    std::size_t m_namesMark;
};

// The words that name a setting as the screen shows it, in the display
// language: "Group TAG of group 01", "W/N of CH 3" (channel 2, counted from
// 0 as the image counts), "List in row 3 of group 01".
std::string SettingOfGroup(const std::string& setting, const std::string& group);
std::string SettingOfChannel(const std::string& setting, int channel);
std::string SettingInGroupRow(const std::string& setting, int row, const std::string& group);
// A setting of a row that names itself ("ANI of List No. 3", "TAG of No. 12").
std::string SettingOfRow(const std::string& setting, const std::string& row);
// A setting of several channels ("TAG of CH 2 - 5, 9") and the channels
// themselves ("CH 2 - 5"); channels counted from 0 and ascending.
std::string SettingOfChannels(const std::string& setting, const std::vector<int>& channels);
std::string ChannelsWords(const std::vector<int>& channels);
// A grid column's two heading rows as one line of words: "Frequency RX"
// under a heading that spans two columns, "CH No." for one heading that
// takes both rows in two lines.
std::string HeadingWords(const std::string& top, const std::string& bottom);
// A menu command of the main window as its menu shows it, in the display
// language, without its mnemonic and its keys: "CH New", "Set to Pri-1 CH".
// What such a command reads of the data outside the parts it names (the
// Max CH it shifts channels within) is named so.
std::string CommandWords(unsigned command);
