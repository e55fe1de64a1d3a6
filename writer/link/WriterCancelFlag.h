#pragma once
// The flag through which the user-interface thread stops or pauses a write;
// the write thread polls it at the top of every try.
#include <atomic>

namespace zu7 {

inline constexpr int kWriteGoesOn = 0;
inline constexpr int kWritePaused = -1;         // a question is open: the write waits
inline constexpr int kWriteQuit = 1;            // the user quits (and every unattended run at its end)
inline constexpr int kPowerOnWaitCancelled = 2; // the power-on prompt was cancelled
inline constexpr int kWriteUnattended = 4;      // an unattended run is going on

inline std::atomic<int> g_WriterCancelFlag{kWriteGoesOn};

} // namespace zu7
