#pragma once
// The simulator's record of every request, in arrival order, for tests to
// assert order and content and for the program's one-line summaries. Safe to
// read from any thread while the simulator appends.
#include "tools/radiosim/link/RequestRecord.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class RequestLog {
public:
    void Add(const RequestRecord& record);
    std::vector<RequestRecord> Records() const;
    void Clear();

    // "   12.345 ms  F3 DataSpecialRead id=3 offset=0 length=64 -> data"
    static std::string FormatLine(const RequestRecord& record);
    // The request alone: "VarnokeChange reg=0x0209 value=0xA555",
    // "DataRamWrite id=82 offset=0 length=1632".
    static std::string Describe(const RequestRecord& record);
    static const char* AnswerName(AnswerKind answer);

private:
    mutable std::mutex m_mutex;
    std::vector<RequestRecord> m_records;
};
