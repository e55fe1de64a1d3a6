#pragma once
// A pane view that hosts an ordinary dialog (the floating screens' help
// pane): the dialog covers the view and follows its size, on the dialog
// face colour. The view does not own the dialog; its owner keeps it.
#include "platform/win/frames/CScrollView.h"

class CDialog;

class CDialogView : public CScrollView {
    HS_DECLARE_DYNCREATE(CDialogView)

public:
    CDialogView();

    // Text-mode scroll sizes of 100 x 100.
    void OnInitialUpdate() override;
    // Destroys the window of a dialog the view hosts already, creates the
    // dialog from the template as a child of the view, scales the view to
    // the dialog's client size and shows the dialog over the whole view.
    void HostDialog(CDialog* dialog, UINT templateId);
    // The hosted dialog; null before HostDialog.
    CDialog* GetHostedDialog() const { return m_hosted; }

protected:
    QWidget* CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) override;

private:
    void OnSizeMessage(UINT type, int width, int height);
    void FitHostedDialog();

    CDialog* m_hosted = nullptr;
};
