#pragma once
// The scheduling priority of the running process. Raising it needs a right
// most users do not have, so both calls are best effort and report nothing.
enum class ProcessPriority { Normal, High };

void SetProcessPriority(ProcessPriority priority);
