#include "data/radio/ModuleNotice.h"

#include "platform/sys/core/TextUtil.h"

namespace {

const std::string& Text(const ModuleTexts& texts, ModuleText which) {
    return texts[static_cast<std::size_t>(which)];
}

ModuleText WhyText(ModuleBlocksRead why) {
    switch (why) {
    case ModuleBlocksRead::Changed:
        return ModuleText::Changed;
    case ModuleBlocksRead::Removed:
        return ModuleText::Removed;
    default:
        return ModuleText::Unreadable;
    }
}

std::string Format(const std::string& format, const std::string& value) {
    return FormatString(format.c_str(), value.c_str());
}

// The lines of one notice but one of a module held back.
void AddLines(std::vector<std::string>& lines, const ModuleNotice& notice, const ModuleTexts& texts) {
    switch (notice.kind) {
    case ModuleNoticeKind::PassedOver:
    case ModuleNoticeKind::SameNumber:
        lines.push_back(Format(Text(texts, WhyText(notice.why)), notice.fileName));
        if (notice.kind == ModuleNoticeKind::SameNumber)
            lines.push_back(Format(Text(texts, ModuleText::SameNumber), notice.sameNumber));
        else if (notice.why != ModuleBlocksRead::Removed) // it comes back or it does not: nobody can say
            lines.push_back(Text(texts, ModuleText::TriedAgain));
        break;
    case ModuleNoticeKind::NotRead:
        lines.push_back(Format(Text(texts, ModuleText::NotRead), notice.fileName));
        break;
    case ModuleNoticeKind::NumberTooLarge:
        lines.push_back(Format(Text(texts, ModuleText::NumberTooLarge), notice.fileName));
        break;
    case ModuleNoticeKind::HeldBack:
        break;
    }
}

const char* WhyLog(ModuleBlocksRead why) {
    switch (why) {
    case ModuleBlocksRead::Changed:
        return "its file changed after the write chose it";
    case ModuleBlocksRead::Removed:
        return "its file was removed after the write chose it";
    default:
        return "its file can no longer be read whole";
    }
}

} // namespace

ModuleTexts LoadModuleTexts(const std::array<unsigned, kModuleTextCount>& ids,
                            const std::function<std::string(unsigned)>& load) {
    ModuleTexts texts;
    for (std::size_t i = 0; i < ids.size(); ++i)
        texts[i] = load(ids[i]);
    return texts;
}

std::string ModuleNoticeText(const std::vector<ModuleNotice>& notices, const ModuleTexts& texts,
                             const std::string& between) {
    std::vector<std::string> lines;
    // The modules held back come together after the one passed over: one
    // line names them all.
    std::string heldBack;
    const auto nameHeldBack = [&] {
        if (!heldBack.empty())
            lines.push_back(Format(Text(texts, ModuleText::HeldBack), heldBack));
        heldBack.clear();
    };
    for (const ModuleNotice& notice : notices) {
        if (notice.kind == ModuleNoticeKind::HeldBack) {
            heldBack += (heldBack.empty() ? "" : ", ") + notice.fileName;
            continue;
        }
        nameHeldBack();
        AddLines(lines, notice, texts);
    }
    nameHeldBack();
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : between) + line;
    return text;
}

std::string ModuleNoticeLogLine(const ModuleNotice& notice) {
    const std::string module = "Module " + notice.fileName;
    switch (notice.kind) {
    case ModuleNoticeKind::PassedOver:
        return module + " passed over: " + WhyLog(notice.why) +
               "; neither it nor a module after it was applied, and the next write tries it again.";
    case ModuleNoticeKind::SameNumber:
        return module + " passed over: " + WhyLog(notice.why) + "; module " + notice.sameNumber +
               " of its number was taken before it, so no write applies it.";
    case ModuleNoticeKind::HeldBack:
        return module + " held back: a module before it was passed over; the next write applies it.";
    case ModuleNoticeKind::NotRead:
        return module + " not applied: its file could not be read whole when the write chose it; it counts "
                        "as considered.";
    case ModuleNoticeKind::NumberTooLarge:
        return module + " refused: its number is above 16777214, the most the radio keeps.";
    }
    return module;
}
