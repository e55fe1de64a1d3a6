#pragma once
// The flag through which the user-interface thread stops or pauses a write:
// 0 go on, -1 pause (a question is open), 1 the user quits (any unattended
// run too), 2 the power-on wait was cancelled. The write thread polls it.
#include <atomic>

namespace zu7 {

inline std::atomic<int> g_WriterCancelFlag{0};

} // namespace zu7
