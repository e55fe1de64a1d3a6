#pragma once
// The writer's main window (dialog 102): the FIRMWARE UPDATE page listing the
// firmware containers of its folder, with the chosen container's information,
// the connection settings (COM port with its cable, baud rate) and the WRITE
// and Close buttons. The other seven file pages exist, keep their folders and
// are scanned, but are never shown. An unattended (silent) run never shows
// the dialog: it hides at once and hands over to the silent write.
#include "platform/sys/devices/SerialPortList.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/frames/CStatusBar.h"
#include "platform/win/graphics/CFont.h"
#include "platform/win/graphics/Images.h"
#include "resources/ResourceIds.h"
#include "writer/dialog/FileKindPage.h"
#include "writer/write/FixedDataModuleHost.h"
#include "writer/write/WriteJob.h"
#include "writer/write/WriterMessages.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CComboBox;
class CListCtrl;
class CProgressCtrl;

namespace zu7 {

class CDownloadProgress;
class CUploadDownload;

enum WriterRunMode { kRunInteractive = 0, kRunSilent = 3 };

class CZU4Dlg : public CDialog {
public:
    enum { IDD = IDD_ZU7_MAIN };
    static constexpr int kComPortCombo = IDC_ZU7_MAIN_COM_PORT;
    static constexpr int kBaudRateCombo = IDC_ZU7_MAIN_BAUD_RATE;
    static constexpr int kWriteButton = IDC_ZU7_MAIN_WRITE;
    static constexpr int kProgressBar = IDC_ZU7_MAIN_PROGRESS;
    static constexpr int kFileConvButton = IDC_ZU7_MAIN_FILE_CONV;
    static constexpr int kCloseButton = IDC_ZU7_MAIN_CLOSE;
    static constexpr int kDuplexCombo = IDC_ZU7_MAIN_DUPLEX;
    static constexpr int kConfigureFrame = IDC_ZU7_MAIN_CONFIGURE;
    static constexpr int kDuplexLabel = IDC_ZU7_MAIN_DUPLEX_LABEL;
    static constexpr int kStatusField = IDC_ZU7_MAIN_STATUS;
    static constexpr int kInfoBox = IDC_ZU7_MAIN_INFORMATION;
    // The picture that stands where the dialog shows its bitmap 132.
    static constexpr int kBackgroundPicture = IDC_ZU7_MAIN_PICTURE;
    static constexpr int kBottomFrame = IDC_ZU7_MAIN_WRITE_FRAME;
    static constexpr int kDisableConfirmation = IDC_ZU7_MAIN_DISABLE_CONFIRMATION;
    static constexpr UINT_PTR kRescanTimer = 1;
    static constexpr UINT kRescanMs = 2000;

    explicit CZU4Dlg(CWnd* parent = nullptr);
    ~CZU4Dlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Settings of the run (start-up sets them before the dialog opens).
    int m_runMode = kRunInteractive;
    // Set by the write thread once it knows the radio; the progress window
    // reads it on the dialog's thread for the stage ranges.
    std::atomic<int> m_radioVariant{-1};
    // The port the settings file gives and keeps, and the one every write
    // opens; an interactive write first takes the port the combo shows.
    int m_comPort = 1;
    int m_baudRate = 115200;
    int m_duplex = 0;
    // Taken by ReadConnectionSettings for the link.
    int m_connectType = 0;
    int m_echoCheck = 0;
    int m_chineseFlag = 0;
    int m_fontFlag = 0;
    std::string m_callerName;
    std::string m_programFolder; // without a trailing separator
    std::string m_title;

    // Pages.
    FileKindPage& Page(int page) { return m_pages[static_cast<std::size_t>(page)]; }
    void SetPageFolder(int page, const std::string& folder) { Page(page).SetFolder(folder); }
    const std::string& GetPageFolder(int page) { return Page(page).names.folder; }
    const std::string& GetPageFile(int page) { return Page(page).names.currentFile; }
    int ScanPageFolder(int page, const std::string& folder);
    void RefreshPage(int page);
    void ReloadPage(int page);
    void SortPageList(int order, int page, int column);
    void SortAndSelectDefault(int page);
    int SelectListItemByName(int page, const std::string& name);
    bool RestorePageSelection(int page);
    void OnFileSelected(int page);

    // Connection.
    void FillComPortCombo();
    // The port the combo shows becomes the dialog's port (unless it shows "Not Found").
    void ReadSelectedPort();
    void FillBaudRateCombo();
    void FillDuplexCombo();
    // Before every write: the connect type from the chosen port's cable and
    // the duplex setting, the link's stop bits and echo flag (and the
    // dialog's copy of it), the port and the baud rate chosen. False when no
    // baud rate is chosen.
    bool ReadConnectionSettings();
    // Where the port list finds the machine's ttys ("/sys"); tests hand in their own.
    void SetSysfsRoot(std::string root) { m_sysfsRoot = std::move(root); }

    // True when the duplex setting the write took is "Full" (no echo): the
    // boot image then goes in through the outside flash tool.
    bool IsFirstWriteMode() const { return m_duplex == 0; }

    // The write runs on a thread of its own; while it does, the lists are
    // grey, the controls disabled and closing asks first.
    void SetWriteRunning(bool running) { m_writeRunning = running; }
    bool IsWriteRunning() const { return m_writeRunning; }
    // Whether the last write of this run ended normally (LAST_RESULT).
    void SetLastWriteResult(bool endedNormally) { m_lastWriteOk = endedNormally; }
    // Writes LAST_RESULT ("1" after a normal end, else "0") into the settings file.
    void WriteLastResult();

    // The write.
    WriteJob& Job() { return m_job; }
    // Loads the checked page's container into the CPU and DSP targets: true
    // when every page was gone through, else result says why not (220, 221).
    bool PrepareWrite(int& result);
    // Loads the boot image, the container and the font named on the
    // unattended command line: true when result is 0.
    bool PrepareSilentWrite(int& result);
    // An interactive run takes the radio variant from the container's name.
    void DetectVariantFromFile(const std::string& path);
    void StartSilentWrite();
    // Shows the progress window until the unattended write has ended.
    void RunSilentWrite();
    void EnableControls(BOOL enable);

    // The fixed-data modules the write applies, when that part is installed.
    static void SetFixedDataModules(FixedDataModuleHost* modules);
    FixedDataModuleHost* Modules() const;
    // How the write thread is started; false when it cannot be. Tests put
    // in one that fails.
    using ThreadLauncher = std::function<bool(std::thread& thread, std::function<void()> body)>;
    static void SetThreadLauncher(ThreadLauncher launcher);

    void ShowMessage(const std::string& caption, const std::string& text, UINT style);
    void ShowMessageById(UINT textId, UINT captionId);

private:
    CListCtrl& List(int page);
    CComboBox& Combo(int id);
    // A control's rectangle in the dialog's client coordinates.
    CRect ChildRect(int id);
    bool IsPageChecked(int page) const;
    // The port number the combo shows; none while it shows "Not Found".
    std::optional<int> ShownPort();
    // The cable type the port list gives the port; kCableNotFound when it is not listed.
    int CableTypeOfPort(int port) const;
    void ScanWithFallback(int page);
    void ForgetSelection(int page);
    void SetupTitle();
    void LayoutForMode();
    void SetupPages();
    void PlacePage(FileKindPage& page);
    void LayoutBottomControls();
    void PlacePicture();
    // The empty one-pane status bar along the bottom edge.
    void CreateStatusBar();
    void ApplyPageCheck(int page);
    // The container's information in the box, or the message that it cannot be read.
    void ShowContainerInfo(FileKindPage& page, const std::string& path);
    void SaveOnClose();
    void ConfirmExit(bool systemClose);
    // Ends and hides the power-on prompt when it is open.
    void ClosePowerPrompt();
    // The container's sections into the CPU and DSP targets; 0, 220 or 221.
    int LoadContainerPage(const std::string& path);
    int LoadFirstFont();
    // The firmware's header record for the product check: the one the
    // loaded CPU image carries once the files loaded (result 0), else the
    // empty record.
    void TakeFirmwareHeader(int result);
    bool StartWriteThread(CDownloadProgress* progress);
    void WriteThreadProc(CDownloadProgress* progress);
    // An unattended run that cannot write ends as one that wrote would.
    void EndSilentRun(int result);
    CProgressCtrl& ProgressBar();

    // Handlers.
    void OnPageCheck(UINT id);
    void OnBrowse(UINT id);
    void OnReload(UINT id);
    void OnCloseButton();
    void OnClose();
    void OnTimer(UINT_PTR id);
    void OnComPortDropDown();
    void OnComPortSelChange();
    void OnBaudRateKillFocus();
    void OnListItemChanged(UINT id, NMHDR* header, LRESULT* result);
    void OnListColumnClick(UINT id, NMHDR* header, LRESULT* result);
    void OnListSetFocus(UINT id, NMHDR* header, LRESULT* result);
    void OnListCustomDraw(UINT id, NMHDR* header, LRESULT* result);
    LRESULT OnStartSilent(WPARAM, LPARAM);
    void OnWrite();
    LRESULT OnWriterFinished(WPARAM result, LPARAM);
    LRESULT OnPowerPrompt(WPARAM close, LPARAM);
    LRESULT OnWriteComplete(WPARAM, LPARAM versions);
    LRESULT OnStepName(WPARAM textId, LPARAM);
    LRESULT OnStage(WPARAM stage, LPARAM);
    LRESULT OnStep(WPARAM, LPARAM position);

    std::vector<FileKindPage> m_pages;
    SerialPortList m_portList;
    std::string m_sysfsRoot = "/sys";
    CImageList m_sortArrows;
    CFont m_listFont;
    CBitmap m_background;
    CStatusBar m_statusBar;
    HICON m_icon = nullptr;
    std::atomic<bool> m_writeRunning{false};
    bool m_lastWriteOk = false;
    // Whether the last write completed, and why not, for the program that
    // ran this one unattended; the message is empty when none ran.
    bool m_lastWriteCompleted = false;
    std::string m_lastWriteMessage;
    int m_confirmation = 0; // the completion message lists the versions
    WriteJob m_job;
    std::thread m_writeThread;
    CUploadDownload* m_powerPrompt = nullptr;
    std::string m_reportedFile; // the container whose failure was shown last
};

} // namespace zu7
