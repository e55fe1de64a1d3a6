#include "app/document/DocumentDataFile.h"

#include "app/document/SettingsUploadNeverReads.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"
#include "resources/ResourceIds.h"
#include "share/language/ShortenedList.h"
#include "share/language/TranslatedFormat.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr unsigned kDamagedFileText = IDS_DATA_FILE_DAMAGED;
constexpr unsigned kStaysBlankText = IDS_DATA_BLOCKS_STAY_BLANK;
constexpr unsigned kNewDocumentsText = IDS_DATA_BLOCKS_NEW_DOCUMENT;
constexpr std::size_t kIdsNamed = 5;

// One line of the question for each way a block can be damaged, in this
// order: what became of the blocks, and so of their settings.
struct FaultLine {
    BlockFault fault;
    unsigned text;
};
constexpr FaultLine kFaultLines[] = {
    {BlockFault::Missing, IDS_DATA_BLOCKS_MISSING_NOT_KEPT},
    {BlockFault::Short, IDS_DATA_BLOCKS_SHORT_NOT_KEPT},
    {BlockFault::Long, IDS_DATA_BLOCKS_LONG_NOT_KEPT},
    {BlockFault::SumDiffers, IDS_DATA_BLOCKS_SUM_NOT_KEPT},
    {BlockFault::Unknown, IDS_DATA_BLOCKS_UNKNOWN},
};

// "00C8, 00C9, and 3 more": the first few ids, "????" for a block whose id
// is lost.
std::string NamedIds(const RejectedIdList& ids) {
    std::vector<std::string> named;
    for (std::uint32_t id : ids)
        named.push_back(id == kUnnamedBlockId ? std::string("????")
                                              : FormatString("%04X", static_cast<unsigned>(id)));
    return ShortenedList(named, kIdsNamed);
}

// The settings no Upload reads are not left blank: they take a new
// document's values (GiveSettingsUploadNeverReads), so whatever became of
// their blocks they have a line of their own.
bool IsGivenAnew(const BlockFaultNote& block) {
    return block.id < DataTypeSet::kIds &&
           SettingsUploadNeverReads().Has(static_cast<std::uint16_t>(block.id));
}

// A line for each way the other blocks were damaged, then what that leaves
// of them; nothing when there are none.
std::string BlankBlockLines(const BlockFaultList& blocks) {
    std::string lines;
    for (const FaultLine& line : kFaultLines) {
        RejectedIdList ids;
        for (const BlockFaultNote& block : blocks)
            if (block.fault == line.fault && !IsGivenAnew(block))
                ids.push_back(block.id);
        if (!ids.empty())
            lines += FormatTranslatedString(line.text, NamedIds(ids).c_str()) + "\n";
    }
    return lines.empty() ? lines : lines + LoadTranslatedString(kStaysBlankText) + "\n";
}

std::string GivenAnewLine(const BlockFaultList& blocks) {
    RejectedIdList ids;
    for (const BlockFaultNote& block : blocks)
        if (IsGivenAnew(block))
            ids.push_back(block.id);
    return ids.empty() ? std::string()
                       : FormatTranslatedString(kNewDocumentsText, NamedIds(ids).c_str()) + "\n";
}

std::filesystem::path Canonical(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path).lexically_normal() : full;
}

} // namespace

bool IsPlainDataFilePath(const std::string& path) {
    return HasExtension(path, "K482");
}

DataFileParse ParseDocumentDataFile(const std::string& path, RadioDataImage* image) {
    return IsPlainDataFilePath(path) ? ParsePlainDataFile(path, image) : ParseScrambledDataFile(path, image);
}

int ReadDocumentDataFile(const std::string& path, RadioDataImage* image, BlockFaultList* faults) {
    return TakeDataFileParse(ParseDocumentDataFile(path, image), nullptr, faults);
}

bool DataFileOpensWhole(const std::string& path) {
    RadioImageHolder scratch;
    return ParseDocumentDataFile(path, scratch.Image()).Whole();
}

int WriteDocumentDataFile(const std::string& path, const RadioDataImage* image) {
    if (IsPlainDataFilePath(path))
        return WritePlainDataFile(path, image);
    return WriteScrambledDataFile(path, image, 0);
}

bool IsDefaultDataFilePath(const std::string& path) {
    if (path.empty())
        return false;
    const std::filesystem::path file = Canonical(path);
    return std::any_of(RadioVariantTable().begin(), RadioVariantTable().end(),
                       [&](const RadioVariantRow& row) {
                           return file == Canonical(GetModuleFolder() + GetDefaultDataFileName(row.id, 0));
                       });
}

bool AcceptDamagedDataFile(const BlockFaultList& faults) {
    // An id may be noted more than once; each block counts once, with what
    // was first noted of it.
    BlockFaultList blocks;
    for (const BlockFaultNote& note : faults)
        if (std::none_of(blocks.begin(), blocks.end(),
                         [&](const BlockFaultNote& b) { return b.id == note.id; }))
            blocks.push_back(note);
    if (blocks.empty())
        return true;
    const std::string text =
        FormatTranslatedString(kDamagedFileText, static_cast<int>(blocks.size()),
                               (BlankBlockLines(blocks) + GivenAnewLine(blocks)).c_str());
    return HSMessageBox(text, "", MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}
