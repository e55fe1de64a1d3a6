#pragma once
// Right: the job dialogs sit with the screens, above ui and serial.
#include "serial/HSComCommand.h"
#include "ui/DialogHelpers.h"
