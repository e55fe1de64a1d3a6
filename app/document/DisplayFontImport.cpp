/*
 * Turns a font file the user picks into an encoded copy beside it. The conversion reads a bounded
 * prefix, checks its size, encodes it and saves the result, and the first step that fails ends it
 * with a result code. Messages are left to the dialog function, so the conversion itself can run
 * without a window.
 */
#include "app/document/DisplayFontImport.h"

#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/files/AtomicFileWriter.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"

namespace {

constexpr unsigned kConvertErrorText = IDS_FILE_CONVERT_ERROR;
constexpr unsigned kFontTooLargeText = IDS_FONT_FILE_TOO_LARGE;
const char* const kFontFilter = "Font file(*.hz)|*.hz|Font file(*.zf)|*.zf|";

void ShowFailure(unsigned textId) {
    HSMessageBox(LoadTranslatedString(textId), "", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

std::string EncodeDisplayFont(std::string_view source) {
    return EncodeHammingNibbles(source);
}

// The source's extension is dropped, so a.hz and a.zf in one folder share the target a.t374, and
// the later import replaces the earlier.
std::string DisplayFontTargetPath(const std::string& source) {
    const SplitPathResult parts = SplitPath(source);
    return parts.drive + parts.folder + parts.name + ".t374";
}

FontImportResult ConvertDisplayFontFile(const std::string& source) {
    std::string bytes;
    // One byte more than allowed shows a file above the limit without reading all of it.
    if (!ReadRegularFilePrefix(source, kDisplayFontMaxSize + 1, bytes).Ok())
        return FontImportResult::ReadFailed;
    // At the limit of 669,184 bytes a font still passes; a prefix of 669,185 is refused before
    // anything is written.
    if (bytes.size() > kDisplayFontMaxSize)
        return FontImportResult::TooLarge;
    if (!DefaultFileWriter().Save(DisplayFontTargetPath(source), EncodeDisplayFont(bytes)))
        return FontImportResult::WriteFailed;
    return FontImportResult::Written;
}

void ImportDisplayFont(CWnd* owner) {
    CFileDialog dialog(TRUE, "", "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR, kFontFilter,
                       owner);
    dialog.m_ofn.lpstrInitialDir = GetModuleFolder();
    if (dialog.DoModal() != IDOK || dialog.GetPathName().empty())
        return;
    switch (ConvertDisplayFontFile(dialog.GetPathName())) {
    case FontImportResult::Written:
        break;
    case FontImportResult::TooLarge:
        ShowFailure(kFontTooLargeText);
        break;
    // Both failures share one text, so the user is not told which side failed.
    case FontImportResult::ReadFailed:
    case FontImportResult::WriteFailed:
        ShowFailure(kConvertErrorText);
        break;
    }
}
