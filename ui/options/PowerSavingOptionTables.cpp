#include "ui/options/PowerSavingOptionTables.h"

OptionTable& LowBatteryAlertIntervalOptions() {
    static OptionTable table = MakeOptionTable({{2, "1 sec"},
                                                {4, "2 sec"},
                                                {10, "5 sec"},
                                                {20, "10 sec"},
                                                {60, "30 sec"},
                                                {120, "60 sec"},
                                                {240, "120 sec"}});
    return table;
}
