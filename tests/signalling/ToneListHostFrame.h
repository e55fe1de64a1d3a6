#pragma once
// A frame whose one pane is the tone list it is given, as the floating
// screen holds a list in a pane.
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameDefs.h"
#include "signalling/ToneListView.h"

class ToneListHostFrame : public CFrameWnd {
public:
    explicit ToneListHostFrame(ToneListView* view) : view(view) {}
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override {
        CRect client;
        GetClientRect(&client);
        return view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, AFX_IDW_PANE_FIRST,
                            nullptr);
    }
    ToneListView* view;
};
