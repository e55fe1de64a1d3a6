/*
 * Keeps request records in the order they are added and turns single records into log text. One
 * mutex guards the list; the formatting functions read only the record passed in and take no lock.
 */
#include "tools/radiosim/link/RequestLog.h"

#include <cstdio>

void RequestLog::Add(const RequestRecord& record) {
    std::lock_guard lock(m_mutex);
    m_records.push_back(record);
}

std::vector<RequestRecord> RequestLog::Records() const {
    std::lock_guard lock(m_mutex);
    // The copy is made under the lock, so a later Add or Clear leaves the caller's list unchanged.
    return m_records;
}

void RequestLog::Clear() {
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

const char* RequestLog::AnswerName(AnswerKind answer) {
    switch (answer) {
    case AnswerKind::None:
        return "no answer";
    case AnswerKind::Echo:
        return "echo";
    case AnswerKind::Ack:
        return "ACK";
    case AnswerKind::Nak:
        return "NAK";
    case AnswerKind::Data:
        return "data";
    }
    return "";
}

std::string RequestLog::Describe(const RequestRecord& record) {
    std::string text = record.name;
    if (record.id >= 0)
        text += " id=" + std::to_string(record.id);
    // Either value being nonzero prints both: offset 0 with length 64 gives "offset=0 length=64".
    if (record.offset != 0 || record.length != 0)
        text += " offset=" + std::to_string(record.offset) + " length=" + std::to_string(record.length);
    if (!record.arguments.empty())
        text += " " + record.arguments;
    return text;
}

std::string RequestLog::FormatLine(const RequestRecord& record) {
    char head[64];
    // Microseconds become milliseconds, right-aligned in 12 columns: 12345 prints as 12.345.
    std::snprintf(head, sizeof head, "%12.3f ms  %02X ", static_cast<double>(record.timeUs) / 1000.0,
                  record.command);
    std::string line = head + Describe(record);
    line += " -> ";
    line += AnswerName(record.answer);
    if (!record.faults.empty())
        line += " [fault: " + record.faults + "]";
    return line;
}
