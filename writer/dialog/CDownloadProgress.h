#pragma once
// The only window of an unattended write (dialog 185 without buttons):
// "Now, Downloading... Please Wait." and a bar over every flash and font
// piece of the run, centred over the window of the program that started the
// writer. Enter and Escape do nothing; it closes when the run ends. On a
// Chinese (PRC) system, or when the caller asks for Chinese, it speaks
// Chinese.
#include "platform/sys/processes/PublishedWindows.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CFont.h"
#include "resources/ResourceIds.h"

#include <atomic>

class CProgressCtrl;

namespace zu7 {

// Whether the system's locale is Chinese (PRC): LC_ALL, else LANG, begins "zh_CN".
bool IsChinesePrcLocale();

class CDownloadProgress : public CDialog {
public:
    enum { IDD = IDD_ZU7_WRITING };
    static constexpr int kText = IDC_ZU7_WRITING_TEXT;
    static constexpr int kProgressBar = IDC_ZU7_WRITING_PROGRESS;
    static constexpr int kGet50hButton = IDC_ZU7_WRITING_GET_50H;

    CDownloadProgress(int runMode, bool chinese, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The caller's window, which the window is centred on (all 0: none was found).
    void SetPlacement(const ScreenRect& rect) { m_placement = rect; }
    // Set by the write thread at its start: the pieces the run writes.
    void SetTotalPieces(int total) { m_totalPieces = total; }
    // True once the window exists and takes the write thread's messages.
    bool IsReady() const { return m_ready; }

private:
    CProgressCtrl& Bar();
    void SpeakChinese();
    void CentreOnPlacement();
    LRESULT OnProgressStage(WPARAM stage, LPARAM);
    LRESULT OnProgressStep(WPARAM, LPARAM position);

    CFont m_font;
    int m_runMode;
    bool m_chinese;
    ScreenRect m_placement;
    std::atomic<int> m_totalPieces{255};
    std::atomic<bool> m_ready{false};
};

} // namespace zu7
