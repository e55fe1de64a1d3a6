// Wrong: serial lies below its own dialogs in serial/ui.
#include "serial/HSComCommand.h"
#include "serial/ui/CUploadDownload.h"
