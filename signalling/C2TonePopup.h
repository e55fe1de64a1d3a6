#pragma once
// What the two 2-tone choosers share (template 227: a list with OK and
// Cancel): the caller gives the image to write into, the 0-based entry and
// the kind, which names the title and the byte (6 the auto reset time of a
// 2-tone system, 7/8 the 1st/2nd tone of an encode entry, 9/10 those of a
// decode entry). The caption is the kind's title with the entry's number
// "(No.3)"; a double click acts as OK; OK writes the chosen key as the byte
// and nothing is written before it.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"

class CListBox;
struct RadioDataImage;

class C2TonePopup : public CDialog {
public:
    enum { IDD = IDD_2_TONE_POPUP };
    static constexpr int kListId = IDC_2_TONE_POPUP_LIST;
    static constexpr int kNumberKey = 3901;

    C2TonePopup(CWnd* parent, RadioDataImage* image, int index, int kind);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int Index() const { return m_index; }
    int Kind() const { return m_kind; }

protected:
    CListBox* List() const;
    RadioDataImage* Image() const { return m_image; }
    // The kind's title, its table of entry numbers and the list.
    virtual std::string Title() const = 0;
    virtual OptionItem* NumberLabels() const = 0;
    virtual void FillList() = 0;
    // The byte the kind edits; false for a kind the chooser does not have.
    virtual bool StoreByte(int value) = 0;

private:
    void OnListDoubleClick();
    BOOL OnHelpInfo(HELPINFO* info);

    RadioDataImage* m_image;
    int m_index;
    int m_kind;
};
