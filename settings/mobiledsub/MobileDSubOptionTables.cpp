/*
 * Supplies the option tables for the accessory input functions, group numbers and channel labels.
 * Each table is built on the first call and then kept, so callers share one modifiable object and
 * a change made through the reference is seen by the others.
 */
#include "settings/mobiledsub/MobileDSubOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

constexpr int kGroups = 32;

} // namespace

OptionTable& AccInputFunctionOptions() {
    static OptionTable table = MakeOptionTable(
        {{0, "None"},        {1, "Monitor"},          {2, "Dimmer"},         {3, "Hook"},
         {4, "Scan"},        {5, "Group Scan"},       {6, "Emergency"},      {7, "PRI-1"},
         {8, "CH SW0"},      {9, "CH SW1"},           {10, "CH SW2"},        {11, "CH SW3"},
         {12, "TX Request"}, {13, "Low Power"},       {14, "Call-1"},        {15, "Call-2"},
         {16, "Call-3"},     {17, "Call-4"},          {18, "Call-5"},        {19, "AF Min Volume"},
         {21, "EXT Beep"},   {22, "MIC PTT Inhibit"}, {23, "PVCY/ENCR OFF"}, {24, "AF Mute"},
         {25, "Data Mode"}});
    return table;
}

OptionTable& AccGroupNumberOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // Keys count from 0 but labels from 1: key 0 reads "Group01" and key 31 reads "Group32".
        for (int group = 0; group < kGroups; ++group)
            rows.push_back({group, FormatString("Group%02d", group + 1), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& AccChannelLabelOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        for (int key = 0; key < kGroups; ++key)
            rows.push_back({key, "CH", ""});
        // The end key closes the list after key 31, as in the group table above.
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}
