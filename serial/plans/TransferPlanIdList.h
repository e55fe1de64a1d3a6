#pragma once
// A transfer plan's data-id list as the fixed-data modules see it: whether a
// data type is there, and appending one whole.
#include "data/radio/FixedDataModules.h"
#include "serial/plans/TransferPlan.h"

class TransferPlanIdList : public ModuleWritePlan {
public:
    explicit TransferPlanIdList(TransferPlan& plan) : m_plan(plan) {}
    bool HoldsId(std::uint16_t id) const override;
    void AppendId(std::uint16_t id) override;

private:
    TransferPlan& m_plan;
};
