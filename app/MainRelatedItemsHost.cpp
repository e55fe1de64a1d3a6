/*
 * Answers each question about the current document through g_MainView at the time of the call, so
 * without a main view there is no image and no pane shown.
 */
#include "app/MainRelatedItemsHost.h"

#include "app/CHestaraDoc.h"
#include "app/CHestaraView.h"

MainRelatedItemsHost::MainRelatedItemsHost() {
    SetRelatedItemsHost(this);
}

MainRelatedItemsHost::~MainRelatedItemsHost() {
    // A host registered after this one stays in place.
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
