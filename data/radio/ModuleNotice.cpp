/*
 * Turns the notices of a write into text for two readers. ModuleNoticeText builds the user's
 * message from a program's translated texts, which LoadModuleTexts must have filled first, while
 * ModuleNoticeLogLine builds one fixed English line per notice. Both take the reason from the
 * notice's why and the outlook from its next, so these must be final before either is called. Held
 * back modules share one line in the message but get a line each in the log.
 */
#include "data/radio/ModuleNotice.h"

#include "platform/sys/core/TextUtil.h"

namespace {

// The enum value is the array index, so ModuleText::Count must never be passed: it lies one past
// the end.
const std::string& Text(const ModuleTexts& texts, ModuleText which) {
    return texts[static_cast<std::size_t>(which)];
}

// Any reason without a case of its own falls to the unreadable text, so a new ModuleBlocksRead
// value needs a case here and in WhyLog to be told apart.
ModuleText WhyText(ModuleBlocksRead why) {
    switch (why) {
    case ModuleBlocksRead::Changed:
        return ModuleText::Changed;
    case ModuleBlocksRead::Removed:
        return ModuleText::Removed;
    case ModuleBlocksRead::Refused:
        return ModuleText::Refused;
    case ModuleBlocksRead::WrongSize:
        return ModuleText::WrongSize;
    default:
        return ModuleText::Unreadable;
    }
}

// The translated text itself is the format string, so it may hold one %s and no other placeholder;
// a literal percent sign must be doubled.
std::string Format(const ModuleTexts& texts, ModuleText which, const std::string& value) {
    return FormatString(Text(texts, which).c_str(), value.c_str());
}

// The lines of one notice but one of a module held back.
void AddLines(std::vector<std::string>& lines, const ModuleNotice& notice, const ModuleTexts& texts) {
    switch (notice.kind) {
    case ModuleNoticeKind::PassedOver:
    case ModuleNoticeKind::RemovedAfter:
        lines.push_back(Format(texts, WhyText(notice.why), notice.fileName));
        break;
    case ModuleNoticeKind::SameNumber:
        lines.push_back(Format(texts, WhyText(notice.why), notice.fileName));
        // The order of the arguments is fixed by the text: first the module not applied, then the
        // one of its number that was. A translation that swaps them would name the wrong file as
        // applied.
        lines.push_back(FormatString(Text(texts, ModuleText::SameNumber).c_str(), notice.fileName.c_str(),
                                     notice.sameNumber.c_str()));
        break;
    case ModuleNoticeKind::NotRead:
        lines.push_back(Format(texts, ModuleText::NotRead, notice.fileName));
        break;
    case ModuleNoticeKind::NumberTooLarge:
        lines.push_back(Format(texts, ModuleText::NumberTooLarge, notice.fileName));
        break;
    // ModuleNoticeText gathers these before it calls AddLines, so the case adds nothing.
    case ModuleNoticeKind::HeldBack:
        break;
    }
    // Comes after the switch so that the promise follows the lines it belongs to;
    // ModuleNextWrite::Nothing adds no line.
    if (notice.next == ModuleNextWrite::TriesAgain)
        lines.push_back(Text(texts, ModuleText::TriedAgain));
    else if (notice.next == ModuleNextWrite::OnlyIfForced)
        lines.push_back(Text(texts, ModuleText::OnlyIfForced));
}

// These are sentence fragments: LogLine puts them after a colon and continues the sentence itself,
// so they carry no capital and no full stop.
const char* WhyLog(ModuleBlocksRead why) {
    switch (why) {
    case ModuleBlocksRead::Changed:
        return "its file changed after the write chose it";
    case ModuleBlocksRead::Removed:
        return "its file was removed after the write chose it";
    case ModuleBlocksRead::Refused:
        return "the radio refused to give data it reads";
    case ModuleBlocksRead::WrongSize:
        return "a block of its file does not have its data type's size";
    default:
        return "its file can no longer be read whole";
    }
}

// Each text starts with a blank because it is appended straight after the full stop of LogLine.
const char* NextLog(ModuleNextWrite next) {
    switch (next) {
    case ModuleNextWrite::TriesAgain:
        return " The next write tries it again.";
    case ModuleNextWrite::OnlyIfForced:
        return " A later write tries it only while its file can be read and is marked FORCED.";
    case ModuleNextWrite::Nothing:
        break;
    }
    return "";
}

std::string LogLine(const ModuleNotice& notice) {
    const std::string module = "Module " + notice.fileName;
    switch (notice.kind) {
    case ModuleNoticeKind::PassedOver:
        return module + " passed over: " + WhyLog(notice.why) +
               "; neither it nor a module after it was applied.";
    case ModuleNoticeKind::SameNumber:
        return module + " passed over: " + WhyLog(notice.why) + "; module " + notice.sameNumber +
               " of its number was applied before it, so the number does not stay below it.";
    case ModuleNoticeKind::HeldBack:
        return module + " held back: a module before it was passed over; the next write tries it again.";
    case ModuleNoticeKind::RemovedAfter:
        return module + " not applied: a module before it was passed over, and its file was removed after "
                        "the write chose it.";
    case ModuleNoticeKind::NotRead:
        return module + " not applied: its file could not be read whole when the write chose it; it counts "
                        "as considered.";
    case ModuleNoticeKind::NumberTooLarge:
        return module + " refused: its number is above 16777214, the most the radio keeps.";
    }
    return module;
}

} // namespace

// Relies on the table giving every text once: a text without a row would stay empty, and of two
// rows for one text the later would win.
ModuleTexts LoadModuleTexts(const ModuleTextIds& ids, const std::function<std::string(unsigned)>& load) {
    ModuleTexts texts;
    for (const ModuleTextId& row : ids)
        texts[static_cast<std::size_t>(row.text)] = load(row.id);
    return texts;
}

std::string ModuleNoticeText(const std::vector<ModuleNotice>& notices, const ModuleTexts& texts,
                             const std::string& between) {
    std::vector<std::string> lines;
    // The modules held back come together after the one passed over: one
    // line names them all.
    std::string heldBack;
    // Writes the names gathered so far as one line and starts afresh; with none gathered it does
    // nothing, so it can be called before every other notice.
    const auto nameHeldBack = [&] {
        if (!heldBack.empty())
            lines.push_back(Format(texts, ModuleText::HeldBack, heldBack));
        heldBack.clear();
    };
    for (const ModuleNotice& notice : notices) {
        if (notice.kind == ModuleNoticeKind::HeldBack) {
            // Two held back files "AB12.f730" and "AB13.f482" in a row become "AB12.f730,
            // AB13.f482".
            heldBack += (heldBack.empty() ? "" : ", ") + notice.fileName;
            continue;
        }
        // Must come before AddLines, or the held back names would appear after a notice that
        // follows them.
        nameHeldBack();
        AddLines(lines, notice, texts);
    }
    // Names that end the list have no later notice to write them out, so they are written here.
    nameHeldBack();
    std::string text;
    // The separator goes in front of each line but the first, so three lines get two and the text
    // ends without one.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : between) + line;
    return text;
}

std::string ModuleNoticeLogLine(const ModuleNotice& notice) {
    return LogLine(notice) + NextLog(notice.next);
}
