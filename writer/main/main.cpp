// ZU7: the firmware writer's application object and the program's entry.
#include "platform/sys/files/FileVersion.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"
#include "writer/CZU4App.h"
#include "writer/dialog/CZU4Dlg.h"
#include "writer/modules/FixedDataModules.h"

#ifndef ZU7_FILE_VERSION
#error "the build passes the program's file version"
#endif

// The file version the title reads back from the program file.
[[gnu::used]] const char kZu7FileVersion[] = HS_FILE_VERSION_TAG ZU7_FILE_VERSION;

zu7::CZU4App theApp;
zu7::FixedDataModules theModules;

int main(int argc, char* argv[]) {
    zu7::CZU4Dlg::SetFixedDataModules(&theModules);
    ResourceLoader::LoadEmbedded("zu7");
    return AfxWinMain(argc, argv);
}
