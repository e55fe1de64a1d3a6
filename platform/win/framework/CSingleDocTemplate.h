#pragma once
#include "platform/win/framework/CDocTemplate.h"

// The template of a single-document program: one document at a time in one
// main frame; New and Open reuse them after asking to save changes.
class CSingleDocTemplate : public CDocTemplate {
    HS_DECLARE_DYNAMIC(CSingleDocTemplate)

public:
    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                       const CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const std::string& path, BOOL makeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* doc) override;
    void AddDocument(CDocument* doc) override;
    void RemoveDocument(CDocument* doc) override;
    std::vector<CDocument*> GetDocuments() const override;

protected:
    CDocument* m_pOnlyDoc = nullptr;

private:
    CFrameWnd* FrameOf(CDocument* doc) const;
};
