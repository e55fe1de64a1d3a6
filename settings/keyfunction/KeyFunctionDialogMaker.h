#pragma once
// Common > Key Function opens the key set of the radio: the mobile one
// (dialog 606) for product type 0, the portable one (358) for any other.
#include "data/image/RadioDataImage.h"
#include "platform/win/dialogs/CDialog.h"

#include <memory>

std::unique_ptr<CDialog> MakeKeyFunctionDialog(RadioDataImage* image, CWnd* parent);
