#pragma once
// The help pages of the alignment screens, which the alignment menu opens
// by the radio's model rather than through a screen descriptor.

// Registers them; the program calls it once at start.
void RegisterAlignmentHelpTopics();
