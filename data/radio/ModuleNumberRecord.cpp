#include "data/radio/ModuleNumberRecord.h"

#include "platform/sys/core/TextUtil.h"

#include <algorithm>

ModuleNumberRecord::ModuleNumberRecord(std::int64_t radioNumber)
    : m_radioNumber(radioNumber), m_highest(radioNumber) {}

void ModuleNumberRecord::Considered(std::int64_t number) {
    if (Applying())
        m_highest = std::max(m_highest, number);
}

void ModuleNumberRecord::PassedOver(const std::string& fileName, std::int64_t number) {
    if (!Applying())
        return;
    m_passedOver = number;
    m_notApplied.push_back(fileName);
}

void ModuleNumberRecord::HeldBack(const std::string& fileName) {
    if (!Applying())
        m_notApplied.push_back(fileName);
}

std::int64_t ModuleNumberRecord::NumberToStore() const {
    if (Applying() || m_passedOver <= m_radioNumber)
        return m_highest;
    return std::min(m_highest, m_passedOver - 1);
}

std::string ModulesNotAppliedText(const std::vector<std::string>& notApplied, const std::string& oneFormat,
                                  const std::string& manyFormat) {
    if (notApplied.empty())
        return {};
    if (notApplied.size() == 1)
        return FormatString(oneFormat.c_str(), notApplied.front().c_str());
    std::string names;
    for (const std::string& name : notApplied)
        names += (names.empty() ? "" : ", ") + name;
    return FormatString(manyFormat.c_str(), names.c_str(), notApplied.front().c_str());
}
