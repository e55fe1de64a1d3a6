/*
 * Lets the user choose a file to open or save, or a folder, and hands back the path. Both entry
 * points describe the choice in a FileDialogRequest and give it to the installed responder if
 * there is one; otherwise they run a Qt dialog. An empty optional means the choice was cancelled.
 * DoModal stores an accepted path in m_path, and the name, extension, title and folder getters
 * work from that, so they are meaningful after it has returned IDOK.
 */
#include "platform/win/dialogs/CFileDialog.h"

#include "platform/sys/files/WinPath.h"
#include "platform/win/dialogs/FileFilter.h"
#include "platform/win/dialogs/HiddenFilesFilter.h"
#include "platform/win/dialogs/ModalWindowOpen.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/UiText.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// A function-local static is built on first use, so a responder can be installed even while other
// globals are still being initialised.
FileDialogResponder& Responder() {
    static FileDialogResponder responder;
    return responder;
}

} // namespace

// Installing an empty responder brings the Qt dialogs back, because callers test it before each
// use.
void SetFileDialogResponder(FileDialogResponder responder) {
    Responder() = std::move(responder);
}

CFileDialog::CFileDialog(BOOL openFileDialog, const std::string& defaultExt, const std::string& fileName,
                         DWORD flags, const std::string& filter, CWnd* parent)
    : m_open(openFileDialog != FALSE), m_defaultExt(defaultExt), m_fileName(fileName), m_filter(filter),
      m_parent(parent) {
    // Title, initial folder and filter index are read from m_ofn when DoModal runs, so the values
    // it holds then are the ones that count.
    m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal() {
    // Lives until DoModal returns, so it spans a responder's answer as well as the Qt dialog.
    const ModalWindowScope open;
    FileDialogRequest request;
    request.open = m_open;
    request.title = m_ofn.lpstrTitle;
    request.filter = m_filter;
    request.filterIndex = m_ofn.nFilterIndex;
    request.initialDir = ToNativePath(m_ofn.lpstrInitialDir);
    request.fileName = ToNativePath(m_fileName);
    request.defaultExt = m_defaultExt;
    request.flags = m_ofn.Flags;
    request.hiddenPaths = m_hiddenPaths;
    std::optional<std::string> chosen = Responder() ? Responder()(request) : RunQtDialog(request);
    // An empty path counts as a cancel too. m_path is left alone then and keeps the result of an
    // earlier run.
    if (!chosen || chosen->empty())
        return IDCANCEL;
    // Applied to the responder's answer as well, so both routes end in the same form of path.
    m_path = WithDefaultExt(*chosen);
    return IDOK;
}

// A name typed without an extension gets the default one.
std::string CFileDialog::WithDefaultExt(const std::string& path) const {
    if (m_defaultExt.empty() || !PathExtension(path).empty())
        return path;
    // The default extension may be given with or without its dot: "txt" and ".txt" both turn
    // "report" into "report.txt", while "report.csv" is returned unchanged above.
    std::string ext = m_defaultExt[0] == '.' ? m_defaultExt : "." + m_defaultExt;
    return path + ext;
}

// Builds the dialog from the request, then on acceptance writes the one-based number of the chosen
// filter back to m_ofn.nFilterIndex, where the next DoModal picks it up as its starting filter.
std::optional<std::string> CFileDialog::RunQtDialog(const FileDialogRequest& request) {
    QWidget* parent =
        m_parent && m_parent->GetWidget() ? m_parent->GetWidget()->window() : QApplication::activeWindow();
    QFileDialog dialog(parent, UiText::ToQt(request.title));
    // The proxy model set further down works only with Qt's own dialog, not with the platform's
    // native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Only an open request with OFN_FILEMUSTEXIST insists on an existing file; a save, or an open
    // without that flag, accepts a new name.
    dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
    // Qt asks before overwriting by default, so the question has to be switched off when
    // OFN_OVERWRITEPROMPT is absent.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
    std::vector<FileFilter::Entry> entries = FileFilter::Parse(request.filter);
    QStringList filters = FileFilter::ToQtFilters(entries);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from one: 2 selects filters[1], while 0 becomes -1, fails the range
        // test and leaves Qt's own choice standing.
        int index = static_cast<int>(request.filterIndex) - 1;
        if (index >= 0 && index < filters.size())
            dialog.selectNameFilter(filters[index]);
    }
    if (!request.hiddenPaths.empty()) {
        QStringList hidden;
        for (const std::string& path : request.hiddenPaths)
            hidden.append(UiText::PathToQt(ToNativePath(path)));
        dialog.setProxyModel(new HiddenFilesFilter(hidden, &dialog));
    }
    if (!request.initialDir.empty())
        dialog.setDirectory(UiText::PathToQt(request.initialDir));
    if (!request.fileName.empty())
        dialog.selectFile(UiText::PathToQt(request.fileName));
    // Cutting the dot makes "txt" and ".txt" reach Qt as the same suffix.
    if (!m_defaultExt.empty())
        dialog.setDefaultSuffix(UiText::ToQt(m_defaultExt[0] == '.' ? m_defaultExt.substr(1) : m_defaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The dialog names the chosen filter by its description alone.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (UiText::ToQt(entries[i].description) == dialog.selectedNameFilter() ||
            filters[static_cast<qsizetype>(i)] == dialog.selectedNameFilter())
            m_ofn.nFilterIndex = static_cast<DWORD>(i + 1);
    return UiText::PathFromQt(dialog.selectedFiles().front());
}

std::string CFileDialog::GetFileName() const {
    return PathFileName(m_path);
}

std::string CFileDialog::GetFileExt() const {
    std::string ext = PathExtension(m_path);
    // The empty case is tested first because substr(1) on an empty string throws.
    return ext.empty() ? ext : ext.substr(1);
}

std::string CFileDialog::GetFileTitle() const {
    return SplitPath(m_path).name;
}

std::string CFileDialog::GetFolderPath() const {
    std::string folder = PathFolder(m_path);
    // Drops one trailing separator, so "/data/" becomes "/data"; the size test keeps a lone "/"
    // whole.
    return folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')
               ? folder.substr(0, folder.size() - 1)
               : folder;
}

std::optional<std::string> BrowseForFolder(CWnd* owner, const std::string& title,
                                           const std::string& initialFolder) {
    FileDialogRequest request;
    // Tells the responder, which also serves DoModal, that a folder is wanted.
    request.folder = true;
    request.title = title;
    request.initialDir = ToNativePath(initialFolder);
    // The answer goes back as it is, with no default extension added.
    if (Responder())
        return Responder()(request);
    QWidget* parent =
        owner && owner->GetWidget() ? owner->GetWidget()->window() : QApplication::activeWindow();
    QFileDialog dialog(parent, UiText::ToQt(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt honours ShowDirsOnly only in Directory mode, so it depends on the file mode set just
    // before.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.initialDir.empty())
        dialog.setDirectory(UiText::PathToQt(request.initialDir));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return UiText::PathFromQt(dialog.selectedFiles().front());
}
