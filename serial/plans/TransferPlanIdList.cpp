/*
 * Works on the caller's plan by reference, so the plan must outlive this object; AppendId itself
 * does not look for duplicates.
 */
#include "serial/plans/TransferPlanIdList.h"

#include "serial/jobs/HSCommunicationEvent.h"

#include <algorithm>

bool TransferPlanIdList::HoldsId(std::uint16_t id) const {
    return std::any_of(m_plan.dataIds.begin(), m_plan.dataIds.end(),
                       [id](const _updonload_info_t& entry) { return entry.id == id; });
}

void TransferPlanIdList::AppendId(std::uint16_t id) {
    HSCommunicationEvent::AddDataIdToPlan(m_plan, id);
}
