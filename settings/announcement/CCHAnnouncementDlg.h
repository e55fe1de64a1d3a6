#pragma once
// Common > CH Announcement (dialog 368): switches the radio's channel
// announcement on or off and handles the announcement files beside the radio
// data - Make File starts the announcement tool, Encode converts a DAT file
// of announcement data into code words for the radio, Save writes the
// announcement table of the channel file or of the user file. The two files
// are remembered in the profile when the dialog ends with OK.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CCHAnnouncementDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_CH_ANNOUNCEMENT;
    static constexpr int kAnnouncement = IDC_CH_ANNOUNCEMENT_CH_ANNOUNCEMENT;
    static constexpr int kMakeFile = IDC_CH_ANNOUNCEMENT_CHANNEL_MAKE_FILE;
    static constexpr int kChannelEncode = IDC_CH_ANNOUNCEMENT_CHANNEL_ENCODE;
    static constexpr int kChannelSave = IDC_CH_ANNOUNCEMENT_CHANNEL_SAVE;
    static constexpr int kUserEncode = IDC_CH_ANNOUNCEMENT_USER_ENCODE;
    static constexpr int kUserSave = IDC_CH_ANNOUNCEMENT_USER_SAVE;
    static constexpr int kChannelLabel = IDC_CH_ANNOUNCEMENT_CHANNEL_FILE;
    static constexpr int kUserLabel = IDC_CH_ANNOUNCEMENT_USER_FILE;
    static constexpr int kChannelFile = 0;
    static constexpr int kUserFile = 1;

    explicit CCHAnnouncementDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void OnOK() override;

    // The clock of the encoded file's time stamp (the system's by default).
    void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }
    const std::string& FilePath(int index) const { return m_files[static_cast<std::size_t>(index)].path; }

protected:
    void OnLoaded() override;

private:
    struct AnnouncementFile {
        std::string path;
        std::vector<std::int32_t> offsets;
        std::vector<std::uint8_t> phraseData;
    };

    void SetFileLabel(std::string path, int index);
    std::string BrowseFile(int index, const std::string& filter);
    std::string InitialFolder(int index) const;
    bool SaveTableFile(const std::string& path, int index);
    void OnMakeFile();
    void OnEncode();
    void OnSave(UINT id);

    std::array<AnnouncementFile, 2> m_files;
    std::function<std::time_t()> m_clock;
};
