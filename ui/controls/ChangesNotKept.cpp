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

// What the data lack, for a setting that was worked out from it rather than
// stored into it, where the part gave no words of its own: the blocks the
// data layer's rules decide on, in the words the user finds them under
// (Hardware's Radio Information tab, the Destination of the main window's
// information strip, the Pri-1 CH the main window marks, which the common
// settings keep). A block without words is named as the setting that read
// it.
std::string RuleBlockWords(std::uint16_t id) {
    constexpr std::uint16_t kRadioInformation = 5;
    constexpr std::uint16_t kDestination = 6;
    constexpr std::uint16_t kCommon = 14;
    switch (id) {
    case kRadioInformation:
        return LoadTranslatedString(IDS_DEPENDED_ON_RADIO_INFORMATION);
    case kDestination:
        return LoadTranslatedString(IDS_DEPENDED_ON_DESTINATION);
    case kCommon:
        return LoadTranslatedString(IDS_DEPENDED_ON_COMMON);
    default:
        return {};
    }
}

// What the part read of the block, as its window or the rules name it.
std::string DependedOnWords(const EditPartName& part, std::uint16_t id) {
    return part.dependsOn.empty() ? RuleBlockWords(id) : part.dependsOn;
}

void AddOnce(std::vector<std::string>& words, const std::string& word) {
    if (std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(word);
}

// The refused blocks of one side in the words of the names that reached
// them: the settings set into them, and apart the settings that only read
// one to work out what they set, each beside what it read. A block no name
// reached is named in the rules' words where it has them (the radio
// information, the destination, Common), else by its type's name.
struct RefusedWords {
    std::vector<std::string> set;
    std::vector<std::string> depending;
};

RefusedWords WordsOf(const std::vector<EditPartName>& names, const DataTypeSet& refused, Side side) {
    RefusedWords words;
    DataTypeSet named;
    for (const EditPartName& name : names) {
        if (name.side != side)
            continue;
        bool set = false;
        std::vector<std::string> readWords;
        for (std::uint16_t id : name.blocks.Ids()) {
            if (!refused.Has(id))
                continue;
            named.Add(id);
            // What was pasted was only read from the data it was copied from.
            const bool onlyRead = side == Side::CopiedFrom || name.onlyRead.Has(id);
            const std::string read = onlyRead ? DependedOnWords(name, id) : std::string();
            if (read.empty())
                set = true;
            else
                AddOnce(readWords, read);
        }
        if (set)
            AddOnce(words.set, name.words);
        if (!readWords.empty())
            AddOnce(words.depending,
                    FormatString(LoadTranslatedString(IDS_SETTING_DEPENDS_ON).c_str(), name.words.c_str(),
                                 ShortenedList(readWords, kNamesShown).c_str()));
    }
    // One the rules decide on is named in the words the user finds it under.
    for (std::uint16_t id : refused.Ids())
        if (!named.Has(id)) {
            const std::string ruleWords = side == Side::Edited ? RuleBlockWords(id) : std::string();
            AddOnce(words.set, ruleWords.empty() ? DataTypeName(id) : ruleWords);
        }
    return words;
}

std::string Sentence(unsigned textId, const std::vector<std::string>& words) {
    return FormatString(LoadTranslatedString(textId).c_str(), ShortenedList(words, kNamesShown).c_str());
}

std::string Advice(unsigned textId) {
    return LoadTranslatedString(textId);
}

std::string Joined(const std::string& text, const std::string& more) {
    return text.empty() || more.empty() ? text + more : text + "\n" + more;
}

// The sentences of one side: what the data lack of the settings, what
// they lack that settings depend on, then what to do.
struct SideTexts {
    unsigned set;
    unsigned depending;
    unsigned advice;
};

std::string SideText(const SideTexts& texts, const RefusedWords& words) {
    std::string text;
    if (!words.set.empty())
        text = Sentence(texts.set, words.set);
    if (!words.depending.empty())
        text = Joined(text, Sentence(texts.depending, words.depending));
    return Joined(text, Advice(texts.advice));
}

// Why the data edited do not hold the settings.
SideTexts NotHeldTexts(const RadioDataImage* image) {
    if (image->origin == ImageOrigin::Upload)
        return {IDS_CHANGES_NOT_KEPT_UPLOAD, IDS_CHANGES_DEPENDING_NOT_KEPT_UPLOAD,
                IDS_CHANGES_NOT_KEPT_ADVICE};
    return {IDS_CHANGES_NOT_KEPT_FILE, IDS_CHANGES_DEPENDING_NOT_KEPT_FILE, IDS_CHANGES_NOT_KEPT_ADVICE};
}

constexpr SideTexts kCopiedTexts = {IDS_CHANGES_NOT_KEPT_COPIED, IDS_CHANGES_DEPENDING_NOT_KEPT_COPIED,
                                    IDS_CHANGES_COPIED_ADVICE};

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
        text = SideText(NotHeldTexts(image), WordsOf(names, refused.notHeld, Side::Edited));
    if (!refused.copiedFrom.Empty())
        text = Joined(text, SideText(kCopiedTexts, WordsOf(names, refused.copiedFrom, Side::CopiedFrom)));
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
        ShowChangesNotKept(SideText(NotHeldTexts(image), {{setting}, {}}));
}
