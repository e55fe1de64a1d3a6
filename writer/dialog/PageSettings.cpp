/*
 * Moves the file pages' folders and remembered file names between the dialog and a private
 * profile, with one folder key and one file key per page, each ending in the page's settings kind.
 * Loading goes through all pages, while saving goes through the shorter kWrittenPages, so the keys
 * of the other pages stay as they are in the profile.
 */
#include "writer/dialog/PageSettings.h"

#include "platform/sys/files/PrivateProfile.h"
#include "share/program/SystemHelpers.h"
#include "writer/dialog/CZU4Dlg.h"

namespace zu7 {

namespace {

constexpr const char* kSection = "Initialize";
constexpr int kWrittenPages[] = {kFirmwarePage, 4, 6, 7}; // ZU7, DISP, FONT, ANNOUNCE

std::string DirKey(const FileKindPage& page) {
    return std::string("CURRENT_DIR_") + page.Kind().settingsKind;
}

std::string FileKey(const FileKindPage& page) {
    return std::string("CURRENT_FILE_") + page.Kind().settingsKind;
}

} // namespace

void LoadPageSettings(CZU4Dlg& dialog, const std::string& profile) {
    for (int page = 0; page < kPageCount; ++page) {
        std::string folder = GetPrivateProfileString(kSection, DirKey(dialog.Page(page)),
                                                     dialog.m_programFolder, profile, 260);
        // Saving writes an empty value for a folder equal to the program folder, so an empty value
        // read here has to be turned back into that folder.
        dialog.SetPageFolder(page, folder.empty() ? dialog.m_programFolder : folder);
    }
    for (int page = 0; page < kPageCount; ++page)
        dialog.Page(page).names.currentFile = ReadIniString(kSection, FileKey(dialog.Page(page)), profile);
}

void SavePageSettings(const std::string& profile, CZU4Dlg& dialog) {
    for (int page : kWrittenPages) {
        const std::string& folder = dialog.GetPageFolder(page);
        WritePrivateProfileString(kSection, DirKey(dialog.Page(page)),
                                  folder == dialog.m_programFolder ? std::string() : folder, profile);
    }
    for (int page : kWrittenPages)
        WritePrivateProfileString(kSection, FileKey(dialog.Page(page)), dialog.GetPageFile(page), profile);
}

} // namespace zu7
