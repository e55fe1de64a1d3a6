#pragma once
// The Qt widget of a dialog: a QDialog whose own Enter, Esc and close
// handling is switched off, because the dialog manager of the layer decides
// those as the screens expect. It keeps the dialog's font and default id.
#include "platform/win/graphics/CFont.h"

#include <QDialog>

class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
        if (flags == Qt::Widget)
            setWindowFlags(Qt::Widget); // QDialog makes itself a window unless told again
    }
    CFont font;    // the template's font, which WM_GETFONT returns
    int defId = 0; // DM_GETDEFID's answer; 0 for none

    void accept() override {}
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override { QWidget::keyPressEvent(event); }
};
