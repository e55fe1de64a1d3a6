/*
 * Hosts a dialog as the content of a scroll view. HostDialog creates the dialog, measures it,
 * turns it into a child window and fits it to the view; from then on each resize fits it again.
 * The view keeps a pointer to the dialog and destroys its window on replacement, but never deletes
 * the object.
 */
#include "ui/floating/CDialogView.h"

#include "platform/win/dialogs/CDialog.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

HS_IMPLEMENT_DYNCREATE(CDialogView, CScrollView);

namespace {

const CSize kTextScrollSize(100, 100);

} // namespace

CDialogView::CDialogView() {
    ON_WM_SIZE(&CDialogView::OnSizeMessage);
}

void CDialogView::OnInitialUpdate() {
    SetScrollSizes(MM_TEXT, kTextScrollSize);
    CScrollView::OnInitialUpdate();
}

QWidget* CDialogView::CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) {
    QWidget* widget = CScrollView::CreateViewWidget(parent, cs);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    widget->setPalette(palette);
    // Qt paints a plain child widget's palette background only with this set.
    widget->setAutoFillBackground(true);
    return widget;
}

void CDialogView::HostDialog(CDialog* dialog, UINT templateId) {
    if (m_hosted && m_hosted->GetSafeHwnd())
        m_hosted->DestroyWindow();
    // Stays null when creation fails, so resizes leave the failed dialog alone.
    m_hosted = nullptr;
    if (!dialog || !dialog->Create(templateId, this))
        return;
    m_hosted = dialog;
    CRect client;
    dialog->GetClientRect(&client);
    SetScaleToFitSize(client.Size());
    // A pop-up would float free of the pane.
    dialog->ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
    dialog->ShowWindow(SW_SHOW);
    FitHostedDialog();
}

void CDialogView::OnSizeMessage(UINT type, int width, int height) {
    CScrollView::OnSize(type, width, height);
    FitHostedDialog();
}

void CDialogView::FitHostedDialog() {
    if (!m_hosted || !m_hosted->GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    m_hosted->MoveWindow(&client);
    Invalidate();
}
