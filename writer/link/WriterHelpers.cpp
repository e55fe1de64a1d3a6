/*
 * Provides text replacement, number parsing and file lookups for the writer. The lookups go
 * through FileInFolder, so the existence test, the font check and the version reading agree on
 * which stored file a name means. Failure is reported by the return value: false, or an empty
 * text.
 */
#include "writer/link/WriterHelpers.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/FileVersion.h"
#include "share/program/ProgramVersion.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <cctype>

namespace zu7 {

namespace {

constexpr const char* kProgramSuffix = ".exe";

// An empty folder stays empty, so the name remains a relative path; adding "/" would make it point
// at the root.
std::string WithSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '/' || folder.back() == '\\' ? folder : folder + "/";
}

} // namespace

int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty())
        return 0;
    int count = 0;
    // The search resumes behind the inserted text, so replacements are not replaced again: "a" to
    // "aa" turns "aba" into "aabaa" and counts 2.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

std::string LeadingDigits(const std::string& text) {
    const auto end = std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; });
    return std::string(text.begin(), end);
}

int GetDataBlockCount(int radioVariant) {
    return radioVariant == 0 ? 256 : radioVariant == 1 ? 218 : 205;
}

std::string FileInFolder(const std::string& folder, const std::string& name) {
    const std::string path = WithSeparator(folder) + name;
    // The lookup gives back the name alone, so the folder is put in front again.
    return WithSeparator(folder) + GetActualFileName(path);
}

bool FileExistsInFolder(const std::string& folder, const std::string& name) {
    return FileExistsWithSize(FileInFolder(folder, name), kAnyFileSize, kAnyFileSize);
}

bool FontFilesExist(const std::string& folder) {
    return std::all_of(std::begin(kFontFileNames), std::end(kFontFileNames),
                       [&folder](const char* name) { return FileExistsInFolder(folder, name); });
}

std::string GetFileVersionText(const std::string& folder, const std::string& fileName) {
    std::string program = fileName;
    const std::size_t suffix = std::char_traits<char>::length(kProgramSuffix);
    // The comparison is strict so that a file named just ".exe" keeps its name instead of becoming
    // empty; "ZU7.EXE" becomes "ZU7".
    if (program.size() > suffix && EqualsNoCase(program.substr(program.size() - suffix), kProgramSuffix))
        program.resize(program.size() - suffix);
    FileVersion version;
    if (!ReadFileVersion(FileInFolder(folder, program), version))
        return {};
    return "Ver." + FormatFileVersion(version.major, version.minor, version.third);
}

} // namespace zu7
