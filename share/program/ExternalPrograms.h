#pragma once
// HS730 does not write firmware itself: it hands that work to the firmware
// writer ZU7 beside it, either for the user to run (Firmware Update) or
// unattended after a write, and it starts the announcement tool for the
// channel announcement screen. Of the writer, HS730 learns only what it
// leaves in its settings file and whether a signal ended it.
#include "platform/sys/processes/ProgramOwnerWindow.h"

#include <string>

// The programs beside HS730, and the settings file through which HS730 hands
// the firmware writer its serial port and baud rate.
inline constexpr const char* kFirmwareWriterProgram = "ZU7";
inline constexpr const char* kFirmwareWriterSettings = "ZU7.ini";
inline constexpr const char* kAnnouncementToolProgram = "Vellomir";

// Section Initialize, keys COM_PORT and BAUDRATE, from the profile's serial
// settings (Configure: ComPort, BaudRate).
void WriteFirmwareWriterSettings();

// Starts the writer for the user and returns at once; owner is minimised
// while it runs. Nothing happens while a writer started by HS730 runs. A
// writer that a signal ends leaves the firmware not updated, which a message
// box says once owner is restored.
void StartFirmwareWriter(ProgramOwnerWindow* owner);

// What an unattended run of the writer came to, as the writer left it in its
// settings file (section RETURN_CODE: LAST_WRITE "1" for a completed write,
// LAST_MESSAGE its text for any other end). A writer that a signal ended
// wrote nothing, whatever it left there.
struct FirmwareUpdateOutcome {
    bool started = false; // false: the writer is missing or another run goes on
    bool written = false; // the writer reported a completed write and ended by itself
    std::string reason;   // the writer's text for its failure; may be empty
    int signal = 0;       // the signal that ended the writer; 0 when it ended by itself
};

// The message of an update that did not write the firmware: that it was not
// updated, and why (the writer could not be started, stopped unexpectedly,
// gave its reason or none).
std::string FirmwareNotUpdatedText(const FirmwareUpdateOutcome& update);

// Runs the writer unattended on the container and boot file (bare names in
// the program folder, either may be empty; fonts too when font is set) and
// returns when it has ended, or at once while another writer run goes on.
FirmwareUpdateOutcome RunFirmwareUpdate(ProgramOwnerWindow* owner, const std::string& bootFile,
                                        const std::string& container, int font);

// The writer's unattended argument: "silent=" with the container, the boot
// file, "Font" when asked and HS730's own base name, separated by commas.
std::string FirmwareUpdateArgument(const std::string& bootFile, const std::string& container, int font);

bool IsFirmwareWriterRunning();

// True when the announcement tool lies in the program folder.
bool AnnouncementToolExists();
// Starts the tool and returns at once; nothing happens while it runs.
void StartAnnouncementTool(ProgramOwnerWindow* owner);
