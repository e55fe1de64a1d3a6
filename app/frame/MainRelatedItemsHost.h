#pragma once
// The main window's side of the related-items tables: the document's
// working image, which every table shows, and the View > Related Item flag.
// The main frame installs it while it exists.
#include "ui/related/RelatedItemsHost.h"

class CMainFrame;

class MainRelatedItemsHost : public RelatedItemsHost {
public:
    explicit MainRelatedItemsHost(CMainFrame& frame);
    ~MainRelatedItemsHost() override;
    MainRelatedItemsHost(const MainRelatedItemsHost&) = delete;
    MainRelatedItemsHost& operator=(const MainRelatedItemsHost&) = delete;

    const RadioDataImage* WorkingImage() override;
    bool IsRelatedPaneShown() override;

private:
    CMainFrame& m_frame;
};
