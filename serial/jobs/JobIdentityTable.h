#pragma once
// The radio's identity each job reads first, whole and in this order, and
// the part of it without which the job stops: a type the radio refuses to
// give, asked again, that the job stops on ends it before anything is
// written, with the job's refusal result. The checks a job runs besides
// (product, password, destination, firmware marker) read on their own and
// stop on any refusal: a check cannot pass or fail on data nobody read.
#include "data/types/DataTypeSet.h"

#include <cstdint>
#include <span>

struct JobIdentityRow {
    int job;
    std::span<const std::uint16_t> reads;
    DataTypeSet stopsOn;
};

std::span<const JobIdentityRow> JobIdentityTable();
// The row of a job; null for a job that reads no identity list.
const JobIdentityRow* FindJobIdentity(int job);
