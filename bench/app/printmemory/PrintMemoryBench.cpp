// HS730 with a full document (1,024 channels in use, every group and text
// message used) printing the whole radio to PDF through the print dialog:
// the process's peak resident memory, as the program runs it (main window,
// channel grid, print layer). Target: under 150 MB. The processor time of
// the print (the process's, from the command to the written file) is counted
// too. Target: under 2 s.
#include "FullRadio.h"
#include "ProgramFolder.h"

#include "bench/PeakResidentMemory.h"

#include "app/HestaraApp.h"
#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "data/files/ScrambledDataFile.h"
#include "platform/html/QtHtmlPrintService.h"
#include "platform/html/testing/ModalWidgetAnswer.h"
#include "platform/html/testing/PdfPages.h"
#include "platform/win/windows/CWnd.h"
#include "ui/print/PrintScreenRegistry.h"

#include <QDialog>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <time.h>

namespace {

double ProcessCpuSeconds() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void BM_PrintAFullRadioToPdf(benchmark::State& state) {
    BenchProgramFolder folder;
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
    });
    RegisterPrintScreen(PrintListScreen::ChannelGrid,
                        [](RadioDataImage* image) -> PrintableScreen* { return new ChannelList(image); });
    RadioImageHolder full;
    MakeFullRadio(full);
    const std::string file = folder.dir.File("full.h730");
    WriteScrambledDataFile(file, full.Image(), 1);
    HestaraApp theApp;
    theApp.m_pszExeName = "HS730";
    theApp.m_instanceFolder = folder.dir.File("run");
    theApp.SetCommandLine({file});
    if (!theApp.InitInstance() || theApp.m_pMainWnd == nullptr) {
        state.SkipWithError("HS730 did not start");
        return;
    }
    TestApplication::ProcessEvents();
    const double started = PeakResidentMb();
    auto& printLayer = dynamic_cast<QtHtmlPrintService&>(GetHtmlPrintService());
    const std::string pdf = folder.dir.File("radio.pdf");
    printLayer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printLayer.Printer().setOutputFileName(QString::fromStdString(pdf));
    double cpu = 0;
    for (auto _ : state) {
        AnswerNextModalWidget([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        const double before = ProcessCpuSeconds();
        theApp.m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        cpu = ProcessCpuSeconds() - before;
    }
    state.counters["cpu_s"] = cpu;
    state.counters["pages"] = CountPdfPages(pdf);
    state.counters["peak_MB_started"] = started;
    state.counters["peak_MB"] = PeakResidentMb();
    theApp.m_pMainWnd->DestroyWindow();
    theApp.ExitInstance();
    TestApplication::ProcessEvents();
}
BENCHMARK(BM_PrintAFullRadioToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
