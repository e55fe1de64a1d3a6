#pragma once
// The command object of the running alignment session. The session that
// opened the radio's exchange publishes it while the alignment menu runs
// and clears it afterwards; the menu and every alignment screen send their
// commands through it on the user-interface thread. Null outside a session.
class HSComCommandRetry;

extern HSComCommandRetry* g_AlignCommand;
