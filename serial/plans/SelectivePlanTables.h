#pragma once
// Which data types a selective write reads back and writes, beyond what its
// items name: every data type of the registry in id order with a flag. The
// read plan always takes the radio's identity types; the write plan may
// take only the types a user's setting lives in, never identity,
// alignment or radio-resident types.
#include <cstdint>
#include <span>

struct SelectivePlanRow {
    std::uint16_t id;
    bool flag;
};

std::span<const SelectivePlanRow> SelectiveReadPlanTable();
std::span<const SelectivePlanRow> SelectiveWritePlanTable();
