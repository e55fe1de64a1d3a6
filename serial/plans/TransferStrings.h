#pragma once
// String resources of the transfer progress dialog and of the transfer
// results (texts in resources/hs730.rc). Status texts are 33600 + status code;
// result messages 33700 + result code, except the narrowband question, whose
// text is the narrowband caution followed by its own line. The captions and
// the maintenance texts are named with the other string ids in
// resources/ResourceIds.h.
#include "resources/ResourceIds.h"

enum : unsigned {
    IDS_TRANSFER_STATUS_BASE = 33600,
    IDS_TRANSFER_RESULT_BASE = 33700,
};
