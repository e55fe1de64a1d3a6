/*
 * Defines the global command pointer, which starts null, meaning no session.
 */
#include "alignment/AlignCommand.h"

HSComCommandRetry* g_AlignCommand = nullptr;
