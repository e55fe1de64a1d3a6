// HS730: the application object and the program's entry.
#include "app/HestaraApp.h"
#include "app/main/ProgramScreens.h"
#include "platform/win/resources/ResourceLoader.h"
#include "ui/language/StringResourceLoader.h"

HestaraApp theApp;

int main(int argc, char* argv[]) {
    ResourceLoader::LoadEmbedded("hs730");
    InstallStringResourceLoader();
    RegisterProgramScreens();
    return AfxWinMain(argc, argv);
}
