#pragma once
// The main window's side of the related-items tables: the document's
// working image, which every table shows, and the View > Related Item flag.
// The main frame installs it while it exists.
#include "ui/related/RelatedItemsHost.h"

#include <functional>

class CHestaraView;

class MainRelatedItemsHost : public RelatedItemsHost {
public:
    // mainView finds the main view: none before it is made and after it goes.
    explicit MainRelatedItemsHost(std::function<CHestaraView*()> mainView);
    ~MainRelatedItemsHost() override;
    MainRelatedItemsHost(const MainRelatedItemsHost&) = delete;
    MainRelatedItemsHost& operator=(const MainRelatedItemsHost&) = delete;

    const RadioDataImage* WorkingImage() override;
    bool IsRelatedPaneShown() override;

private:
    std::function<CHestaraView*()> m_mainView;
};
