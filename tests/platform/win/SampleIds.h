// The id names sample.rc shares with its tests.
#pragma once

#define IDS_PORT_OPEN_ERROR 101
