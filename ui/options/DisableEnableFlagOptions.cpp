/*
 * Builds the table on the first call and returns that same object afterwards.
 */
#include "ui/options/DisableEnableFlagOptions.h"

OptionTable& DisableEnableFlagOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "Enable"}});
    return table;
}
