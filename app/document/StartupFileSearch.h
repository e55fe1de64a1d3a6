#pragma once
// What the document holds when the program starts: the file named on the
// command line, else the default data file of the radio variant the profile
// remembers, else the fallback default file. The search goes on only past
// candidates that are not there (or that the user declined to open as
// damaged); a file that is there but cannot be read
// ends it with the image as reset, and the command-line file is then
// reported as not opened. When no candidate is there at all (and no default
// file of the sibling radio either), the user is told that the program
// lacks its default file.
#include <functional>
#include <string>

struct StartupSearchResult {
    int result = 0;                  // the last loader result
    std::string loadedPath;          // the file loaded with result 1, else empty
    bool defaultFileMissing = false; // IDS_NO_DEFAULT_FILE was shown
};

// The document's loader: (path, add to recent files) -> reader result.
using StartupFileLoader = std::function<int(const std::string& path, int addToRecent)>;

StartupSearchResult SearchStartupFile(const std::string& commandLineFile, const StartupFileLoader& load);

// True when a default data file of the sibling radio ("default_kpr610*.h615")
// beside the program reads as a data file.
bool HasSiblingDefaultFile();
