// HS730: the application object and the program's entry.
#include "app/HestaraApp.h"
#include "platform/win/ResourceLoader.h"
#include "ui/CVSFlexGrid.h"
#include "ui/StringResourceLoader.h"

HestaraApp theApp;

int main(int argc, char* argv[]) {
    ResourceLoader::LoadEmbedded("hs730");
    InstallStringResourceLoader();
    CVSFlexGrid::RegisterControlClass();
    return AfxWinMain(argc, argv);
}
