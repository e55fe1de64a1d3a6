#pragma once
// The folder for the locks and sockets of running programs: one only the
// user can reach, so no other user can take or fake them.
#include <string>
#include <vector>

// Where that folder may be, first choice first: the requested folder alone,
// or the user's runtime folder ($XDG_RUNTIME_DIR) and then a folder of our
// own in /tmp. Nothing is checked or made here.
std::vector<std::string> RuntimeFolderChoices(const std::string& requested = "");

// Whether the folder is a directory of the user's that no one else can
// reach (not a link, not someone else's, not open to others); with create, a
// missing one is made first (0700).
bool IsPrivateFolder(const std::string& folder, bool create);

// Whether the folder is private (made when missing) and this process can
// make files in it.
bool IsWritablePrivateFolder(const std::string& folder);

// The first choice that is private (made when missing) and that this
// process can write in; empty when none will do.
std::string PrivateRuntimeFolder(const std::string& requested = "");
