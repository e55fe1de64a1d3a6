/*
 * Ties each grid-fit entry listed here to a factory that makes the matching screen on the data
 * image it is given. A screen is constructed only when its factory is called, and the unique_ptr
 * hands it to the caller. The factories capture nothing, so none of them holds on to an image and
 * each call may pass a different one.
 */
#include "app/main/GridFitScreens.h"

#include "channels/pane/ChannelList.h"
#include "digital/contacts/CContactListView.h"
#include "digital/contacts/CRxGroupListView.h"
#include "digital/messages/CTextMessageDlg.h"
#include "groups/CZoneList.h"
#include "groups/scan/CScanSettingDlg.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "signalling/C2ToneSystemView1.h"
#include "signalling/C2ToneSystemView2.h"
#include "signalling/C2ToneSystemView3.h"
#include "signalling/fivetone/C5ToneSystemView2.h"
#include "signalling/fivetone/C5ToneSystemView3.h"
#include "signalling/fivetone/C5ToneTableDlg.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "signalling/sdl1200/CSDL1200AdvSysDlg.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "ui/grid/AutoGridWidthScreens.h"

#include <memory>

void RegisterGridFitScreens() {
    // The lambda passes the image pointer on unchecked and neither copies nor frees the image.
    // ChannelList is also the class of the main window's channel list pane; this makes a separate
    // instance, so fitting does not need that pane to exist.
    RegisterGridFitScreen(GridFitScreen::ChannelList,
                          [](RadioDataImage* image) { return std::make_unique<ChannelList>(image); });
    RegisterGridFitScreen(GridFitScreen::ZoneList,
                          [](RadioDataImage* image) { return std::make_unique<CZoneList>(image); });
    // The three two-tone entries have a class each, so a change to one grid's construction does
    // not reach the other two.
    RegisterGridFitScreen(GridFitScreen::TwoToneSystem1,
                          [](RadioDataImage* image) { return std::make_unique<C2ToneSystemView1>(image); });
    RegisterGridFitScreen(GridFitScreen::TwoToneSystem2,
                          [](RadioDataImage* image) { return std::make_unique<C2ToneSystemView2>(image); });
    RegisterGridFitScreen(GridFitScreen::TwoToneSystem3,
                          [](RadioDataImage* image) { return std::make_unique<C2ToneSystemView3>(image); });
    RegisterGridFitScreen(GridFitScreen::FiveToneSystem2,
                          [](RadioDataImage* image) { return std::make_unique<C5ToneSystemView2>(image); });
    RegisterGridFitScreen(GridFitScreen::FiveToneSystem3,
                          [](RadioDataImage* image) { return std::make_unique<C5ToneSystemView3>(image); });
    // System 1's view is declared in the fivetonesystem folder, those of systems 2 and 3 in
    // fivetone, so work on all three has to look in both.
    RegisterGridFitScreen(GridFitScreen::FiveToneSystem1,
                          [](RadioDataImage* image) { return std::make_unique<C5ToneSystemView1>(image); });
    // Although this class is also a dialog, the lambda calls nothing but its constructor; what
    // happens to the screen next is up to the code that receives it.
    RegisterGridFitScreen(GridFitScreen::ScanSetting,
                          [](RadioDataImage* image) { return std::make_unique<CScanSettingDlg>(image); });
    RegisterGridFitScreen(GridFitScreen::EmergencyGrid,
                          [](RadioDataImage* image) { return std::make_unique<CEmergencyGridDlg>(image); });
    RegisterGridFitScreen(GridFitScreen::Sdl1200Call,
                          [](RadioDataImage* image) { return std::make_unique<CSDL1200CallDlg>(image); });
    RegisterGridFitScreen(GridFitScreen::Sdl1200AdvancedSystem,
                          [](RadioDataImage* image) { return std::make_unique<CSDL1200AdvSysDlg>(image); });
    RegisterGridFitScreen(GridFitScreen::ContactList,
                          [](RadioDataImage* image) { return std::make_unique<CContactListView>(image); });
    RegisterGridFitScreen(GridFitScreen::RxGroupList,
                          [](RadioDataImage* image) { return std::make_unique<CRxGroupListView>(image); });
    // The tone table is an entry of its own, apart from the three five-tone systems above.
    RegisterGridFitScreen(GridFitScreen::FiveToneTable,
                          [](RadioDataImage* image) { return std::make_unique<C5ToneTableDlg>(image); });
    RegisterGridFitScreen(GridFitScreen::TextMessage,
                          [](RadioDataImage* image) { return std::make_unique<CTextMessageDlg>(image); });
}
