/*
 * Keeps a document's path, title, modified state and views in step with the frames that show it,
 * and runs loading, saving and closing. Serialize carries the data both ways, and a load or save
 * clears the modified flag only once it has succeeded. Both save commands end in DoSave, which
 * calls OnSaveDocument. Document and view point at each other, so both sides change together.
 * OnCloseDocument deletes the object when m_bAutoDelete is set, so callers must not touch the
 * document afterwards.
 */
#include "platform/win/framework/CDocument.h"

#include "platform/sys/files/ArchiveException.h"
#include "platform/sys/files/AtomicFileWriter.h"
#include "platform/sys/files/ByteArchive.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/CView.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CDocTemplate.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

HS_IMPLEMENT_DYNAMIC(CDocument, CCmdTarget);

namespace {

// Works on the text of the path, so the file need not exist: "/a/./b/../c" becomes "/a/c", with
// symbolic links left unresolved. On an error the path is returned as given.
std::string FullPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

CDocument::CDocument() {
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose);
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave);
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
}

CDocument::~CDocument() {
    // Views outliving their document forget it.
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
    // Without this the template would keep a pointer to a deleted document.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::SetPathName(const std::string& path, BOOL addToMRU) {
    m_strPathName = FullPath(path);
    SetTitle(FileNameOf(m_strPathName));
    if (addToMRU)
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* view) {
    // A view listed twice would be updated twice, and RemoveView would erase only one of its
    // entries.
    if (!view || std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end())
        return;
    m_viewList.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
    auto it = std::find(m_viewList.begin(), m_viewList.end(), view);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    view->m_pDocument = nullptr;
    // Must stay the last statement: with no views left it can delete this document.
    OnChangedViewList();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    std::vector<CView*> views = m_viewList; // a view may go while the others update
    // The pointers in the copy may be stale, so each is looked up in the live list before it is
    // used.
    for (CView* view : views)
        if (view != sender && std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end())
            view->OnUpdate(sender, hint, hintObject);
}

void CDocument::OnChangedViewList() {
    if (m_viewList.empty() && m_bAutoDelete) {
        OnCloseDocument();
        // The document may be deleted by now, so UpdateFrameCounts must not run.
        return;
    }
    UpdateFrameCounts();
}

std::vector<CFrameWnd*> CDocument::FramesOfViews() const {
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_viewList) {
        CFrameWnd* frame = view->GetParentFrame();
        while (frame && frame->GetParentFrame())
            frame = frame->GetParentFrame(); // a frame inside a view belongs to the outer one
        // A frame holding several views is listed once, so OnCloseDocument destroys it only once.
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    return frames;
}

void CDocument::UpdateFrameCounts() {
    for (CFrameWnd* frame : FramesOfViews())
        frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::string& path) {
    ByteArchive archive(path, ByteArchive::load);
    // Tested before DeleteContents, so a file that cannot be opened leaves the present data in
    // place.
    if (!archive.IsOpen()) {
        AfxMessageBox("Failed to open document.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE); // a half-read document counts as changed
    try {
        Serialize(archive);
    } catch (const ArchiveException&) {
        // Drops what was read so far. The modified flag stays set, which OpenDocumentFile checks
        // to start a new document in place of the lost one.
        DeleteContents();
        AfxMessageBox("Unexpected file format.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        // Serializing into memory first means that an exception leaves the file on disk untouched.
        ByteArchive archive(bytes, ByteArchive::store);
        Serialize(archive);
    } catch (const ArchiveException&) {
        AfxMessageBox("Failed to save document.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!DefaultFileWriter().Save(path, data)) {
        AfxMessageBox("Failed to save document.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // The frames go first; while they do, losing the views must not close the document again.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // The frames are collected into a separate vector beforehand, so views leaving m_viewList
    // during the loop do not upset it.
    for (CFrameWnd* frame : FramesOfViews())
        frame->DestroyWindow();
    DeleteContents();
    m_bAutoDelete = autoDelete;
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    std::string name = FileNameOf(m_strPathName);
    if (name.empty())
        name = m_strTitle;
    if (name.empty()) {
        name = LoadString(AFX_IDS_UNTITLED);
        if (name.empty())
            name = "Untitled";
    }
    switch (AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A save that fails or is cancelled also returns FALSE, so the document is not closed with
        // its changes unsaved.
        return DoFileSave();
    default:
        return TRUE;
    }
}

// With frames A and B, closing A returns TRUE at once because B remains; when B is the only one
// left, SaveModified decides.
BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
    // Another frame of the document keeps it open: nothing to ask.
    for (CFrameWnd* other : FramesOfViews())
        if (other != frame)
            return TRUE;
    return SaveModified();
}

BOOL CDocument::DoFileSave() {
    // The F_OK test comes first because W_OK also fails for a file that does not exist, and that
    // one can still be created. A read-only file yields an empty path, which makes DoSave ask for
    // a name.
    bool readOnly = !m_strPathName.empty() && ::access(m_strPathName.c_str(), F_OK) == 0 &&
                    ::access(m_strPathName.c_str(), W_OK) != 0;
    return DoSave(readOnly ? std::string() : m_strPathName);
}

BOOL CDocument::DoSave(const std::string& path, BOOL replace) {
    std::string name = path;
    if (name.empty()) {
        name = m_strPathName;
        if (name.empty() && replace) {
            name = m_strTitle;
            // Proposes a name for a document without a path: title "Radio" with filter
            // ".h730;.bak" gives "Radio.h730". A title that already contains a dot gets no
            // extension.
            std::string ext;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) &&
                !ext.empty() && name.find('.') == std::string::npos)
                name += ext.substr(0, ext.find(';'));
        }
        CWinApp* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(name, "Save As", FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(name))
        return FALSE;
    // Reached only after a successful write, so a failed save keeps the old path and title. With
    // replace FALSE the document keeps them too.
    if (replace)
        SetPathName(name);
    return TRUE;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    // The document's own handlers come first; the template sees only what they leave unhandled.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    return m_pDocTemplate ? m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra) : FALSE;
}

void CDocument::OnFileClose() {
    if (SaveModified())
        OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    // The empty path forces the name prompt even when the document already has a path.
    DoSave(std::string());
}
