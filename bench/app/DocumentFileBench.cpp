// Opening and saving a full data file through the document: every enabled
// data type with random bytes (a 750 KB .h730 file). Target: each under 50 ms.
#include "ProgramFolder.h"

#include "app/document/CHestaraDoc.h"
#include "data/files/DataBlockParser.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"

#include "bench/data/FullImage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The image lives only for this call: callers get the path alone, which is good for as long as the
// folder behind dir.
std::string WriteFullFile(const TempDir& dir) {
    RadioImageHolder holder;
    FillFullImage(holder);
    const std::string path = dir.File("full.h730");
    WriteScrambledDataFile(path, holder.Image(), 1);
    return path;
}

std::unique_ptr<CHestaraDoc> MakeDocument() {
    auto document = std::make_unique<CHestaraDoc>();
    // The unique_ptr owns the document, so the document must not delete itself as well.
    document->m_bAutoDelete = FALSE;
    document->OnNewDocument();
    return document;
}

void BM_OpenFullFile(benchmark::State& state) {
    BenchProgramFolder folder;
    const std::string path = WriteFullFile(folder.dir);
    // Made once, outside the timed loop: each pass loads into this same document, over what the
    // pass before left there.
    std::unique_ptr<CHestaraDoc> document = MakeDocument();
    for (auto _ : state)
        if (document->LoadDataFile(path, 0) != 1)
            state.SkipWithError("open failed");
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

void BM_SaveFullFile(benchmark::State& state) {
    BenchProgramFolder folder;
    const std::string path = WriteFullFile(folder.dir);
    std::unique_ptr<CHestaraDoc> document = MakeDocument();
    // Loaded once ahead of the loop, so that the timing covers saving alone. After SkipWithError
    // here the loop below runs no pass, which is why no return follows.
    if (document->LoadDataFile(path, 0) != 1)
        state.SkipWithError("open failed");
    for (auto _ : state)
        if (!document->SaveDocumentFile())
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveFullFile)->Unit(benchmark::kMillisecond);

} // namespace
