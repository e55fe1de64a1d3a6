#pragma once
// Keeping the one shared channel list consistent with the groups' member
// counts. The member lists of the groups stand one after another in the
// 1,024-entry channel list (data type 27), so a group's window begins where
// the groups before it end; the scan bits (data type 28) belong to list
// positions and travel with the entries. Every operation reads and writes
// only positions below the radio's channel count (Max CH, at most 1024).
#include "data/image/RadioDataImage.h"

// Grows or shrinks group g's window from oldCount to newCount members and
// moves every entry behind it, scan bit included. Entries pushed to Max CH or
// beyond are lost; positions that open up become empty and not scanned. The
// member count itself is not written: the caller stores newCount afterwards.
// Nothing happens when the counts are equal or g is above the group count.
void ResizeGroupMembers(RadioDataImage* image, int g, int oldCount, int newCount);

// Empties the entries of group g's window; its count and scan bits stay.
void ClearGroupMembers(RadioDataImage* image, int g);

// Before a write: caps the member counts by product type (32 for type 0, 16
// for type 2, none for the others), empties every member that names no
// channel in use below Max CH, empties the list behind the last group and
// marks the channels from Max CH on as not in use. Images of display type 2,
// 5 or 6 are left unchanged.
void NormalizeGroupAllocation(RadioDataImage* image);
// True for an image of display type 2, 5 or 6, which the normalising leaves
// as it is.
bool KeepsGroupsAsTheyAre(const RadioDataImage* image);
