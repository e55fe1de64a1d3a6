#pragma once
// A channel record can hold settings that contradict each other: a file
// another program wrote, a radio's data, or an edit of one setting that
// leaves another meaningless (a channel made digital keeps its analogue
// squelch and equalizer, a channel made simplex its talk-around off, a
// channel moved into a narrowband range stays wide). The channel grid shows
// each setting as the record holds it and never writes while it shows; the
// record is put right where the data change instead: every channel when a
// file or a radio's data are taken, and one channel by the edit that made
// it contradict itself.
#include "data/image/RadioDataImage.h"

// Puts right the channel's settings that contradict each other, as the
// channel grid's columns have them: squelch, colour code, PRXS, auto
// search, emergency system, VOX, Allow Interruption, talk-around, announce
// number, Flat TX, both equalizers, the tag slot, and W/N under the
// narrowband rule. Nothing where the data do not hold the record. Each
// field is written only where it changes. The narrowband rule comes last:
// only it reads beyond the record (the destination), and on data that lack
// the destination it changes nothing, so an edit that calls this is judged
// by that read only where it narrows the channel.
void RepairChannelRecord(RadioDataImage* image, int channel);

// What a file or a radio's data hold once taken: the emergency systems set
// up where they never were, then every channel the panes list.
void RepairChannels(RadioDataImage* image);

// A change of the channel's kind leaves a lock-out that only the other kind
// offers ("BT" and "INV" of an analogue channel, "CC" of a digital one): it
// is cleared. analogBefore is the kind before the change.
void ClearLockOutOfOtherKind(RadioDataImage* image, int channel, bool analogBefore);
