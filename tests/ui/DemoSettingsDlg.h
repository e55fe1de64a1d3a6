#pragma once
// The demonstration screen of the screen framework, as every settings
// screen of the program is written: a dialog whose restriction table hides,
// disables and clears controls by radio variant and decides what it prints,
// edits of several char modes, a grid, and a printable part that renders
// the controls and the grid as HTML, and the related-items window beside it
// (shown, moved, toggled by "Relation" and filled on each focus change).
#include "platform/win/dialogs/CDialog.h"
#include "share/tables/OptionItem.h"
#include "ui/edits/HEditBase.h"
#include "ui/edits/HEditDtmf.h"
#include "ui/edits/HEditFrequency.h"
#include "ui/edits/HEditQVTag.h"
#include "ui/print/PrintableScreen.h"
#include "ui/related/RelatedWindowOwner.h"
#include "ui/restriction/CRestraction.h"

#include <string>
#include <vector>

struct RadioDataImage;

// What the screen shows; a real screen reads it from the image.
struct DemoSettings {
    int batterySave = 1;
    std::string rxFrequency = "146.52000";
    std::string tag = "<B>";
    std::string dtmfId = "12A#";
    std::string offset = "5";
    std::string step = "125";
    bool keyBeep = true;
    int displayLight = 2;
    int menuColour = 1;
    // Name and tone key of each grid row.
    std::vector<std::pair<std::string, int>> gridRows = {{"ALPHA", 1}, {"<B>", 0}, {"  ", 2}, {"", 9}};
};

class CDemoSettingsDlg : public CDialog, public ClassHtmlCache<CDemoSettingsDlg> {
public:
    static constexpr UINT kTemplateId = 930;
    static constexpr UINT kRelationButton = 2455;
    CDemoSettingsDlg(RadioDataImage* image, DemoSettings settings, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // The control table in two columns, then the grid with its header.
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    // The grid's Tone column shows the labels of an option table.
    bool IsLabelColumn(CVSFlexGrid* grid, long column) override;

    HEditFrequency rxFrequency;
    HEditQVTag tag;
    HEditDtmf dtmfId;
    HEditBase offset;
    HEditBase step;
    RelatedWindowOwner related{this};

private:
    void LoadControls();
    void FillGrid();
    void OnShowWindow(BOOL show, UINT status) { related.OnOwnerShowWindow(show, status); }
    void OnMove(int, int) { related.OnOwnerMove(); }
    void OnDestroy() { related.OnOwnerDestroy(); }
    void OnRelation() { related.ToggleWindow(); }
    void OnControlFocus(UINT id);

    RadioDataImage* m_image;
    DemoSettings m_settings;
    OptionTable m_tonePrintCopy; // the tone labels translated for a print
};

// The screen's own rule: the menu colour is offered only with the key beep on.
class CDemoSettingsDlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    int VisibleRule(int controlId) override;
};
