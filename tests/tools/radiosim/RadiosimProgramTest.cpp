// The radiosim program as a person runs it: path on the first line, a line
// per request on standard error, memory saved and a summary on exit.
#include "tools/radiosim/radio/SimulatedRadio.h"

#include "RadiosimProgram.h"
#include "RawLink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using Bytes = RawLink::Bytes;
using ms = std::chrono::milliseconds;

// Checks one run from three sides: the answers on the line, the log on standard error, and the
// saved file, which is first loaded directly and then served by a second run.
TEST(RadiosimProgramTest, ServesReportsAndSavesUntilStopped) {
    TempDir dir;
    const std::string saved = dir.File("radio.H730");
    Program program({"--in-clone-mode", "--password", "12AB34", "--destination", "28", "--register",
                     "0x209=0xA7FF", "--save", saved});
    const std::string path = program.FirstLine();
    ASSERT_TRUE(path.starts_with("/dev/pts/")) << path;
    {
        RawLink link(path);
        // The password is held one digit to a byte, so 12AB34 reads as 1, 2, 0x0A, 0x0B, 3, 4. The
        // answer has 11 bytes: command, two of length, six of data, two of sum.
        const Bytes answer = link.Transact(RawLink::ReadRequest(24, 4, 6), 11).answer;
        EXPECT_EQ(answer, RawLink::Frame(0xF3, {1, 2, 0xA, 0xB, 3, 4}));
        EXPECT_EQ(link.Transact(RawLink::WriteRequest(27, 16, Bytes(16, 0x42)), 5).answer.size(), 5u);
        EXPECT_EQ(link.Transact(RawLink::Frame(0x4B, {0x02, 0x09}), 7).answer,
                  RawLink::Frame(0x4B, {0xA7, 0xFF}));
    }
    program.Stop();
    // An exit code of 0 shows that the program handled SIGTERM itself; a child killed by the
    // signal would give 128.
    EXPECT_EQ(program.Wait(), 0);
    const std::string errors = program.Errors();
    EXPECT_NE(errors.find(" ms  F3 DataSpecialRead id=24 offset=4 length=6 -> data\n"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find(" ms  F4 DataSpecialWrite id=27 offset=16 length=16 -> ACK\n"), std::string::npos);
    EXPECT_NE(errors.find(" ms  4B VarnokeGet reg=0x0209 -> data\n"), std::string::npos);
    // The register request counts among the three requests, but its two bytes are not in the 6
    // bytes read.
    EXPECT_NE(errors.find("radiosim: 3 requests; 6 bytes read, 16 bytes written; "), std::string::npos);

    SimulatedRadio radio;
    std::string error;
    ASSERT_TRUE(radio.LoadMemory(saved, error)) << error;
    EXPECT_EQ(radio.Destination(), 28);
    EXPECT_EQ(radio.DataBlock(27)[16], 0x42);

    // The saved memory is served again.
    Program again({"--in-clone-mode", "--image", saved});
    RawLink link(again.FirstLine());
    // Offset 31 is the last of the 16 bytes written from offset 16.
    EXPECT_EQ(link.Transact(RawLink::ReadRequest(27, 31, 1), 6).answer, RawLink::Frame(0xF3, {0x42}));
}

TEST(RadiosimProgramTest, BadArgumentsAndFilesFailWithAClearMessage) {
    Program badOption({"--speed", "9600"});
    // Wrong usage exits with 2, an image that cannot be read with 1.
    EXPECT_EQ(badOption.Wait(), 2);
    const std::string usage = badOption.Errors();
    EXPECT_TRUE(usage.starts_with("radiosim: unknown option '--speed'\nusage: radiosim ")) << usage;

    TempDir dir;
    Program missing({"--image", dir.File("none.img")});
    EXPECT_EQ(missing.Wait(), 1);
    EXPECT_EQ(missing.Errors(),
              "radiosim: cannot read '" + dir.File("none.img") + "': No such file or directory\n");

    // A folder or a FIFO where the image should be: the same, at once.
    std::filesystem::create_directory(dir.File("folder.h730"));
    Program folder({"--image", dir.File("folder.h730")});
    EXPECT_EQ(folder.Wait(), 1);
    EXPECT_EQ(folder.Errors(), "radiosim: cannot read '" + dir.File("folder.h730") + "': Is a directory\n");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. Wait
    // has no time-out, so a program that blocked would hang the test.
    ASSERT_EQ(::mkfifo(dir.File("fifo.img").c_str(), 0600), 0);
    Program fifo({"--image", dir.File("fifo.img")});
    EXPECT_EQ(fifo.Wait(), 1);
    EXPECT_EQ(fifo.Errors(), "radiosim: cannot read '" + dir.File("fifo.img") + "': not a regular file\n");
}

} // namespace
