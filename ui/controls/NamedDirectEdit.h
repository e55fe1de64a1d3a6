#pragma once
// A change of one setting that a pane of the main window stores straight
// into the image, named in the words the screen shows the setting with
// ("CH Status of CH 1", "Group TAG of group 01"). The document judges such
// a change once the user's input has ended and undoes one that reached a
// block the data do not hold; the box that then tells the user
// (TellChangesNotKept) names the setting in these words rather than by the
// blocks' own names, which the user finds on no screen. Made just before
// the store and ended just after it.
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeSet.h"

#include <optional>
#include <string>

class NamedDirectEdit {
public:
    NamedDirectEdit(const RadioDataImage* image, std::string setting);
    // When the store changed a block the image does not hold, or read one
    // (EditReads), the next box about that image names the setting.
    ~NamedDirectEdit();
    NamedDirectEdit(const NamedDirectEdit&) = delete;
    NamedDirectEdit& operator=(const NamedDirectEdit&) = delete;

private:
    const RadioDataImage* m_image;
    std::string m_setting;
    RadioImageHolder m_before;
};

// The words of the named change that reached the refused blocks of the
// image, once: the name is forgotten as it is taken. Nothing when no named
// change of that image reached them.
std::optional<std::string> TakeDirectEditName(const RadioDataImage* image, const DataTypeSet& refused);

// The words that name a setting as the screen shows it, in the display
// language: "Group TAG of group 01", "W/N of CH 3" (channel 2, counted from
// 0 as the image counts), "List in row 3 of group 01".
std::string SettingOfGroup(const std::string& setting, const std::string& group);
std::string SettingOfChannel(const std::string& setting, int channel);
std::string SettingInGroupRow(const std::string& setting, int row, const std::string& group);
// A grid column's two heading rows as one line of words: "Frequency RX"
// under a heading that spans two columns, "CH No." for one heading that
// takes both rows in two lines.
std::string HeadingWords(const std::string& top, const std::string& bottom);
