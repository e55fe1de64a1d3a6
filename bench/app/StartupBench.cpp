// From the start to the main window shown (offscreen): the registry,
// profile, language, document with the default data file, frame, splitters
// and cells. Once in this process (the application object's start-up) and
// once as the program (process start to the log line written right after
// the window is shown). Target: under 1 s.
#include "ProgramFolder.h"

#include "app/HestaraApp.h"
#include "platform/win/windows/CWnd.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

void BM_StartToShownMainWindow(benchmark::State& state) {
    BenchProgramFolder folder;
    for (auto _ : state) {
        HestaraApp app;
        app.m_pszExeName = "HS730";
        app.m_instanceFolder = folder.dir.File("run");
        if (!app.InitInstance() || app.m_pMainWnd == nullptr || !app.m_pMainWnd->IsWindowVisible())
            state.SkipWithError("the main window was not shown");
        state.PauseTiming();
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        app.ExitInstance();
        TestApplication::ProcessEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToShownMainWindow)->Unit(benchmark::kMillisecond);

void BM_ProgramStartToShownMainWindow(benchmark::State& state) {
    TempDir dir;
    for (const char* name : {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"})
        std::filesystem::copy_file(std::string(HS_DEFAULT_FILES_DIR) + "/" + name, dir.File(name));
    std::filesystem::copy_file(HS730_PROGRAM, dir.File("HS730"));
    dir.Write("HS_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=hs.log\r\nLOG_LEVEL0=3\r\n");
    std::filesystem::create_directory(dir.File("run"));
    ::chmod(dir.File("run").c_str(), 0700);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HS730_RUNTIME_DIR", QString::fromStdString(dir.File("run")));
    for (auto _ : state) {
        std::filesystem::remove(dir.File("hs.log"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QString::fromStdString(dir.File("HS730")), {});
        bool shown = false;
        for (int i = 0; i < 5000 && !shown; ++i) {
            shown = TempDir::Read(dir.File("hs.log")).find("---Startup HS---") != std::string::npos;
            if (!shown)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.PauseTiming();
        if (!shown)
            state.SkipWithError("the program did not show its main window");
        program.kill();
        program.waitForFinished(5000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgramStartToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
