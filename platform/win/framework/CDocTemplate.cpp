/*
 * Creates documents and frames from their runtime classes and ties them to the template.
 * CreateNewDocument registers the new document through AddDocument; CreateNewFrame then hands it
 * to LoadFrame in a context, along with the view class. The template is recorded in the document's
 * m_pDocTemplate, while the derived class supplies the list behind GetDocuments.
 */
#include "platform/win/framework/CDocTemplate.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CCreateContext.h"
#include "platform/win/framework/CDocument.h"
#include "platform/win/resources/ResourceLoader.h"

HS_IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget);

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass),
      m_strDocStrings(LoadString(resourceId)) {}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(std::string& text, DocStringIndex index) const {
    std::size_t start = 0;
    // Skips one newline per field. In "\nHS730\n\nHS730 Files", index 1 starts at 1 and ends at 6,
    // giving "HS730"; index 2 starts and ends at 7, giving an empty text but still TRUE.
    for (int field = 0; field < index; ++field) {
        start = m_strDocStrings.find('\n', start);
        if (start == std::string::npos) {
            text.clear();
            return FALSE;
        }
        ++start;
    }
    std::size_t end = m_strDocStrings.find('\n', start);
    text = m_strDocStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        // The cast also fails for an object of another class, which has to be freed here; deleting
        // null does nothing.
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other) {
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // The context is a local, so its address is valid only while LoadFrame runs.
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = other;
    // A frame that fails deletes itself.
    return frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context) ? frame
                                                                                                    : nullptr;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
    frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::AddDocument(CDocument* doc) {
    doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
    // A document that has since been given to another template keeps that pointer.
    if (doc->m_pDocTemplate == this)
        doc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified() {
    // The first refusal ends the loop; documents saved before it stay saved.
    for (CDocument* doc : GetDocuments())
        if (!doc->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Closing may delete the document, whose destructor calls RemoveDocument. The loop walks a
    // vector returned by value, so that change does not disturb it.
    for (CDocument* doc : GetDocuments())
        doc->OnCloseDocument();
}
