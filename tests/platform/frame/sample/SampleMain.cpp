// The sample application as a program, for the tests that start it twice.
#include "SampleApp.h"

SampleApp theApp(true);

int main(int argc, char* argv[]) {
    return AfxWinMain(argc, argv);
}
