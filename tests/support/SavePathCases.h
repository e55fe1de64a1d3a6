#pragma once
// What a writer of the programs' files may find at the path it saves to
// besides a file, tried on one writer: a FIFO or a device (through a link)
// is refused and left as it was; a link whose file does not exist yet gets
// that file and stays a link; a name as long as the folder allows (250 and
// 255 bytes) is saved all the same. Nothing else is left in the folder.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// A character device like the null device at path, or, where this user may
// not make devices, a listening socket; true when either was made.
inline bool MakeDeviceOrSocket(const std::string& path) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Writes the writer's file at the path; true when it was saved.
using SaveToPath = std::function<bool(const std::string& path)>;
// Reads the file at the path with the format's reader; true when it holds
// what the writer wrote.
using ReadBackFromPath = std::function<bool(const std::string& path)>;

inline void ExpectSavePathCases(const std::string& writer, const std::string& extension,
                                const SaveToPath& save, const ReadBackFromPath& readBack) {
    namespace fs = std::filesystem;
    SCOPED_TRACE(writer);
    TempDir dir;
    const std::string fifo = dir.File("fifo" + extension);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(save(fifo)) << "a FIFO";
    EXPECT_TRUE(fs::is_fifo(fifo));

    // The device is made in the folder (a writer that wrongly replaced one
    // must never harm the system's); where devices cannot be made, a socket
    // stands for it, another thing that is no file.
    const std::string node = dir.File("node");
    ASSERT_TRUE(MakeDeviceOrSocket(node));
    const std::string device = dir.File("device" + extension);
    fs::create_symlink("node", device);
    EXPECT_FALSE(save(device)) << "a link to a device";
    EXPECT_EQ(fs::read_symlink(device), "node");
    EXPECT_FALSE(fs::is_regular_file(node));

    const std::string link = dir.File("link" + extension);
    fs::create_symlink("named" + extension, link);
    EXPECT_TRUE(save(link)) << "a link whose file does not exist yet";
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_regular_file(dir.File("named" + extension)));
    EXPECT_TRUE(readBack(link)) << "the file the link names";

    std::vector<std::string> expected = {"device" + extension, "fifo" + extension, "link" + extension,
                                         "named" + extension, "node"};
    for (std::size_t length : {250u, 255u}) {
        const std::string name = std::string(length - extension.size(), 'n') + extension;
        EXPECT_TRUE(save(dir.File(name))) << "a name of " << length << " bytes";
        EXPECT_TRUE(readBack(dir.File(name))) << "a name of " << length << " bytes";
        expected.push_back(name);
    }

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << "no temporary file is left";
}
