#pragma once
// A document template ties a document class to the frame (and view) class
// that shows it and to a resource id: the frame's menu, accelerators and
// tool bar, and the document string "window title\ndocument name\nnew-file
// name\nfilter name\nfilter extension\n..." such as
// "\nHS730\n\nHS730 Files (*.h730)\n.h730\n".
#include "platform/win/framework/CCmdTarget.h"
#include "platform/win/windows/DynamicClass.h"

#include <string>
#include <vector>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    HS_DECLARE_DYNAMIC(CDocTemplate)

public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    ~CDocTemplate() override;

    UINT GetResourceId() const { return m_nIDResource; }
    // One field of the document string; FALSE when it has no such field.
    virtual BOOL GetDocString(std::string& text, DocStringIndex index) const;

    virtual CDocument* CreateNewDocument();
    // The frame of the template's resource id for the document, with its
    // views (and the view of the template, when it names one).
    virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);

    // Opens the file as the document of this template; an empty path makes a new document.
    virtual CDocument* OpenDocumentFile(const std::string& path, BOOL makeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* doc) = 0;
    virtual void AddDocument(CDocument* doc);
    virtual void RemoveDocument(CDocument* doc);
    virtual std::vector<CDocument*> GetDocuments() const = 0;

    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);

protected:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::string m_strDocStrings;
};
