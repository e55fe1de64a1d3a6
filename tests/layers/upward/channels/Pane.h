#pragma once
// Right: screen folders may include each other and every layer below; wrong:
// a screen folder reaches up to app.
#include "app/frame/CMainFrame.h"
#include "data/image/RadioDataImage.h"
#include "groups/GroupPane.h"
