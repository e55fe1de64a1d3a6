#pragma once
// A help folder as a user installs it beside the program: pages of the
// channel grid under their topic paths, one of them linking to another, and
// the help's first page.
#include <filesystem>
#include <fstream>
#include <string>

inline void WriteTestHelpFolder(const std::string& folder) {
    const std::string pages = folder + "/Hestara/Main/Ch/";
    std::filesystem::create_directories(pages);
    std::ofstream(pages + "PRI.htm") << "<html><body><h2>Pri-1</h2><p>The priority channel of the group.</p>"
                                        "<p>See also <a href=\"WN.htm\">W/N</a>.</p></body></html>";
    std::ofstream(pages + "WN.htm") << "<html><body><h2>W/N</h2><p>Wide or narrow channel.</p></body></html>";
    std::ofstream(pages + "CH_CHANNEL.htm")
        << "<html><body><h2>CH DATA</h2><p>The channel grid.</p></body></html>";
    std::ofstream(folder + "/index.htm") << "<html><body><h2>HS730 help</h2></body></html>";
}
