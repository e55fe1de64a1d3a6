/*
 * Holds the flags as plain globals that start at 0 and are cleared together.
 */
#include "data/radio/OverwriteFlags.h"

int g_PowerSaveOverwrite = 0;
int g_RadioIdOverwrite = 0;
int g_PrimaryIdOverwrite = 0;
int g_SerialWriteCheck = 0;

void ClearOverwriteFlags() {
    g_SerialWriteCheck = 0;
    g_RadioIdOverwrite = 0;
    g_PowerSaveOverwrite = 0;
    g_PrimaryIdOverwrite = 0;
}
