#pragma once
// The three Over Write boxes of the settings dialogs that let one write
// replace what a radio otherwise keeps: its identify tag (Power Saving), its
// DMR radio ID (DMR common settings) and its SDL1200 primary ID (SDL1200
// common settings). A dialog sets its flag at OK; New, Open, Save, Save As
// and a successful write clear all three, so a choice holds for one write.
// The user-interface thread writes them while no write job runs.
extern int g_PowerSaveOverwrite;
extern int g_RadioIdOverwrite;
extern int g_PrimaryIdOverwrite;
// The Marketing dialog's serial-write box; cleared with the three above.
extern int g_SerialWriteCheck;

// Clears all four flags (after New, Open, Save, Save As and a transfer).
void ClearOverwriteFlags();
