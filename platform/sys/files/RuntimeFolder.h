#pragma once
// The folder for the locks and sockets of running programs: one only the
// user can reach, so no other user can take or fake them.
#include <string>
#include <vector>

// Where that folder may be, first choice first: the requested folder alone;
// else the folders $HS730_RUNTIME_DIR lists (separated by ':'), which make a
// set of copies apart from the user's others, as tests run them; else
// /tmp/hs730-<uid> and then <home>/.cache/hs730/<host>, home being the one
// the user database gives. The usual places depend on nothing a copy's
// environment may lack or change (not $XDG_RUNTIME_DIR, not $HOME), so every
// copy of the user on this machine has the same list. Nothing is checked or
// made here.
std::vector<std::string> RuntimeFolderChoices(const std::string& requested = "");

// Whether the folder is a directory of the user's that no one else can
// reach (not a link, not someone else's, not open to others); with create, a
// missing one is made first (0700, as are the folders it lies in).
bool IsPrivateFolder(const std::string& folder, bool create);

// Whether the folder is private (made when missing) and this process can
// make files in it.
bool IsWritablePrivateFolder(const std::string& folder);

// The first choice that is private (made when missing) and that this
// process can write in; empty when none will do.
std::string PrivateRuntimeFolder(const std::string& requested = "");
