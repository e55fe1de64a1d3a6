/*
 * Edits the channel announcement setting through the base class's tables and looks after a channel
 * file and a user file, held by index. OnLoaded reads their paths from the profile and passes them
 * to SetFileLabel, which decides the label, the kept path and the state of the Encode and Save
 * buttons. A successful save goes through SetFileLabel again, and OnOK writes the kept paths back.
 * Encode works apart from this: it turns a DAT file the user picks into a new file and leaves both
 * kept paths alone.
 */
#include "settings/announcement/CCHAnnouncementDlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/files/AnnouncementFiles.h"
#include "data/files/DataFileText.h"
#include "data/files/HammingCode.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "share/program/ExternalPrograms.h"
#include "share/program/SystemHelpers.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/related/RelatedValueTables.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr UINT kCanNotExecute = IDS_CAN_NOT_EXECUTE;
constexpr UINT kWriteProblem = IDS_PROBLEM_WRITING_TO_FILE;
constexpr UINT kErrorCaption = IDS_ERROR;
constexpr const char* kProductCode = "HS730";
constexpr const char* kDatFilter = "DAT file(*.dat)|*.dat|";
constexpr const char* kAnnouncementFolder = "Announcement Data";

struct ProfilePlace {
    const char* section;
    const char* key;
};
// Indexed by kChannelFile and kUserFile, so the order of the rows must follow those numbers, as
// must kFileRows.
constexpr ProfilePlace kProfilePlaces[] = {{"CH_Announcement", "Item"}, {"User_Announcement", "Item"}};

struct FileRow {
    int label;
    int encode;
    int save;
};
constexpr FileRow kFileRows[] = {
    {CCHAnnouncementDlg::kChannelLabel, CCHAnnouncementDlg::kChannelEncode, CCHAnnouncementDlg::kChannelSave},
    {CCHAnnouncementDlg::kUserLabel, CCHAnnouncementDlg::kUserEncode, CCHAnnouncementDlg::kUserSave},
};

constexpr ComboEntry kCombos[] = {{CCHAnnouncementDlg::kAnnouncement, RelatedValueTables::DisableEnable}};
// The common word's bit 8, set where the radio does not announce channels.
constexpr BindingEntry kBindings[] = {
    {CCHAnnouncementDlg::kAnnouncement, BindingKind::Combo, GetCommonWordBit8, SetCommonWordBit8},
};

// The transfer buttons of both rows and the user row's Make File are never
// offered here.
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kNeverShown = CodesByVariant(4, 4, 4, 4, 4);
constexpr RestrictionEntry kRestriction[] = {
    {CCHAnnouncementDlg::kMakeFile, 1, kShown.codes},
    {CCHAnnouncementDlg::kChannelEncode, 1, kShown.codes},
    {CCHAnnouncementDlg::kChannelSave, 1, kShown.codes},
    {CCHAnnouncementDlg::kUserEncode, 1, kShown.codes},
    {CCHAnnouncementDlg::kUserSave, 1, kShown.codes},
    {IDC_CH_ANNOUNCEMENT_CHANNEL_OPEN, 1, kNeverShown.codes},
    {IDC_CH_ANNOUNCEMENT_CHANNEL_DOWNLOAD, 1, kNeverShown.codes},
    {IDC_CH_ANNOUNCEMENT_CHANNEL_UPLOAD, 1, kNeverShown.codes},
    {IDC_CH_ANNOUNCEMENT_USER_MAKE_FILE, 1, kNeverShown.codes},
    {IDC_CH_ANNOUNCEMENT_USER_OPEN, 1, kNeverShown.codes},
    {IDC_CH_ANNOUNCEMENT_USER_DOWNLOAD, 1, kNeverShown.codes},
    {IDC_CH_ANNOUNCEMENT_USER_UPLOAD, 1, kNeverShown.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CCHAnnouncementDlg::CCHAnnouncementDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, {}, kRestriction}, "CHAnnouncement"),
      m_clock([] { return std::time(nullptr); }) {
    ON_BN_CLICKED(kMakeFile, &CCHAnnouncementDlg::OnMakeFile);
    ON_BN_CLICKED(kChannelEncode, &CCHAnnouncementDlg::OnEncode);
    ON_BN_CLICKED(kUserEncode, &CCHAnnouncementDlg::OnEncode);
    // The range form is used with one id at both ends because its handler is given the control id,
    // by which OnSave tells the two rows apart.
    ON_CONTROL_RANGE(BN_CLICKED, kChannelSave, kChannelSave, &CCHAnnouncementDlg::OnSave);
    ON_CONTROL_RANGE(BN_CLICKED, kUserSave, kUserSave, &CCHAnnouncementDlg::OnSave);
}

void CCHAnnouncementDlg::OnLoaded() {
    for (int index : {kChannelFile, kUserFile})
        SetFileLabel(GetProfileString(kProfilePlaces[index].section, kProfilePlaces[index].key, ""), index);
}

// A remembered file that has gone is forgotten; "<none>" stands for no file.
void CCHAnnouncementDlg::SetFileLabel(std::string path, int index) {
    std::string label;
    // This text gives a label without a path, so the buttons below are enabled although no file is
    // kept.
    if (EqualsNoCase(path, "<none>")) {
        label = "<none>";
        path.clear();
    } else if (!path.empty()) {
        // Only the file name is shown: data/a.D615 reads a.D615, while the whole path is kept for
        // the folder and the profile.
        if (FileExistsWithSize(path, kAnyFileSize, kAnyFileSize))
            label = std::filesystem::path(path).filename().string();
        else
            path.clear();
    }
    AnnouncementFile& file = m_files[static_cast<std::size_t>(index)];
    file.path = path;
    const FileRow& row = kFileRows[index];
    SetDlgItemText(row.label, label);
    // Without a label the buttons are still enabled when both parts of a table are held; offsets
    // or phrase data alone are not enough.
    const bool enabled = !label.empty() || (!file.offsets.empty() && !file.phraseData.empty());
    GetDlgItem(row.encode)->EnableWindow(enabled);
    GetDlgItem(row.save)->EnableWindow(enabled);
}

// The folder of the file's path, else the announcement data beside the
// program, else the program's own folder.
std::string CCHAnnouncementDlg::InitialFolder(int index) const {
    const std::string& path = m_files[static_cast<std::size_t>(index)].path;
    if (!path.empty())
        return path;
    const std::string folder = GetModuleFolder() + kAnnouncementFolder + "/";
    // With an error_code the test answers false for a folder that is absent or cannot be examined,
    // where the other overload may throw.
    std::error_code error;
    return std::filesystem::is_directory(folder, error) ? folder : GetModuleFolder();
}

// An empty result means that the dialog was cancelled, and the caller must stop there.
std::string CCHAnnouncementDlg::BrowseFile(int index, const std::string& filter) {
    CFileDialog dialog(TRUE, "", "", OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY, filter, nullptr);
    SetFileDialogFolder(InitialFolder(index), &dialog);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

// The tool runs on its own: nothing of this dialog is handed to it, so it
// may go on after the dialog has closed.
void CCHAnnouncementDlg::OnMakeFile() {
    if (AnnouncementToolExists()) {
        StartAnnouncementTool(nullptr);
        return;
    }
    MessageBox(LoadTranslatedString(kCanNotExecute), "", MB_OK | MB_ICONEXCLAMATION);
}

// Both Encode buttons convert a DAT file of the user's choice.
void CCHAnnouncementDlg::OnEncode() {
    // The browse starts from the channel file's place whichever Encode button was pressed.
    const std::string datPath = BrowseFile(kChannelFile, kDatFilter);
    if (datPath.empty())
        return;
    std::string dat;
    if (!ReadAnnouncementDat(datPath, dat)) {
        MessageBox(FormatString("Read Error.\nFile = %s\n", datPath.c_str()), "", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The clock is read once, through m_clock, so a caller of SetClock can fix the time from which
    // the output name is made.
    const std::time_t now = m_clock();
    std::tm local{};
    localtime_r(&now, &local);
    const std::string output = AnnouncementCodeFileName(datPath, local);
    if (WriteAnnouncementCodeFile(output, EncodeHammingNibbles(dat)))
        MessageBox(FormatString("Write Complate.\nFile = %s\n", output.c_str()), "",
                   MB_OK | MB_ICONINFORMATION);
    else
        MessageBox(FormatString("Write Error.\nFile = %s\n", output.c_str()), "", MB_OK | MB_ICONEXCLAMATION);
}

// Saves the table of the row whose button was pressed. Any id but kChannelSave counts as the user
// row, which holds because the constructor routes only the two Save ids here.
void CCHAnnouncementDlg::OnSave(UINT id) {
    const int index = id == static_cast<UINT>(kChannelSave) ? kChannelFile : kUserFile;
    const std::string filter = FormatString("%s User Announcement Data file(*.D615)|*.D615||", kProductCode);
    CFileDialog dialog(FALSE, kAnnouncementTableExtension, "", OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR, filter,
                       nullptr);
    SetFileDialogFolder(InitialFolder(index), &dialog);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathName();
    // Only a written file becomes the row's file; after a failure the earlier path and label stay.
    if (SaveTableFile(path, index))
        SetFileLabel(path, index);
    else
        MessageBox(LoadTranslatedString(kWriteProblem) + path, LoadTranslatedString(kErrorCaption),
                   MB_OK | MB_ICONEXCLAMATION);
}

// Refuses a path with another extension, ignoring case, before anything is written; the caller
// then shows the same message as for a failed write.
bool CCHAnnouncementDlg::SaveTableFile(const std::string& path, int index) {
    if (!EqualsNoCase(GetFileExtension(path), kAnnouncementTableExtension))
        return false;
    const AnnouncementFile& file = m_files[static_cast<std::size_t>(index)];
    // The view below points into this vector, so the vector must live until the write returns. The
    // length is passed explicitly because a binary table may hold zero bytes.
    const std::vector<std::uint8_t> table = BuildAnnouncementTable(file.offsets, file.phraseData);
    return WriteAnnouncementCodeFile(
        path, std::string_view(reinterpret_cast<const char*>(table.data()), table.size()));
}

// Enter on another control does not end the dialog: only OK itself does.
void CCHAnnouncementDlg::OnOK() {
    CWnd* focus = GetFocus();
    if (!focus || focus->GetSafeHwnd() != GetDlgItem(IDOK)->GetSafeHwnd())
        return;
    // Empty paths are written too, which clears the profile entry of a file that SetFileLabel has
    // dropped. This runs before the base class handles OK.
    for (int index : {kChannelFile, kUserFile})
        WriteProfileString(kProfilePlaces[index].section, kProfilePlaces[index].key,
                           m_files[static_cast<std::size_t>(index)].path);
    SettingsDialog::OnOK();
}
