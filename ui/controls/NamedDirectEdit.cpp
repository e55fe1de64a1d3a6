#include "ui/controls/NamedDirectEdit.h"

#include "data/image/RadioImageCommit.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"

#include <utility>

namespace {

// The last named change that reached blocks its image does not hold.
struct PendingName {
    const RadioDataImage* image = nullptr;
    std::string setting;
    DataTypeSet notHeld;
};

std::optional<PendingName>& Pending() {
    static std::optional<PendingName> pending;
    return pending;
}

bool Within(const DataTypeSet& ids, const DataTypeSet& of) {
    for (std::uint16_t id : ids.Ids())
        if (!of.Has(id))
            return false;
    return true;
}

} // namespace

NamedDirectEdit::NamedDirectEdit(const RadioDataImage* image, std::string setting)
    : m_image(image), m_setting(std::move(setting)) {
    if (m_image != nullptr)
        CopyRadioImage(m_before.Image(), m_image);
}

NamedDirectEdit::~NamedDirectEdit() {
    if (m_image == nullptr)
        return;
    DataTypeSet notHeld;
    for (std::uint16_t id : ChangedDataTypes(m_before.Image(), m_image, true).Ids())
        if (!m_image->Holds(id))
            notHeld.Add(id);
    // A block not held that the change decided on.
    for (std::uint16_t id : m_image->unheldReads.Ids())
        if (!m_before.Image()->unheldReads.Has(id))
            notHeld.Add(id);
    if (!notHeld.Empty())
        Pending() = PendingName{m_image, m_setting, notHeld};
}

std::optional<std::string> TakeDirectEditName(const RadioDataImage* image, const DataTypeSet& refused) {
    std::optional<PendingName> pending = std::exchange(Pending(), std::nullopt);
    if (!pending || pending->image != image || refused.Empty() || !Within(refused, pending->notHeld))
        return std::nullopt;
    return pending->setting;
}

std::string SettingOfGroup(const std::string& setting, const std::string& group) {
    return FormatString(LoadTranslatedString(IDS_SETTING_OF_GROUP).c_str(), setting.c_str(), group.c_str());
}

std::string SettingOfChannel(const std::string& setting, int channel) {
    return FormatString(LoadTranslatedString(IDS_SETTING_OF_CHANNEL).c_str(), setting.c_str(),
                        std::to_string(channel + 1).c_str());
}

std::string SettingInGroupRow(const std::string& setting, int row, const std::string& group) {
    return FormatString(LoadTranslatedString(IDS_SETTING_IN_GROUP_ROW).c_str(), setting.c_str(),
                        std::to_string(row).c_str(), group.c_str());
}

std::string HeadingWords(const std::string& top, const std::string& bottom) {
    const std::string heading = top == bottom || top.empty() ? bottom : top + " " + bottom;
    std::string words;
    for (char c : heading)
        words += c == '\n' ? ' ' : c;
    return words;
}
