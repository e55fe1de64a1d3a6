/*
 * Opens files and new documents into a single document that is reused from one open to the next.
 * OpenDocumentFile takes the existing document and the application's main frame when there are any
 * and creates what is lacking. It then loads or resets the data, and updates the frame last. It
 * tracks what it created itself, so a failure undoes only that.
 */
#include "platform/win/framework/CSingleDocTemplate.h"

#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CDocument.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/WindowRegistry.h"

HS_IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate);

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* docClass,
                                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    if (CDocument* doc = m_pOnlyDoc) {
        // Detaches the document first, so its destructor does not call back into this template.
        // The local copy is needed because this call clears m_pOnlyDoc.
        RemoveDocument(doc);
        delete doc;
    }
}

std::vector<CDocument*> CSingleDocTemplate::GetDocuments() const {
    return m_pOnlyDoc ? std::vector<CDocument*>{m_pOnlyDoc} : std::vector<CDocument*>{};
}

void CSingleDocTemplate::AddDocument(CDocument* doc) {
    m_pOnlyDoc = doc;
    CDocTemplate::AddDocument(doc);
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc) {
    // Also reached from the document's destructor, so a deleted document is forgotten here and the
    // next open creates another.
    if (m_pOnlyDoc == doc)
        m_pOnlyDoc = nullptr;
    CDocTemplate::RemoveDocument(doc);
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* doc) {
    std::string name;
    if (!GetDocString(name, docName) || name.empty())
        name = LoadString(AFX_IDS_UNTITLED);
    doc->SetTitle(name.empty() ? "Untitled" : name);
}

CFrameWnd* CSingleDocTemplate::FrameOf(CDocument*) const {
    CWinApp* app = AfxGetApp();
    // Null when there is no main window or it is not a CFrameWnd; OpenDocumentFile then creates a
    // frame.
    return app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path, BOOL makeVisible) {
    CDocument* doc = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    bool docCreated = false;
    if (doc) {
        // Asked before anything changes, so a cancel leaves document and frame as they were.
        if (!doc->SaveModified())
            return nullptr;
        frame = FrameOf(doc);
    } else {
        doc = CreateNewDocument();
        if (!doc) {
            AfxMessageBox("Failed to create empty document.", MB_OK | MB_ICONEXCLAMATION);
            return nullptr;
        }
        docCreated = true;
    }
    bool frameCreated = false;
    if (!frame) {
        BOOL autoDelete = doc->m_bAutoDelete;
        doc->m_bAutoDelete = FALSE; // a frame that fails must not take the document with it
        frame = CreateNewFrame(doc, nullptr);
        doc->m_bAutoDelete = autoDelete;
        if (!frame) {
            // An existing document outlives the failure; only one created by this call is deleted.
            if (docCreated)
                delete doc;
            return nullptr;
        }
        frameCreated = true;
    }
    // Undoes a frame and document made for a start that failed.
    auto abandon = [&] {
        if (frameCreated) {
            // Destroying the frame can remove the last view, which would make the document delete
            // itself while it is still needed below.
            doc->m_bAutoDelete = FALSE;
            frame->DestroyWindow();
            doc->m_bAutoDelete = TRUE;
        }
        if (docCreated)
            delete doc;
    };
    if (path.empty()) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            abandon();
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(path)) {
            // A reused document and frame stay alive after a failed read, since the user is still
            // working in them.
            if (frameCreated || docCreated) {
                abandon();
            } else if (doc->IsModified()) {
                // The failed read may have emptied the document it replaced: start a clean new one.
                SetDefaultTitle(doc);
                doc->OnNewDocument();
            }
            return nullptr;
        }
        // Set only after the read succeeded, so a file that failed to load does not enter the
        // recent files.
        doc->SetPathName(path);
    }
    CWinApp* app = AfxGetApp();
    // Fills only an empty main window; FrameOf finds this frame there on the next open.
    if (frameCreated && app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    // Comes after loading, so the views are first updated with the document's data in place.
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}
