#pragma once
// The sample's document: the bytes of a file.
#include "platform/win/framework/CDocument.h"

class SampleDoc : public CDocument {
    HS_DECLARE_DYNCREATE(SampleDoc)

public:
    void Serialize(ByteArchive& archive) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const std::string& path) override;
    void DeleteContents() override { m_text.clear(); }

    std::string m_text;
};
