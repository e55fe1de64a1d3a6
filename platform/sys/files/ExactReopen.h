#pragma once
// Opening for reading the very object a handle of O_PATH stands for, never
// anything else its name may stand for by now. The system offers two ways:
// the process's own entry of the handle under /proc; and, where /proc is not
// mounted (a private mount namespace, a sandbox), the name opened in a
// thread that the kernel's Landlock rules let read that one object only, so
// that anything else put in its place is refused before it is opened. Where
// neither serves (no /proc, and a kernel without Landlock or with it turned
// off), no way opens exactly that object, and the caller must open the name
// by other means.
#include <optional>
#include <string>

// A descriptor for reading (O_NOCTTY and O_CLOEXEC, blocking) of the object
// the handle stands for, or -1 with errno: ESTALE when the name, path, led
// elsewhere by the time it was opened, and the object itself cannot be
// reached any more; another when that object cannot be opened (EACCES: no
// permission to read it). Nothing when this process has no way to open
// exactly that object.
std::optional<int> ReopenExactly(int handle, const std::string& path);
