#pragma once
// What the user hears when an edit was refused (the main window's edit
// undone, a screen's OK not taken): which settings, why the data do not hold
// them, and what to do. The settings are named in the words of the screen
// where the edit was made, as its parts were named (EditPartNames: a pane's
// cell, a screen's field, the channels a command moved), and a block no
// part named by its type's name. A part that only read a block the data
// lack to work out what it set is named beside what it depends on, in a
// sentence of its own. What the data edited lack and what the data the
// pasted channels or text were copied from lacked are told apart.
// Every way of changing the data that is judged tells it this way, once for
// each edit.
#include "data/image/EditRefusal.h"
#include "data/image/RadioDataImage.h"

#include <string>

// One box about the refused edit of image (its origin gives why the data
// do not hold the blocks), nothing when none was refused. copy: the screen's
// copy whose commit was refused, whose fields named their parts, or null.
// The names of both images are taken, refused or not.
void TellChangesNotKept(const RadioDataImage* image, const EditRefusal& refused,
                        const RadioDataImage* copy = nullptr);
// The same box's text, for a caller that shows it later (ShowChangesNotKept);
// empty when nothing was refused.
std::string ChangesNotKeptText(const RadioDataImage* image, const EditRefusal& refused,
                               const RadioDataImage* copy = nullptr);
void ShowChangesNotKept(const std::string& text);
// The box for one setting the data do not hold, in the words the screen
// shows it with ("Group TAG of group 01").
void TellChangesNotKept(const RadioDataImage* image, const std::string& setting);
