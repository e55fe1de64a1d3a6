#include "app/document/DocumentDataFile.h"

#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"
#include "resources/ResourceIds.h"
#include "share/language/TranslatedFormat.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr unsigned kDamagedFileText = IDS_DATA_FILE_DAMAGED;
constexpr std::size_t kIdsNamed = 5;

std::filesystem::path Canonical(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path).lexically_normal() : full;
}

} // namespace

bool IsPlainDataFilePath(const std::string& path) {
    return HasExtension(path, "K482");
}

int ReadDocumentDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    if (IsPlainDataFilePath(path))
        return ReadPlainDataFile(path, image, rejected);
    return ReadScrambledDataFile(path, image, rejected);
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

bool AcceptDamagedDataFile(const RejectedIdList& rejected) {
    // An id may be listed more than once; each block counts once.
    RejectedIdList ids;
    for (std::uint32_t id : rejected)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    if (ids.empty())
        return true;
    std::string named;
    for (std::size_t i = 0; i < std::min(ids.size(), kIdsNamed); ++i)
        named += (i == 0 ? "" : ", ") + (ids[i] == kUnnamedBlockId
                                             ? std::string("????")
                                             : FormatString("%04X", static_cast<unsigned>(ids[i])));
    if (ids.size() > kIdsNamed)
        named += ", ...";
    const std::string text =
        FormatTranslatedString(kDamagedFileText, static_cast<int>(ids.size()), named.c_str());
    return HSMessageBox(text, "", MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}
