#pragma once
// Wrong: ui lies below the screen folders.
#include "channels/ChannelList.h"
#include "data/fields/settings/CommonFields.h"
