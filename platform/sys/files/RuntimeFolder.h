#pragma once
// The folder for the locks and sockets of running programs: one only the
// user can reach, so no other user can take or fake them.
#include <string>

// The requested folder, or the user's runtime folder ($XDG_RUNTIME_DIR) when
// it is private, else a private folder of our own in /tmp (made 0700 when
// missing); empty when none will do (a link, someone else's, open to others).
std::string PrivateRuntimeFolder(const std::string& requested = "");
