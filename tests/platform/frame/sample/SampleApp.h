#pragma once
// The sample application: one copy per user (a second start hands its file
// over and ends), the recent files, one document template, the command
// line's file opened through the document, and the main window shown
// (minimised when HS_FRAME_SAMPLE_MINIMIZED is set).
#include "platform/win/framework/CWinApp.h"
#include "platform/win/framework/InstanceHandOver.h"

#include <memory>

class SampleFrame;

class SampleApp : public CWinApp {
public:
    explicit SampleApp(bool singleInstance);
    BOOL InitInstance() override;
    int ExitInstance() override;
    SampleFrame* Frame() const;

private:
    bool m_singleInstance;
    std::unique_ptr<InstanceHandOver> m_handOver;
};
