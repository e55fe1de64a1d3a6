/*
 * Holds a file's bytes in one string and logs a new or opened document once the base class has
 * succeeded.
 */
#include "SampleDoc.h"

#include "SampleLog.h"

#include "platform/sys/files/ByteArchive.h"

HS_IMPLEMENT_DYNCREATE(SampleDoc, CDocument);

void SampleDoc::Serialize(ByteArchive& archive) {
    if (archive.IsStoring()) {
        archive.Write(m_text.data(), m_text.size());
        return;
    }
    // Loading appends pieces of up to 512 bytes, so old text would stay in front unless
    // DeleteContents ran first.
    char buffer[512];
    while (std::size_t n = archive.Read(buffer, sizeof buffer))
        m_text.append(buffer, n);
}

BOOL SampleDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    SampleLog::Write("new document");
    return TRUE;
}

BOOL SampleDoc::OnOpenDocument(const std::string& path) {
    if (!CDocument::OnOpenDocument(path))
        return FALSE;
    SampleLog::Write("opened " + path);
    return TRUE;
}
