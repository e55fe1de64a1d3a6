#include "app/document/CHestaraDoc.h"

#include "app/document/CFileNewDlg.h"
#include "app/document/DisplayFontImport.h"
#include "app/document/DocumentDataFile.h"
#include "app/document/FixedDataConversion.h"
#include "app/document/NarrowbandSaveRule.h"
#include "app/document/SettingsUploadNeverReads.h"
#include "app/document/StartupFileSearch.h"
#include "channels/rows/ChannelGridRepairs.h"
#include "data/channels/NarrowbandRule.h"
#include "data/files/LegacyDataFile.h"
#include "data/groups/ZoneSelectionRules.h"
#include "data/image/RadioImageCommit.h"
#include "data/radio/ModelChangeFixups.h"
#include "data/radio/OverwriteFlags.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/SystemErrorText.h"
#include "platform/sys/files/WinPath.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CWinApp.h"
#include "resources/ResourceIds.h"
#include "share/language/MessageBoxWithCaptions.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"
#include "ui/controls/ChangesNotKept.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/FocusReturn.h"
#include "ui/controls/OpenEdits.h"

#include <cerrno>
#include <cstring>

std::string g_CommandLineFile;

HS_IMPLEMENT_DYNCREATE(CHestaraDoc, CDocument);

namespace {

constexpr unsigned kSaveChangesText = IDS_WANT_TO_SAVE_CHANGES;
constexpr unsigned kSaveChangesHelpId = 61699;
constexpr unsigned kCannotOpenFileText = IDS_CANNOT_OPEN_FILE;
constexpr unsigned kCannotSaveFileText = IDS_CANNOT_SAVE_FILE;
constexpr unsigned kDefaultFileKeptText = IDS_DEFAULT_FILE_NEVER_OVERWRITTEN;
constexpr const char* kNoTitle = "<none>";
constexpr UINT kConvertPlainFixedDataCommand = ID_RADIO_CONVERT_F928_TO_F615;
constexpr UINT kConvertScrambledFixedDataCommand = ID_RADIO_CONVERT_F615_TO_F928;
constexpr UINT kImportDisplayFontCommand = ID_FILE_IMPORT_DISPLAY_FONT;
const char* const kOpenFilter = "HS730 Files(*.H730)|*.H730|KB482 Files(*.K482)|*.K482|All files(*.*)|*.*||";
const char* const kSaveFilter = "HS730 Files(*.H730)|*.H730|All files(*.*)|*.*||";
const char* const kDefaultExtension = "H730";

constexpr unsigned kDownloadTitleText = IDS_AS_WRITTEN_BY_DOWNLOAD;
constexpr unsigned kDownloadNoteText = IDS_DATA_HOLDS_DOWNLOAD;
constexpr unsigned kMaintenanceTitleText = IDS_DESTINATION_SET_BY_MAINTENANCE;
constexpr unsigned kMaintenanceNoteText = IDS_MAINTENANCE_SET_DESTINATION;

// The words the title adds after a radio update; empty without one.
std::string RadioUpdateTitle(CHestaraDoc::RadioUpdate update) {
    switch (update) {
    case CHestaraDoc::RadioUpdate::Download:
        return LoadTranslatedString(kDownloadTitleText);
    case CHestaraDoc::RadioUpdate::Maintenance:
        return LoadTranslatedString(kMaintenanceTitleText);
    case CHestaraDoc::RadioUpdate::None:
        break;
    }
    return {};
}

// The sentence on a radio update that goes ahead of a save question.
std::string RadioUpdateSentence(CHestaraDoc::RadioUpdate update) {
    switch (update) {
    case CHestaraDoc::RadioUpdate::Download:
        return LoadTranslatedString(kDownloadNoteText);
    case CHestaraDoc::RadioUpdate::Maintenance:
        return LoadTranslatedString(kMaintenanceNoteText);
    case CHestaraDoc::RadioUpdate::None:
        break;
    }
    return {};
}

CWnd* MainWindow() {
    return AfxGetMainWnd();
}

} // namespace

CHestaraDoc::CHestaraDoc() : m_lastFilePath(GetModuleFolder()) {
    SetDocumentLegacyImage(m_images.Legacy());
    ON_COMMAND(ID_FILE_NEW, &CHestaraDoc::OnFileNew);
    ON_COMMAND(ID_FILE_OPEN, &CHestaraDoc::OnFileOpen);
    ON_COMMAND(ID_FILE_SAVE, &CHestaraDoc::OnFileSave);
    ON_COMMAND(ID_FILE_SAVE_AS, &CHestaraDoc::OnFileSaveAs);
    ON_COMMAND(kConvertPlainFixedDataCommand, &CHestaraDoc::ConvertPlainFixedData);
    ON_COMMAND(kConvertScrambledFixedDataCommand, &CHestaraDoc::ConvertScrambledFixedData);
    ON_COMMAND(kImportDisplayFontCommand, &CHestaraDoc::ImportDisplayFont);
    const StartupSearchResult found =
        SearchStartupFile(g_CommandLineFile, [this](const std::string& path, int addToRecent) {
            // Only the command-line file enters the recent files: the user named it.
            return LoadDataFile(path, addToRecent,
                                addToRecent != 0 ? NarrowbandCaution::Shown : NarrowbandCaution::Silent);
        });
    m_startupFileLoaded = !found.defaultFileMissing;
    m_startupFilePath = found.loadedPath;
}

CHestaraDoc::~CHestaraDoc() {
    if (GetDocumentLegacyImage() == m_images.Legacy())
        SetDocumentLegacyImage(nullptr);
}

void CHestaraDoc::Serialize(ByteArchive&) {
    // The data files are read and written by LoadDataFile and the save commands.
}

void CHestaraDoc::SetTitle(const std::string& title) {
    m_fileTitle = title.empty() || title == kNoTitle ? std::string(kNoTitle) : PathAsText(GetPathName());
    const std::string update = RadioUpdateTitle(m_radioUpdate);
    CDocument::SetTitle(update.empty() ? m_fileTitle : m_fileTitle + " (" + update + ")");
}

std::string CHestaraDoc::RadioUpdateNote() const {
    const std::string sentence = RadioUpdateSentence(m_radioUpdate);
    return sentence.empty() ? sentence : sentence + "\n";
}

void CHestaraDoc::SetPathName(const std::string& path, BOOL addToMRU) {
    m_fromDefaultFile = IsDefaultDataFilePath(path);
    if (!m_fromDefaultFile) {
        CDocument::SetPathName(path, addToMRU);
        return;
    }
    ClearPathName();
    SetTitle(kNoTitle);
}

BOOL CHestaraDoc::IsModified() {
    const bool untitled = GetPathName().empty() && !m_fromDefaultFile;
    return untitled || m_images.DiffersFromReference() ? TRUE : FALSE;
}

void CHestaraDoc::SetModifiedFlag(BOOL modified) {
    CDocument::SetModifiedFlag(modified);
}

BOOL CHestaraDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    if (!m_startupFilePath.empty()) {
        OutputDebugString("App Default File = " + m_startupFilePath + "\n");
        SetPathName(m_startupFilePath, FALSE);
        m_startupFilePath.clear();
    }
    SetTitle(GetPathName());
    return TRUE;
}

BOOL CHestaraDoc::OnOpenDocument(const std::string& path) {
    if (!CDocument::OnOpenDocument(path))
        return FALSE;
    const int result = LoadDataFile(path, 1, NarrowbandCaution::Shown);
    if (result == 1) {
        AfterFileChange();
    } else if (result == 0) {
        // A file the reader took nothing from (a recent file since damaged)
        // is reported as File > Open reports it.
        HSMessageBox(LoadTranslatedString(kCannotOpenFileText), "", MB_OK);
    }
    return result == 1 ? TRUE : FALSE;
}

BOOL CHestaraDoc::SaveModified() {
    return PromptSaveChanges() ? TRUE : FALSE;
}

int CHestaraDoc::LoadDataFile(const std::string& path, int addToRecent, NarrowbandCaution caution) {
    RadioImageHolder scratch;
    std::memset(scratch.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    BlockFaultList faults;
    const int result = ReadDocumentDataFile(path, scratch.Image(), &faults);
    if (result != 1)
        return result;
    if (!AcceptDamagedDataFile(faults))
        return kDataFileDeclined;
    // Belongs to the file as opened, like the repairs below: a file lacking
    // the settings no Upload reads opens with the new document's, unmodified.
    GiveSettingsUploadNeverReads(scratch.Image(), scratch.Image());
    ValidateZoneSelection(scratch.Image());
    LimitBandUpperEdge(scratch.Image());
    // The repairs below narrow every wide channel the narrowband rule
    // forbids: the user hears of it while the channels are as the file
    // holds them.
    if (caution == NarrowbandCaution::Shown)
        CheckNarrowbandRule(scratch.Image());
    // Channel settings that contradict each other are put right as the file
    // is taken, and belong to the file as opened: the document is unmodified
    // until the user changes something, and showing it writes nothing.
    RepairChannels(scratch.Image());
    m_images.SetWorking(scratch.Image());
    ForgetRadioUpdate();
    SetPathName(path, addToRecent ? TRUE : FALSE);
    SetTitle(GetPathName());
    SetModifiedFlag(FALSE);
    m_images.TakeReference();
    return result;
}

bool CHestaraDoc::PromptSaveChanges() {
    if (!IsModified())
        return true;
    // One question, in the same words, wherever unsaved changes are about to
    // be replaced: a file opened, a new document, a radio read, the close.
    const int answer = MessageBoxWithCaptions(RadioUpdateNote() + LoadTranslatedString(kSaveChangesText),
                                              MB_YESNOCANCEL | MB_ICONEXCLAMATION, kSaveChangesHelpId);
    if (answer == IDCANCEL)
        return false;
    // Changes the user wanted kept are never dropped by a save that failed.
    return answer != IDYES || SaveDocumentFile();
}

bool CHestaraDoc::WriteTo(const std::string& path) {
    std::string reason;
    if (IsDefaultDataFilePath(path)) {
        reason = LoadTranslatedString(kDefaultFileKeptText);
    } else {
        errno = 0;
        if (WriteDocumentDataFile(path, m_images.Working()) == 1)
            return true;
        reason = SystemErrorText(errno);
    }
    std::string text = LoadTranslatedString(kCannotSaveFileText) + "\n" + PathAsText(path);
    if (!reason.empty())
        text += "\n" + reason;
    HSMessageBox(text, "", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CHestaraDoc::SaveDocumentFile() {
    if (GetPathName().empty())
        return SaveAs();
    ValidateZoneSelection(m_images.Working());
    ApplyNarrowbandRuleOnSave(m_images.Working());
    m_images.Settle();
    const bool written = WriteTo(GetPathName());
    if (written) {
        SetModifiedFlag(FALSE);
        m_images.TakeReference();
        ForgetRadioUpdate();
        SetTitle(GetPathName());
    }
    AfterSave();
    return written;
}

bool CHestaraDoc::SaveAs() {
    ApplyNarrowbandRuleOnSave(m_images.Working());
    m_images.Settle();
    CFileDialog dialog(FALSE, kDefaultExtension, "", OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR, kSaveFilter,
                       MainWindow());
    SetFileDialogFolder(m_lastFilePath, &dialog);
    if (dialog.DoModal() != IDOK)
        return false;
    ValidateZoneSelection(m_images.Working());
    m_images.Settle();
    const std::string path = dialog.GetPathName();
    m_lastFilePath = path;
    const bool written = WriteTo(path);
    if (written) {
        ForgetRadioUpdate();
        SetPathName(path, TRUE);
        SetTitle(path);
        SetModifiedFlag(FALSE);
        m_images.TakeReference();
    }
    AfterSave();
    return written;
}

// What the user typed into the main window (a grid's cell, a pane's field)
// belongs to the document before a file command reads, writes or replaces it.
bool CHestaraDoc::MainWindowEditsEnded() {
    return EndOpenEdits(MainWindow()) && TakeDirectEdits();
}

bool CHestaraDoc::TakeDirectEdits() {
    const EditRefusal refused = m_images.SettleEdits();
    // Named in the words of the panes that made the edit, before they show
    // the image again.
    const std::string told = ChangesNotKeptText(m_images.Working(), refused);
    if (refused.Empty())
        return true;
    // Showing the data again changes nothing: what a pane wrote all the
    // same is an edit of its own, judged as the input ends, never taken
    // with the data put back.
    UpdateAllViews(nullptr, kHintEditUndone);
    ReturnFocusAfter([&told] { ShowChangesNotKept(told); });
    return false;
}

void CHestaraDoc::OnFileSave() {
    if (MainWindowEditsEnded())
        SaveDocumentFile();
}

void CHestaraDoc::OnFileSaveAs() {
    if (MainWindowEditsEnded())
        SaveAs();
}

void CHestaraDoc::OnFileOpen() {
    if (!MainWindowEditsEnded())
        return;
    CFileDialog dialog(TRUE, kDefaultExtension, "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       kOpenFilter, MainWindow());
    SetFileDialogFolder(m_lastFilePath, &dialog);
    if (dialog.DoModal() != IDOK)
        return;
    if (!PromptSaveChanges())
        return;
    m_lastFilePath = dialog.GetPathName();
    const int result = LoadDataFile(m_lastFilePath, 1, NarrowbandCaution::Shown);
    if (result == 0)
        HSMessageBox(LoadTranslatedString(kCannotOpenFileText), "", MB_OK);
    if (result != 1)
        return;
    AfterFileChange();
}

void CHestaraDoc::OnFileNew() {
    if (!MainWindowEditsEnded())
        return;
    RadioImageHolder copy = MakeWorkingCopy();
    CWnd* focus = CWnd::GetFocus();
    CFileNewDlg dialog(copy.Image(), this, MainWindow());
    if (dialog.DoModal() == IDOK) {
        AfterFileChange();
    } else if (focus) {
        focus->SetFocus();
    }
}

RadioImageHolder CHestaraDoc::MakeWorkingCopy() {
    RadioImageHolder copy;
    CopyRadioImage(copy.Image(), m_images.Working());
    return copy;
}

EditRefusal CHestaraDoc::CommitWorkingCopy(const EditCopy& copy, bool withTags) {
    const EditRefusal refused = CommitRadioImage(m_images.Working(), copy, withTags);
    m_images.Settle();
    return refused;
}

void CHestaraDoc::TakeUploadedImage(const RadioImageHolder& copy) {
    const RadioImageHolder before = MakeWorkingCopy();
    m_images.SetWorking(copy.Image());
    GiveSettingsUploadNeverReads(m_images.Working(), before.Image());
    // As for an opened file: the band edge limited and the channel settings
    // put right belong to the image as read, not to the radio.
    LimitBandUpperEdge(m_images.Working());
    RepairChannels(m_images.Working());
    m_images.Settle();
    ForgetRadioUpdate();
    DetachFromFile();
}

void CHestaraDoc::PutBackWorkingCopy(const RadioImageHolder& copy) {
    CopyRadioImageWithoutTags(m_images.Working(), copy.Image());
    m_images.Settle();
}

void CHestaraDoc::TakeRadioResult(const RadioImageHolder& copy, RadioUpdate update) {
    const bool changed = CompareRadioImages(copy.Image(), m_images.Working(), 0) != 0;
    PutBackWorkingCopy(copy);
    if (!changed)
        return;
    m_radioUpdate = update;
    SetTitle(m_fileTitle);
}

void CHestaraDoc::DetachFromFile() {
    m_fromDefaultFile = false;
    ClearPathName();
    SetTitle(kNoTitle);
}

void CHestaraDoc::AfterFileChange() {
    UpdateAllViews(nullptr, kHintContentReplaced);
    ClearOverwriteFlags();
}

void CHestaraDoc::AfterSave() {
    UpdateAllViews(nullptr, kHintImageChanged);
    ClearOverwriteFlags();
}

void CHestaraDoc::ConvertPlainFixedData() {
    RunFixedDataConversion(FixedDataDirection::PlainToScrambled, m_lastFilePath, MainWindow());
}

void CHestaraDoc::ConvertScrambledFixedData() {
    RunFixedDataConversion(FixedDataDirection::ScrambledToPlain, m_lastFilePath, MainWindow());
}

void CHestaraDoc::ImportDisplayFont() {
    ::ImportDisplayFont(MainWindow());
}
