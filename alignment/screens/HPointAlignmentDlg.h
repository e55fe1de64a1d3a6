#pragma once
// Base of the point alignment screens. The radio is aligned at 17 alignment
// points; each is a row of its channel number, its alignment channel's
// frequency, a scroll bar, a hexadecimal value edit, an up-down control and
// a PTT button. The technician selects a point (the radio goes to its
// channel in receive), keys the transmitter with PTT, moves the point's
// value and watches the transmitter; every change while transmitting goes
// to the radio at once. In "Basic" mode only the base points can be moved
// and the others follow by interpolation when Basic is left; "All Freq"
// moves every point together; "Single" moves one point.
//
// The screens differ in their values' scale, their stored words and the
// radio commands of each action, which they give through the hooks below.
#include "alignment/screens/AlignmentStateLabel.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/windows/DynamicClass.h"
#include "ui/controls/HScrollBar.h"
#include "ui/edits/HEditBase.h"

#include <array>
#include <string>

struct LegacyDataImage;
struct RadioDataImage;

class HPointAlignmentDlg : public CDialog {
    HS_DECLARE_DYNAMIC(HPointAlignmentDlg)

public:
    static constexpr int kPoints = 17;
    // The controls of point i are the first id + i.
    static constexpr int kChannelLabel = 1420;
    static constexpr int kFrequency = 2001;
    static constexpr int kScrollBar = 1311;
    static constexpr int kValueEdit = 2301;
    static constexpr int kUpDown = 2701;
    static constexpr int kPtt = 2401;
    static constexpr int kLastProgrammed = 2806;
    static constexpr int kLastProgrammedHeader = 1121;
    static constexpr int kFirstScaleLabel = 1450;
    // The ADJ type buttons.
    static constexpr int kBasic = 1070;
    static constexpr int kAllFreq = 1071;
    static constexpr int kSingle = 1072;

    // The values of a screen: 0 to maximum, typed in hexadecimal digits,
    // with five labels under the scroll bars from left to right.
    struct PointScale {
        int maximum;
        int digits;
        std::array<const char*, 5> labels;
    };

    // The session's alignment channels; set before DoModal, not owned.
    void SetLegacyImage(LegacyDataImage* legacy) { m_legacy = legacy; }
    int GetKind() const { return m_kind; }
    // -1 until the screen is open.
    int GetSelectedPoint() const { return m_selectedPoint; }
    bool IsTransmitting() const { return m_transmitting; }
    // The screen id of the class and kind: language texts and help.
    int GetScreenId() const;

protected:
    HPointAlignmentDlg(UINT templateId, RadioDataImage* image, int kind, int alignChannelBase,
                       const std::string& title, const PointScale& scale, CWnd* parent);

    // The stored value a point opens with.
    virtual int StoredValue(int point) const = 0;
    // The screen's own controls, while opening (after the point rows).
    virtual void InitScreenControls() {}
    // The radio to the point's channel, receiving.
    virtual void SelectPointCommands(int point) = 0;
    // PTT pressed: the radio transmits on the point's channel.
    virtual void KeyCommands(int point) = 0;
    // PTT released, and Cancel: the radio stops transmitting.
    virtual void UnkeyCommands(int point) = 0;
    // A value shown while transmitting goes to the radio.
    virtual void LiveValueCommands(int point) = 0;
    // OK, after the non-base points were interpolated: the values into the
    // image copy and the radio.
    virtual void FinishCommands() = 0;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Only for the OK button itself (Enter in an edit reaches OnOK too).
    void OnOK() override;
    void OnCancel() override;

    RadioDataImage* Image() const { return m_image; }
    LegacyDataImage* Legacy() const { return m_legacy; }
    int AlignChannelBase() const { return m_alignChannelBase; }
    int ScrollPosition(int point) const;
    // The value edit's text read as hexadecimal.
    int EditValue(int point) const;
    void SetPointValue(int value, int point);
    void PressPtt(int point);

private:
    void InitPointRows();
    void HideRowsOutsideBand();
    void ShowPointValue(int value, int point);
    void ShiftOtherPoints(int point, int delta);
    void RedrawRows();
    bool IsAllFreq() const;
    int CheckedAdjType() const;
    void EnableRows(int point, bool transmitting, int adjType);
    void EnableRowInputs(int row, bool enable);
    void EnableAdjTypeButtons(bool enable);
    void SelectPoint(int point);
    void ApplyValueEdit(int point);
    void MoveBarFocus(int point, int step);
    void SaveBasicStart();
    void InterpolateFromBasePoints();
    bool IsRowControl(int id, int first) const { return id >= first && id < first + kPoints; }

    void OnHScroll(UINT code, UINT pos, CWnd* bar);
    void OnVScroll(UINT code, UINT pos, CWnd* upDown);
    void OnValueEditSetFocus(UINT id);
    void OnValueEditKillFocus(UINT id);
    void OnSetFocus(CWnd* oldWnd);
    void OnPttButton(UINT id);
    void OnAdjTypeButton(UINT id);
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();

    struct BasicStart {
        double frequency; // MHz, as shown
        double value;
    };

    int m_kind;
    int m_alignChannelBase;
    int m_selectedPoint = -1;
    RadioDataImage* m_image;
    std::string m_title;
    PointScale m_scale;
    std::array<HEditBase, kPoints> m_edits;
    std::array<HScrollBar, kPoints> m_bars;
    bool m_transmitting = false;
    AlignmentStateLabel m_stateLabel;
    std::array<BasicStart, kPoints> m_basicStart{};
    bool m_basicMode = false;
    bool m_closing = false;
    LegacyDataImage* m_legacy = nullptr;
};
