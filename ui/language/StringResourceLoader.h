#pragma once
// Lets the code below the window layer load the program's string resources
// (share/language/StringResources.h) from the resource script the window layer has
// installed. The program calls it once at start-up, after the script.
void InstallStringResourceLoader();
