#pragma once
// The items of a selective write: one flag per item of the Select Download
// tree, flag i being the check state of check box 2201 + i (1 checked, 0
// not). The selection lives in the profile only: the dialog saves it when
// the user starts a write and the job reads it back.
#include <array>
#include <cstdint>
#include <string>

struct SelectDownloadParameter {
    static constexpr int kItemCount = 43;

    virtual ~SelectDownloadParameter() = default;

    bool IsSelected(int item) const {
        return item >= 0 && item < kItemCount && flags[static_cast<std::size_t>(item)] != 0;
    }

    std::array<std::uint32_t, kItemCount> flags{};
};

// Profile section and key of the selection.
inline constexpr const char* kSelectDownloadSection = "Select_Download";
inline constexpr const char* kSelectDownloadItemKey = "Item";

// The 43 flags in item order, each as "%d," (the text ends with a comma).
std::string FormatSelectionText(const std::uint32_t* flags);
// Splits the text at "," and converts each piece as a decimal number into
// the next flag, stopping after 43; the flags it does not reach become 0.
void ParseSelectionText(const std::string& text, SelectDownloadParameter* parameter);

void ReadSelectionProfile(SelectDownloadParameter* parameter);
void WriteSelectionProfile(const std::uint32_t* flags);
