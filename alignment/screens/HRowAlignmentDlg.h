#pragma once
// Base of the one-row alignment screens (template 235): one alignment
// channel, one value on a scroll bar with an edit and an up-down control,
// and a PTT button. The technician keys the transmitter with PTT, moves
// the value while watching the transmitter, and OK stores the value into
// the image copy and writes the alignment data into the radio's RAM.
//
// The screens differ in their value's scale, its text and the radio
// commands of each action, which they give through the hooks below.
#include "alignment/screens/AlignmentStateLabel.h"
#include "platform/win/controls/CScrollBar.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/windows/DynamicClass.h"
#include "resources/ResourceIds.h"

#include <initializer_list>
#include <string>

struct LegacyDataImage;
struct RadioDataImage;

class HRowAlignmentDlg : public CDialog {
    HS_DECLARE_DYNAMIC(HRowAlignmentDlg)

public:
    enum { IDD = IDD_FREQUENCY_ALIGNMENT };
    static constexpr int kChannelLabel = IDC_FREQUENCY_ALIGNMENT_CHANNEL;
    static constexpr int kFrequency = IDC_FREQUENCY_ALIGNMENT_FREQUENCY;
    static constexpr int kScrollBar = IDC_FREQUENCY_ALIGNMENT_SCROLL_BAR;
    static constexpr int kValueEdit = IDC_FREQUENCY_ALIGNMENT_VALUE;
    static constexpr int kUpDown = IDC_FREQUENCY_ALIGNMENT_UP_DOWN;
    static constexpr int kPtt = IDC_FREQUENCY_ALIGNMENT_PTT;
    static constexpr int kFirstScaleLabel = IDC_FREQUENCY_ALIGNMENT_FIRST_SCALE_LABEL;
    static constexpr int kScaleLabels = 5;
    static constexpr int kLastProgrammedHeader = IDC_FREQUENCY_ALIGNMENT_LAST_PROGRAMMED_LABEL;
    static constexpr int kLastProgrammed = IDC_FREQUENCY_ALIGNMENT_LAST_PROGRAMMED;
    // The step of the frequency screen.
    static constexpr int kStepLabel = IDC_FREQUENCY_ALIGNMENT_STEP_COUNT_LABEL;
    static constexpr int kStepEdit = IDC_FREQUENCY_ALIGNMENT_STEP_COUNT;
    // The tone of the sub-audio screen.
    static constexpr int kToneCaption = IDC_FREQUENCY_ALIGNMENT_CTCSS_FREQ_LABEL;
    static constexpr int kToneEdit = IDC_FREQUENCY_ALIGNMENT_CTCSS_FREQ;
    static constexpr int kToneUnit = IDC_FREQUENCY_ALIGNMENT_CTCSS_FREQ_UNIT;

    // The session's alignment channels; set before DoModal, not owned.
    void SetLegacyImage(LegacyDataImage* legacy) { m_legacy = legacy; }
    int GetKind() const { return m_kind; }
    bool IsTransmitting() const { return m_transmitting; }
    // The screen id of the class and kind: language texts and help.
    int GetScreenId() const;

protected:
    // channelNumber is the number the row's channel label shows.
    HRowAlignmentDlg(RadioDataImage* image, int kind, int recordIndex, int channelNumber,
                     const std::string& title, CWnd* parent);

    // The screen's own controls and the row's value, while opening (after
    // the channel and its frequency).
    virtual void InitScreenControls() = 0;
    // The scroll bar moved to the position (already within its range).
    virtual void OnBarMoved(int position) = 0;
    virtual int PageStep() const = 0;
    // The up-down control reports its position.
    virtual void OnUpDownMoved(int position) = 0;
    // The value edit was left, or Enter pressed in it.
    virtual void ApplyValueEdit() = 0;
    // PTT pressed: the radio transmits.
    virtual void KeyCommands() = 0;
    // PTT released, and Cancel: the radio stops transmitting.
    virtual void UnkeyCommands() = 0;
    // OK: the value into the image copy and the radio.
    virtual void FinishCommands() = 0;
    // The text of the state label.
    virtual std::string StateText(bool transmitting) const = 0;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Only for the OK button itself (Enter in an edit reaches OnOK too).
    void OnOK() override;
    void OnCancel() override;

    RadioDataImage* Image() const { return m_image; }
    LegacyDataImage* Legacy() const { return m_legacy; }
    int RecordIndex() const { return m_recordIndex; }
    CScrollBar& Bar() const;
    void SetRanges(int lowest, int highest);
    // Redraws the scroll bar and the value edit at once, so that the value
    // is seen before a command to the radio holds the screen up.
    void RedrawRow();
    void SetScaleLabels(const char* const (&labels)[kScaleLabels]);
    void HideControls(std::initializer_list<int> ids, bool disable);
    // Moves the controls together so that they stand centred across the dialog.
    void CentreControls(std::initializer_list<int> ids);

private:
    void PressPtt();
    void OnHScroll(UINT code, UINT pos, CWnd* bar);
    void OnVScroll(UINT code, UINT pos, CWnd* upDown);
    void OnValueEditKillFocus();
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();

    RadioDataImage* m_image;
    int m_kind;
    int m_recordIndex;
    int m_channelNumber;
    std::string m_title;
    // -1 until the screen is open, then 0: the row takes input from then on.
    int m_row = -1;
    bool m_transmitting = false;
    AlignmentStateLabel m_stateLabel;
    LegacyDataImage* m_legacy = nullptr;
};
