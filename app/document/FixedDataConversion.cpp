/*
 * Runs a conversion in two steps through a scratch image: the source is decoded into it, then the
 * target is written from it. KindOf turns the direction into a table row that supplies the reader,
 * the writer, the extensions and the dialog filter, so the two directions share one path.
 * RunFixedDataConversion wraps that path in the file dialog and turns its result into a message.
 */
#include "app/document/FixedDataConversion.h"

#include "data/files/FixedDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"

#include <cstring>

namespace {

constexpr unsigned kConvertCompletedText = IDS_FILE_CONVERT_COMPLETED;
constexpr unsigned kConvertErrorText = IDS_FILE_CONVERT_ERROR;

// What differs between the directions. Both functions report failure as 0; write gets the source
// path as well as the target path.
struct ConversionKind {
    const char* filter;
    const char* sourceExtension;
    const char* targetExtension;
    int (*read)(const std::string&, RadioDataImage*, RejectedIdList*);
    int (*write)(const std::string&, const std::string&, const RadioDataImage*);
};

const ConversionKind& KindOf(FixedDataDirection direction) {
    static const ConversionKind plainToScrambled{"Fixed Data Files(*.f482)|*.f482||", "f482", "f730",
                                                 ReadPlainFixedDataFile, ConvertFixedDataToScrambled};
    static const ConversionKind scrambledToPlain{"Fixed Data Files(*.f730)|*.f730||", "f730", "f482",
                                                 ReadScrambledFixedDataFile, ConvertFixedDataToPlain};
    return direction == FixedDataDirection::PlainToScrambled ? plainToScrambled : scrambledToPlain;
}

} // namespace

bool ConvertFixedDataFile(FixedDataDirection direction, const std::string& source) {
    const ConversionKind& kind = KindOf(direction);
    RadioImageHolder scratch;
    ResetRadioImage(scratch.Image());
    // Tag bytes the reader does not fill stay 0xFF.
    std::memset(scratch.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    // Leaving here keeps a failed read from reaching the writer, so no target is written from a
    // partly filled image.
    if (kind.read(source, scratch.Image(), nullptr) == 0)
        return false;
    return kind.write(source, FixedDataTargetPath(source, kind.targetExtension), scratch.Image()) != 0;
}

void RunFixedDataConversion(FixedDataDirection direction, std::string& lastFilePath, CWnd* owner) {
    const ConversionKind& kind = KindOf(direction);
    CFileDialog dialog(TRUE, kind.sourceExtension, "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       kind.filter, owner);
    SetFileDialogFolder(lastFilePath, &dialog);
    if (dialog.DoModal() != IDOK)
        return;
    // Stored before the conversion, so a file that fails to convert still sets the folder for the
    // next dialog.
    lastFilePath = dialog.GetPathName();
    if (ConvertFixedDataFile(direction, lastFilePath))
        HSMessageBox(LoadTranslatedString(kConvertCompletedText), "", MB_OK | MB_ICONINFORMATION);
    else
        HSMessageBox(LoadTranslatedString(kConvertErrorText), "", MB_OK);
}
