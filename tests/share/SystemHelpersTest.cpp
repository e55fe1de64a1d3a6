/*
 * Exercises the small system helpers: waiting, finding the program's folder, testing files and
 * reading INI values. The clock and the module path are replaced for the whole process while a
 * test needs them, by a scoped object in one case and by a setter that must be reset by hand in
 * the other.
 */
#include "share/program/SystemHelpers.h"

#include "platform/sys/devices/ManualClock.h"
#include "platform/sys/files/ProgramFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(DelayMs, ZeroReturnsAtOnceAndWaitIsMeasuredOnTheSteadyClock) {
    auto t0 = std::chrono::steady_clock::now();
    DelayMs(0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(5));
    t0 = std::chrono::steady_clock::now();
    DelayMs(300);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
}

TEST(DelayMs, FollowsTheInstalledClockAndStopsOnWrapAround) {
    ScopedManualClock fake(5000);
    DelayMs(5000);
    EXPECT_EQ(fake.clock.TickMs(), 10000u);

    // A full wait of 100 ms would end at tick 84 (100 - 16). The check also accepts a stop at the
    // wrap itself, but not a wait that runs on because the tick is now smaller than its start.
    fake.clock.SetMs(0xFFFFFFF0u); // the counter wraps 16 ms later
    DelayMs(100);
    EXPECT_LT(fake.clock.TickMs(), 100u);
}

TEST(ModuleFolder, HasOneTrailingSeparator) {
    // The last part of the path is the program's own name and is dropped.
    SetModulePathOverride("/opt/Prog/HS730");
    EXPECT_EQ(GetModuleDirectory(), "/opt/Prog/");
    EXPECT_EQ(GetModuleFolder(), "/opt/Prog/");
    SetModulePathOverride("");
}

TEST(FileExistsWithSize, AnySizeOrExactSize) {
    TempDir dir;
    std::string empty = dir.Write("empty.bin", "");
    std::string short_ = dir.Write("short.bin", std::string(114943, 'x'));
    std::string exact = dir.Write("exact.bin", std::string(114944, 'x'));
    EXPECT_TRUE(FileExistsWithSize(empty, kAnyFileSize, kAnyFileSize));
    EXPECT_FALSE(FileExistsWithSize(short_, 114944, 0));
    EXPECT_TRUE(FileExistsWithSize(exact, 114944, 0));
    // The third argument belongs to the size too: the same 114944 bytes no longer match once it is
    // 1.
    EXPECT_FALSE(FileExistsWithSize(exact, 114944, 1));
    EXPECT_FALSE(FileExistsWithSize(dir.File("missing"), kAnyFileSize, kAnyFileSize));
}

TEST(GetActualFileName, GivesTheStoredSpelling) {
    TempDir dir;
    dir.Write("Default_KPR480V.h730", "x");
    EXPECT_EQ(GetActualFileName(dir.File("Default_KPR480V.h730")), "Default_KPR480V.h730");
    EXPECT_EQ(GetActualFileName(dir.File("default_kpr480v.H730")), "Default_KPR480V.h730");
    // A path that is not found still gives its last part, with the backslash taken as a separator.
    EXPECT_EQ(GetActualFileName("C:\\nowhere\\name.txt"), "name.txt");
}

TEST(IniHelpers, BaseAndDefaults) {
    TempDir dir;
    std::string file = dir.File("m.ini");
    ASSERT_TRUE(WriteIniFormat(file, "Info", "Hex", "%X", 26));
    ASSERT_TRUE(WriteIniFormat(file, "Info", "Empty", "%s", ""));
    EXPECT_EQ(ReadIniString("Info", "Hex", file), "1A");
    // 26 was stored as "1A", so only base 16 reads it back whole. A key with empty text counts as
    // missing and gives the default.
    EXPECT_EQ(ReadIniInt("Info", "Hex", file, 16, -5), 26);
    EXPECT_EQ(ReadIniInt("Info", "Empty", file, 10, -5), -5);
    EXPECT_EQ(ReadIniInt("Info", "Missing", file, 10, 7), 7);
}

} // namespace
