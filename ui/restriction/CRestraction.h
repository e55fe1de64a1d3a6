#pragma once
// Base of a screen's own restriction rules (<screen class>_Restraction):
// the rules that restriction codes 2, 5 and 7 hand a control to. A rule
// reads the image the screen edits and works on the control through the
// screen's dialog. The object owns neither.
class CWnd;
struct RadioDataImage;

class CRestraction {
public:
    CRestraction(CWnd* dialog, RadioDataImage* image) : m_pDialog(dialog), m_pImage(image) {}
    virtual ~CRestraction() = default;
    CRestraction(const CRestraction&) = delete;
    CRestraction& operator=(const CRestraction&) = delete;

    // Code 2: the screen's own enable rule for the control. The base does nothing.
    virtual void RestrictRule(int controlId) {}
    // Codes 5 and 7: shows and enables the control and returns 1 when the
    // image offers the setting, else hides and disables it and returns 0.
    // The base does nothing and returns 0.
    virtual int VisibleRule(int controlId) { return 0; }

    CWnd* GetDialog() const { return m_pDialog; }
    RadioDataImage* GetImage() const { return m_pImage; }

protected:
    CWnd* m_pDialog;
    RadioDataImage* m_pImage;
};
