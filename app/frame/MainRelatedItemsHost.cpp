#include "app/frame/MainRelatedItemsHost.h"

#include "app/document/CHestaraDoc.h"
#include "app/frame/CHestaraView.h"

MainRelatedItemsHost::MainRelatedItemsHost() {
    SetRelatedItemsHost(this);
}

MainRelatedItemsHost::~MainRelatedItemsHost() {
    if (GetRelatedItemsHost() == this)
        SetRelatedItemsHost(nullptr);
}

const RadioDataImage* MainRelatedItemsHost::WorkingImage() {
    CHestaraDoc* document = g_MainView ? g_MainView->GetDocument() : nullptr;
    return document ? document->GetWorkingImage() : nullptr;
}

bool MainRelatedItemsHost::IsRelatedPaneShown() {
    return g_MainView && g_MainView->IsRelatedPaneShown();
}
