// Wrong: serial lies below its own dialogs in serial/ui.
#include "serial/protocol/HSComCommand.h"
#include "serial/ui/CUploadDownload.h"
