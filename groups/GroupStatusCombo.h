#pragma once
// The combo of a group's kind in the group information pane (control 2102).
// It offers "Conventional" and "Digital Search", and "ZQ-Trunk" only for a
// radio whose header code (image byte 519) is 131 or 132; the LTR,
// Passport and CB kinds are never offered here. Loading a group shows its
// stored kind and has the pane apply that kind to the main window; the pane
// keeps the combo hidden, so choosing a kind is the program's own doing.
#include "ui/controls/DynamicItemChangeComboBox.h"

class CComboBox;
struct RadioDataImage;

// A kind not yet shown or written.
constexpr int kNoKindYet = 7777;

class GroupStatusCombo : public DynamicItemChangeComboBox {
public:
    // groupCombo: the pane's group-number combo, whose shown label names the group.
    explicit GroupStatusCombo(CComboBox* groupCombo);

    // The table (ZoneKindOptions) with the kinds this image allows.
    virtual void SetTableAndImage(const OptionItem* table, RadioDataImage* image);
    // Stores the chosen kind in the group's entry, unless it is the kind
    // last shown or written; returns 1.
    int OnSelChange() override;
    // Shows the kind of the group chosen in the group combo, warns when the
    // group has no member channels (unless it is only shown again), and has
    // the pane apply the kind. The image is left as it is.
    void LoadFromImage();

    int GetLastKind() const { return m_lastKind; }

    // While one lives, loading a group warns of nothing: the panes show the
    // data again as they showed them (an edit of them undone), and nobody
    // chose the group.
    class ShowingAgain {
    public:
        ShowingAgain();
        ~ShowingAgain();
        ShowingAgain(const ShowingAgain&) = delete;
        ShowingAgain& operator=(const ShowingAgain&) = delete;
    };

private:
    int SelectedGroup();
    void ApplyToPane();

    CComboBox* m_groupCombo;
    RadioDataImage* m_image = nullptr;
    int m_lastKind = kNoKindYet;
};
