/*
 * Logs each call as a line of text in the order it came, so that tests can compare whole
 * sequences. The destructor sets the installed service to null and does not bring back an earlier
 * one, so lifetimes should not overlap.
 */
#include "platform/html/testing/RecordingHtmlPrintService.h"

RecordingHtmlPrintService::RecordingHtmlPrintService() {
    SetHtmlPrintService(this);
}

RecordingHtmlPrintService::~RecordingHtmlPrintService() {
    SetHtmlPrintService(nullptr);
}

void RecordingHtmlPrintService::ShowProgress(const std::string& text) {
    calls.push_back("progress " + text);
}

void RecordingHtmlPrintService::AdvanceProgress(int amount) {
    calls.push_back("advance " + std::to_string(amount));
}

void RecordingHtmlPrintService::CloseProgress() {
    calls.push_back("close");
}

bool RecordingHtmlPrintService::SetDocument(const std::string& html) {
    calls.push_back(refuseDocuments ? "document refused" : "document");
    // A refused document leaves the one taken before in place, and ClearDocument keeps it too.
    if (!refuseDocuments)
        document = html;
    return !refuseDocuments;
}

void RecordingHtmlPrintService::ClearDocument() {
    calls.push_back("clear");
}

void RecordingHtmlPrintService::Execute(HtmlPrintCommand command) {
    // The command's value is the index, so the names must follow the enum's order and cover all
    // its values.
    static const char* const names[] = {"print", "preview", "page setup"};
    calls.push_back(names[static_cast<int>(command)]);
}

std::vector<int> RecordingHtmlPrintService::Advances() const {
    std::vector<int> amounts;
    for (const std::string& call : calls) {
        // Each new progress text starts the list afresh; "advance 10" cut after its 8-character
        // prefix gives 10.
        if (call.rfind("progress ", 0) == 0)
            amounts.clear();
        else if (call.rfind("advance ", 0) == 0)
            amounts.push_back(std::stoi(call.substr(8)));
    }
    return amounts;
}
