#pragma once
// The open and save file dialogs: a filter string in the platform's syntax,
// a default extension added to a name typed without one, an initial folder,
// must-exist (OFN_FILEMUSTEXIST) and overwrite-prompt (OFN_OVERWRITEPROMPT)
// flags. Paths are bytes of the program's code page. Tests answer the
// dialogs with a responder, which stands for what the user types.
#include "platform/win/messages/WinTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// The settings a caller may change before DoModal, as the dialog record holds them.
struct OPENFILENAME {
    DWORD Flags = 0;
    DWORD nFilterIndex = 1; // 1-based; on return the filter chosen
    std::string lpstrInitialDir;
    std::string lpstrTitle;
};

// What a file-dialog responder is shown.
struct FileDialogRequest {
    bool open = true;
    bool folder = false; // the folder chooser: the answer is a folder
    std::string title;
    std::string filter;
    DWORD filterIndex = 1;
    std::string initialDir;
    std::string fileName;
    std::string defaultExt;
    DWORD flags = 0;
    std::vector<std::string> hiddenPaths; // files the dialog does not list
};
// Returns the chosen path (as the user typed it), or nothing for Cancel.
using FileDialogResponder = std::function<std::optional<std::string>(const FileDialogRequest&)>;
void SetFileDialogResponder(FileDialogResponder responder);

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const std::string& defaultExt = "", const std::string& fileName = "",
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filter = "",
                CWnd* parent = nullptr);

    // IDOK with a path, or IDCANCEL.
    INT_PTR DoModal();
    // The file is not listed (a file of the program that the filter would
    // otherwise offer).
    void HidePath(const std::string& path) { m_hiddenPaths.push_back(path); }
    std::string GetPathName() const { return m_path; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    std::string GetFolderPath() const;

    OPENFILENAME m_ofn;

private:
    std::optional<std::string> RunQtDialog(const FileDialogRequest& request);
    std::string WithDefaultExt(const std::string& path) const;

    bool m_open;
    std::string m_defaultExt;
    std::string m_fileName;
    std::string m_filter;
    CWnd* m_parent;
    std::string m_path;
    std::vector<std::string> m_hiddenPaths;
};

// The folder chooser: file-system folders only, opening at initialFolder;
// the folder picked, or nothing for Cancel. Its responder is the file
// dialogs' (the request has folder set).
std::optional<std::string> BrowseForFolder(CWnd* owner, const std::string& title,
                                           const std::string& initialFolder);
