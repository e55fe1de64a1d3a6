#pragma once
// What both pages of Common > Mobile D-SUB 15 share: they print their rows
// in three columns under a heading row of their own column headings.
#include "settings/SettingsPage.h"

#include <array>

class MobileDSubPage : public SettingsPage {
public:
    // headings: the controls whose texts head the three columns; 0 leaves
    // the cell empty and borderless.
    MobileDSubPage(UINT templateId, SettingsScreen* container, RadioDataImage* image,
                   const SettingsScreenTables& tables, std::array<int, 3> headings);

    void BuildHtml(std::string& out, RadioDataImage* image) override;

protected:
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;

private:
    std::array<int, 3> m_headings;
};
