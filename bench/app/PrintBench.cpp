// The printed document of a full radio (1,024 channels in use, every data
// type filled): built from scratch (target: under 200 ms), and a second
// print of the unchanged radio up to the hand-over to the print layer
// (target: under 5 ms). Run offscreen: build/bench/app/bench_app
// --benchmark_filter=Print
#include "FullRadio.h"
#include "ProgramFolder.h"

#include "app/commands/HtmlPrinter.h"
#include "app/commands/PrintHtmlCache.h"
#include "app/document/CHestaraDoc.h"
#include "channels/pane/ChannelList.h"
#include "platform/html/HtmlPrintService.h"
#include "ui/print/PrintDocument.h"
#include "ui/print/PrintScreenRegistry.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// A print layer that takes everything and does nothing, so that only the
// program's side is measured.
class NoPrintService : public HtmlPrintService {
public:
    NoPrintService() { SetHtmlPrintService(this); }
    ~NoPrintService() override { SetHtmlPrintService(nullptr); }
    void ShowProgress(const std::string&) override {}
    void AdvanceProgress(int) override {}
    void CloseProgress() override {}
    bool SetDocument(const std::string& html) override { return !html.empty(); }
    void ClearDocument() override {}
    void Execute(HtmlPrintCommand) override {}
};

struct PrintSetup {
    PrintSetup() {
        CVSFlexGrid::RegisterControlClass();
        RegisterPrintScreen(PrintListScreen::ChannelGrid,
                            [](RadioDataImage* image) -> PrintableScreen* { return new ChannelList(image); });
        MakeFullRadio(holder);
    }
    ~PrintSetup() { RegisterPrintScreen(PrintListScreen::ChannelGrid, {}); }

    BenchProgramFolder folder;
    RadioImageHolder holder;
};

void BM_BuildPrintDocumentOfAFullRadio(benchmark::State& state) {
    PrintSetup setup;
    std::size_t bytes = 0;
    for (auto _ : state) {
        RadioImageHolder copy(setup.holder);
        bytes = BuildPrintDocument(copy.Image()).size();
    }
    state.counters["document_KB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_BuildPrintDocumentOfAFullRadio)->Unit(benchmark::kMillisecond);

void BM_SecondPrintOfAnUnchangedRadio(benchmark::State& state) {
    PrintSetup setup;
    CHestaraDoc document;
    document.m_bAutoDelete = FALSE;
    document.OnNewDocument();
    std::memcpy(document.GetWorkingImage()->bytes, setup.holder.Image()->bytes, RadioDataImage::kSize);
    std::memcpy(document.GetWorkingTags()->bytes, setup.holder.Tags()->bytes, TagDataBuffer::kSize);
    NoPrintService service;
    RunPrintCommand(ID_FILE_PRINT, document, nullptr); // the first print builds the document
    for (auto _ : state)
        RunPrintCommand(ID_FILE_PRINT, document, nullptr);
    g_PrintHtmlCache = PrintHtmlCache{};
}
BENCHMARK(BM_SecondPrintOfAnUnchangedRadio)->Unit(benchmark::kMillisecond);

} // namespace
