/*
 * Gives the related-items tables the document's working image and the pane's shown flag, finding
 * the main view anew for each question. Without a view the answers are none and false.
 */
#include "app/frame/MainRelatedItemsHost.h"

#include "app/document/CHestaraDoc.h"
#include "app/frame/CHestaraView.h"

MainRelatedItemsHost::MainRelatedItemsHost(std::function<CHestaraView*()> mainView)
    : m_mainView(std::move(mainView)) {
    SetRelatedItemsHost(this);
}

MainRelatedItemsHost::~MainRelatedItemsHost() {
    // A host installed after this one is left in place.
    if (GetRelatedItemsHost() == this)
        SetRelatedItemsHost(nullptr);
}

const RadioDataImage* MainRelatedItemsHost::WorkingImage() {
    CHestaraView* view = m_mainView();
    CHestaraDoc* document = view ? view->GetDocument() : nullptr;
    return document ? document->GetWorkingImage() : nullptr;
}

bool MainRelatedItemsHost::IsRelatedPaneShown() {
    CHestaraView* view = m_mainView();
    return view && view->IsRelatedPaneShown();
}
