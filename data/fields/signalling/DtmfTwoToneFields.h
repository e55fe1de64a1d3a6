#pragma once
// The DTMF speed-dial, ANI and page settings and the 2-tone common, system
// and decode fields.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/signalling/DtmfTwoTone.inc"

// Decode Code column k + 1 (k 0-15) of 2-tone system n: bit k of the record's
// 16-bit decode-code mask, set when flag is non-zero, else cleared; no other
// bit changes. Returns 1.
int SetTwoToneSysDecodeCode(RadioDataImage* image, int n, int k, std::uint32_t flag);
