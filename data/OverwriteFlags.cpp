/*
 * Defines three global integer flags that all start at 0.
 */
#include "data/OverwriteFlags.h"

int g_PowerSaveOverwrite = 0;
int g_RadioIdOverwrite = 0;
int g_PrimaryIdOverwrite = 0;
