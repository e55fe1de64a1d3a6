#pragma once
// The widget of a group box: a frame and a caption drawn around controls that
// are its siblings in the dialog, wherever the template puts the box among
// them. A press inside goes to the control it frames (or the dialog). The
// caption's "&" mnemonic moves the focus to the first control, in dialog
// order, that lies inside the frame and takes the focus now, as a label's
// mnemonic leads to its control.
#include <QGroupBox>

class FramingBox : public QGroupBox {
public:
    FramingBox(const QString& title, QWidget* parent);

    // The control the mnemonic leads to; nullptr when the box frames none
    // that is shown, enabled and takes the focus.
    QWidget* FirstFramedControl() const;

protected:
    bool event(QEvent* event) override;
};
