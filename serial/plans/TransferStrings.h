#pragma once
// String resources of the transfer progress dialog and of the transfer
// results (texts in resources/hs730.rc). Status texts are 33600 + status code;
// result messages 33700 + result code, except the narrowband question, whose
// text is the narrowband caution followed by its own line (named with the
// other string ids in resources/ResourceIds.h).
#include "resources/ResourceIds.h"

enum : unsigned {
    IDS_TRANSFER_STATUS_BASE = 33600,
    IDS_TRANSFER_RESULT_BASE = 33700,
    IDS_RESULT_CAPTION_ERROR = 33690,
    IDS_RESULT_CAPTION_PROGRAM = 33691,
    IDS_RESULT_CAPTION_DOWNLOAD = 33692,
    IDS_RESULT_CAPTION_RECOVERY = 33693,
    IDS_RESULT_CAPTION_ADJ_DEFAULT = 33694,
    IDS_NO_MAINTENANCE_NEEDED = 33305,
    IDS_START_MAINTENANCE = 33306,
};
