#pragma once
// A print service for tests: installed for its lifetime, it records every
// call as one line ("progress Please wait...", "advance 10", "close",
// "document", "clear", "print", "preview", "page setup") and keeps the last
// document it took. It takes documents unless told to refuse them.
#include "platform/html/HtmlPrintService.h"

#include <string>
#include <vector>

class RecordingHtmlPrintService : public HtmlPrintService {
public:
    RecordingHtmlPrintService();
    ~RecordingHtmlPrintService() override;
    RecordingHtmlPrintService(const RecordingHtmlPrintService&) = delete;
    RecordingHtmlPrintService& operator=(const RecordingHtmlPrintService&) = delete;

    void ShowProgress(const std::string& text) override;
    void AdvanceProgress(int amount) override;
    void CloseProgress() override;
    bool SetDocument(const std::string& html) override;
    void ClearDocument() override;
    void Execute(HtmlPrintCommand command) override;

    // The progress amounts of every advance since the last ShowProgress.
    std::vector<int> Advances() const;

    std::vector<std::string> calls;
    std::string document;
    bool refuseDocuments = false;
};
