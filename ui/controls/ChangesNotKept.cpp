#include "ui/controls/ChangesNotKept.h"

#include "data/image/EditPartNames.h"
#include "data/types/DataTypeNames.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "share/language/ShortenedList.h"
#include "share/language/Translation.h"

#include <algorithm>
#include <vector>

namespace {

using Side = EditPartName::Side;

constexpr std::size_t kNamesShown = 6;

// The refused blocks of one side in the words of the names that reached
// them, then each block no name reached by its type's name.
std::string RefusedWords(const std::vector<EditPartName>& names, const DataTypeSet& refused, Side side) {
    std::vector<std::string> words;
    DataTypeSet named;
    for (const EditPartName& name : names) {
        if (name.side != side)
            continue;
        bool reached = false;
        for (std::uint16_t id : name.blocks.Ids())
            if (refused.Has(id)) {
                named.Add(id);
                reached = true;
            }
        if (reached && std::find(words.begin(), words.end(), name.words) == words.end())
            words.push_back(name.words);
    }
    for (std::uint16_t id : refused.Ids())
        if (!named.Has(id))
            words.push_back(DataTypeName(id));
    return ShortenedList(words, kNamesShown);
}

std::string Sentence(unsigned textId, const std::string& words) {
    return FormatString(LoadTranslatedString(textId).c_str(), words.c_str());
}

unsigned WhyNotHeld(const RadioDataImage* image) {
    return image->origin == ImageOrigin::Upload ? IDS_CHANGES_NOT_KEPT_UPLOAD : IDS_CHANGES_NOT_KEPT_FILE;
}

} // namespace

std::string ChangesNotKeptText(const RadioDataImage* image, const EditRefusal& refused,
                               const RadioDataImage* copy) {
    std::vector<EditPartName> names = copy != nullptr ? TakeEditPartNames(copy) : std::vector<EditPartName>();
    for (EditPartName& name : TakeEditPartNames(image))
        names.push_back(std::move(name));
    if (image == nullptr)
        return {};
    std::string text;
    if (!refused.notHeld.Empty())
        text = Sentence(WhyNotHeld(image), RefusedWords(names, refused.notHeld, Side::Edited));
    if (!refused.copiedFrom.Empty())
        text +=
            (text.empty() ? "" : "\n") +
            Sentence(IDS_CHANGES_NOT_KEPT_COPIED, RefusedWords(names, refused.copiedFrom, Side::CopiedFrom));
    return text;
}

void TellChangesNotKept(const RadioDataImage* image, const EditRefusal& refused, const RadioDataImage* copy) {
    ShowChangesNotKept(ChangesNotKeptText(image, refused, copy));
}

void ShowChangesNotKept(const std::string& text) {
    if (!text.empty())
        HSMessageBox(text, "", MB_OK | MB_ICONEXCLAMATION);
}

void TellChangesNotKept(const RadioDataImage* image, const std::string& setting) {
    if (image != nullptr)
        ShowChangesNotKept(Sentence(WhyNotHeld(image), setting));
}
