#pragma once
// Right: the job dialogs sit with the screens, above ui and serial.
#include "serial/protocol/HSComCommand.h"
#include "ui/controls/DialogHelpers.h"
