#pragma once
// The progress window of one command: shown on construction, closed on
// destruction or by Close, whichever comes first.
#include "platform/html/HtmlPrintService.h"

class ScopedPrintProgress {
public:
    ScopedPrintProgress(HtmlPrintService& service, const std::string& text) : m_service(&service) {
        m_service->ShowProgress(text);
    }
    ~ScopedPrintProgress() { Close(); }
    ScopedPrintProgress(const ScopedPrintProgress&) = delete;
    ScopedPrintProgress& operator=(const ScopedPrintProgress&) = delete;

    void Advance(int amount) {
        if (m_service)
            m_service->AdvanceProgress(amount);
    }
    void Close() {
        if (m_service)
            m_service->CloseProgress();
        m_service = nullptr;
    }

private:
    HtmlPrintService* m_service;
};
