#pragma once
// The writer started unattended, as HS730 starts it ("silent="), against the
// simulated radio: the caller's windows are looked for in the test's own
// runtime folder, the display fonts lie in the program folder, and the
// writer's log is on so that the test can read the result it ended with.
#include "WriteFixture.h"

#include "writer/files/FontFile.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterHelpers.h"

#include <cstdlib>
#include <optional>
#include <utility>

class UnattendedFixture : public WriteFixture {
protected:
    void SetUp() override {
        WriteFixture::SetUp();
        Remember("HS730_RUNTIME_DIR", dir.File("run"));
        Remember("LC_ALL", "");
        Remember("LANG", "C.UTF-8");
        log.emplace(dir.Path(), zu7::kWriterLogFile, 1);
        zu7::g_WriterLog = &*log;
    }
    void TearDown() override {
        zu7::g_WriterLog = nullptr;
        for (const auto& [name, value] : m_saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        WriteFixture::TearDown();
    }
    void Remember(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // The four display fonts; the first holds `bytes` bytes of font data.
    void WriteFonts(const Bytes& bytes) {
        constexpr auto words = zu7::FontCodeWords();
        std::string raw;
        for (std::uint8_t b : bytes) {
            raw += static_cast<char>(words[b >> 4]);
            raw += static_cast<char>(words[b & 15]);
        }
        for (const char* name : zu7::kFontFileNames)
            dir.Write(name, raw);
    }
    // The fonts with 4096 bytes of font data, each its own; the data.
    Bytes WriteSampleFonts() {
        Bytes font(4096);
        for (std::size_t i = 0; i < font.size(); ++i)
            font[i] = static_cast<std::uint8_t>(i * 13);
        WriteFonts(font);
        return font;
    }
    // Runs the dialog as an unattended start does, with its files; setup
    // may change the dialog first. DoModal's result (-1: the run quit).
    INT_PTR RunUnattended(const std::string& container, const std::string& boot, bool font,
                          const std::function<void(zu7::CZU4Dlg&)>& setup = {}) {
        return Run([&](zu7::CZU4Dlg& writer) {
            writer.m_runMode = zu7::kRunSilent;
            writer.m_radioVariant = 0;
            writer.m_callerName = "HS730";
            writer.m_fontFlag = font ? 1 : 0;
            writer.Page(zu7::kFirmwarePage).names.currentFile = container;
            writer.Page(zu7::kBootPage).names.currentFile = boot;
            if (setup)
                setup(writer);
            writer.SendMessage(zu7::WM_WRITER_START_SILENT);
            UserInput::WaitUntil([&] { return writer.HasEnded(); });
        });
    }
    std::string Log() const { return TempDir::Read(log->Path()); }

    std::optional<zu7::Logging> log;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
