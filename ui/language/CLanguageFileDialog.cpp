#include "ui/language/CLanguageFileDialog.h"

#include "platform/sys/core/MessageBoxTypes.h"
#include "share/program/SystemHelpers.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/DialogHelpers.h"

std::string g_LanguageFileFolder;

namespace {

const char* const kFilter = "Language XML file(*.xml)|*.xml|All files(*.*)|*.*||";

} // namespace

CLanguageFileDialog::CLanguageFileDialog(const std::string& filter, CWnd* parent)
    : CFileDialog(TRUE, "xml", "", OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST, filter, parent) {
    // The program folder with its separator: the first run starts in it.
    if (g_LanguageFileFolder.empty())
        g_LanguageFileFolder = GetModuleFolder();
}

INT_PTR CLanguageFileDialog::DoModal() {
    SetFileDialogFolder(g_LanguageFileFolder, this);
    const INT_PTR result = CFileDialog::DoModal();
    if (result == IDOK)
        g_LanguageFileFolder = GetPathName();
    return result;
}

std::string SelectLanguageFile(CWnd* parent) {
    CLanguageFileDialog dialog(kFilter, parent);
    // The program's own profile is an XML file beside it, but no language.
    dialog.HidePath(GetProfilePath());
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}
