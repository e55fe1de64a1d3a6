#pragma once
// Places where no copy of a program takes its single-copy lock, as a test
// lists them in $HS730_RUNTIME_DIR: a first place of another user's (or, for
// a test that cannot make one, open to every user), then one that cannot be
// made or whose socket's path is too long for an address. A program without
// a socket (ZU7) takes its lock at the long path all the same.
#include "support/ChildRestrictions.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

struct NoLockPlaces {
    enum class First { Theirs, OpenToAll };
    enum class Next { CannotBeMade, LongSocketPath };

    const char* name; // for the test's name
    const char* what;
    First first;
    Next next;

    // Whether this test process can make the places (only root makes a
    // folder of another user's).
    bool CanMake() const { return first != First::Theirs || ::geteuid() == 0; }

    // Makes the places in the folder; their list, as the variable takes it.
    std::string Make(const TempDir& dir) const {
        const std::string firstPlace = dir.File("first");
        std::filesystem::create_directory(firstPlace);
        if (first == First::Theirs) {
            ::chmod(firstPlace.c_str(), 0700);
            ::chown(firstPlace.c_str(), kUnprivilegedUser, kUnprivilegedUser);
        } else {
            ::chmod(firstPlace.c_str(), 0777);
        }
        std::string nextPlace;
        if (next == Next::CannotBeMade) {
            nextPlace = dir.Write("a file", "") + "/run"; // not even root makes a folder in a file
        } else {
            nextPlace = dir.File(std::string(110, 'x'));
            std::filesystem::create_directory(nextPlace);
            ::chmod(nextPlace.c_str(), 0700);
        }
        return firstPlace + ":" + nextPlace;
    }
    // What the program says without its lock.
    static std::string Warning(const std::string& program, const std::string& places) {
        const std::string next = places.substr(places.find(':') + 1);
        return program + " could not take its single-copy lock in " + places.substr(0, places.find(':')) +
               " or " + next + ", so another copy of " + program + " may be running.";
    }
};

inline const NoLockPlaces kNoLockPlaces[] = {
    {"TheirsThenUnmade", "another user's folder, then a place that cannot be made",
     NoLockPlaces::First::Theirs, NoLockPlaces::Next::CannotBeMade},
    {"TheirsThenLongPath", "another user's folder, then a place whose socket path is too long",
     NoLockPlaces::First::Theirs, NoLockPlaces::Next::LongSocketPath},
    {"OpenThenUnmade", "a folder open to every user, then a place that cannot be made",
     NoLockPlaces::First::OpenToAll, NoLockPlaces::Next::CannotBeMade},
};

// How often the text occurs in the whole.
inline int Occurrences(const std::string& whole, const std::string& text) {
    int count = 0;
    for (std::size_t at = whole.find(text); at != std::string::npos; at = whole.find(text, at + text.size()))
        ++count;
    return count;
}
