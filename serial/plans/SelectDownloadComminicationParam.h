#pragma once
// The selection a selective write runs with, as the profile holds it when
// the job starts.
#include "serial/plans/SelectDownloadParameter.h"

struct SelectDownloadComminicationParam {
    SelectDownloadComminicationParam() { ReadSelectionProfile(&selection); }
    virtual ~SelectDownloadComminicationParam() = default;

    SelectDownloadParameter selection;
};
