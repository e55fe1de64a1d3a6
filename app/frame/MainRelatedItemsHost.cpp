#include "app/frame/MainRelatedItemsHost.h"

#include "app/document/CHestaraDoc.h"
#include "app/frame/CHestaraView.h"
#include "app/frame/CMainFrame.h"

MainRelatedItemsHost::MainRelatedItemsHost(CMainFrame& frame) : m_frame(frame) {
    SetRelatedItemsHost(this);
}

MainRelatedItemsHost::~MainRelatedItemsHost() {
    if (GetRelatedItemsHost() == this)
        SetRelatedItemsHost(nullptr);
}

const RadioDataImage* MainRelatedItemsHost::WorkingImage() {
    CHestaraView* view = m_frame.MainView();
    CHestaraDoc* document = view ? view->GetDocument() : nullptr;
    return document ? document->GetWorkingImage() : nullptr;
}

bool MainRelatedItemsHost::IsRelatedPaneShown() {
    CHestaraView* view = m_frame.MainView();
    return view && view->IsRelatedPaneShown();
}
