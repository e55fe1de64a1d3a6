// Windows published for the user's other programs: found by name whatever
// its case while the publisher lives, kept current, withdrawn, passed over
// when the process is gone; commands reach a window's socket as one line.
#include "platform/sys/processes/PublishedWindows.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class PublishedWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.File("run"));
        ::chmod(dir.File("run").c_str(), 0700);
    }
    std::string Run() const { return dir.File("run"); }
    TempDir dir;
};

TEST_F(PublishedWindowsTest, FoundByNameWhileItIsPublishedWithItsCurrentRectangle) {
    EXPECT_FALSE(FindPublishedWindow("HS730", Run()));
    {
        PublishedWindow window("HS730", {10, 20, 810, 620}, "", Run());
        ASSERT_TRUE(window.IsPublished());
        const auto found = FindPublishedWindow("hs730", Run()); // names compare without case
        ASSERT_TRUE(found);
        EXPECT_EQ(found->pid, ::getpid());
        EXPECT_EQ(found->rect, (ScreenRect{10, 20, 810, 620}));
        window.Move({50, 60, 850, 660});
        EXPECT_EQ(FindPublishedWindow("HS730", Run())->rect, (ScreenRect{50, 60, 850, 660}));
        EXPECT_FALSE(FindPublishedWindow("HS73", Run()));
    }
    EXPECT_FALSE(FindPublishedWindow("HS730", Run())); // withdrawn with the object
    // An entry left by a process that is gone counts for nothing.
    std::filesystem::create_directories(Run() + "/windows");
    std::ofstream(Run() + "/windows/999999-1.window") << "999999 0 0 10 10\n\nHS730\n";
    EXPECT_FALSE(FindPublishedWindow("HS730", Run()));
}

TEST_F(PublishedWindowsTest, ACommandReachesTheWindowsSocketAsOneLine) {
    const std::string path = dir.File("tool.sock");
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(server, 1), 0);
    PublishedWindow tool("Power Supply Control Tool", {}, path, Run());
    const auto found = FindPublishedWindow("Power Supply Control Tool", Run());
    ASSERT_TRUE(found);
    EXPECT_TRUE(PostToPublishedWindow(*found, 0x8200, 0, 5));
    const int client = ::accept(server, nullptr, nullptr);
    char line[64] = {};
    ASSERT_GT(::read(client, line, sizeof(line) - 1), 0);
    EXPECT_STREQ(line, "33280 0 5\n");
    ::close(client);
    ::close(server);
    // A window without a socket takes no commands.
    EXPECT_FALSE(PostToPublishedWindow(PublishedWindowEntry{"HS730", ::getpid(), {}, ""}, 0x8200, 0, 5));
}

} // namespace
