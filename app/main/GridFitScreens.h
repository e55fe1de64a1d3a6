#pragma once
// The grid screens View > Auto Grid Width fits, each registered for its
// entry. The program registers them at start; a bench measuring the command
// registers the same set.
void RegisterGridFitScreens();
