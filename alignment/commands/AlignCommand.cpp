/*
 * Holds the shared command pointer, null until a session publishes one.
 */
#include "alignment/commands/AlignCommand.h"

HSComCommandRetry* g_AlignCommand = nullptr;
