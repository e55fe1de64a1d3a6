#pragma once
// The page help shows where a page of the help folder is not there. No help
// pages come with the program, so without a help folder every topic leads
// here: the page says that help is not installed, which page was asked for
// and in which folder pages are looked for. Its text is a string resource,
// translated like any other.
#include <QString>

#include <string>

// The URL of the topic's page: the page of the help folder or, where the
// folder does not have it, the built-in page naming the topic. Empty without
// a topic or without a help folder path.
std::string HelpPageOrNotInstalledUrl(const std::string& topic);
// The URL that stands for the page in place of the topic's (the topic path
// as the help topic map holds it, "\" and all).
std::string HelpNotInstalledUrl(const std::string& topic);
// True for such a URL; topic receives its topic path.
bool ReadHelpNotInstalledUrl(const std::string& url, std::string* topic);
// The page as HTML: the string's first line is its heading and every further
// line a paragraph; its first "%s" names the topic, its second the help folder.
QString HelpNotInstalledHtml(const std::string& topic);
