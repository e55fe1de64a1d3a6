/*
 * Recognises the requests of clone mode and carries them out on the simulated radio. Find picks a
 * row of kCommands by command byte and payload; the row's describe then fills the request record
 * and its execute builds the answer. These functions index the payload without checking its size,
 * so they may run only on a payload that the same row's fits has accepted. Numbers in the payload
 * are big-endian, except the flash block number and the channel record's frequencies, which are
 * little-endian. Lengths, offsets and selectors that a handler finds out of range are answered
 * with a Nak.
 */
#include "tools/radiosim/radio/RadioCommandSet.h"

#include "tools/radiosim/radio/CloneFrame.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

using Payload = std::span<const std::uint8_t>;
using Answer = std::vector<std::uint8_t>;

// High byte first: 01 02 reads as 0x0102, 258. Both bytes must lie inside the payload.
std::uint16_t Be16(Payload p, std::size_t at) {
    return static_cast<std::uint16_t>((p[at] << 8) | p[at + 1]);
}

// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t Le32(Payload p, std::size_t at) {
    return static_cast<std::uint32_t>(p[at]) | (static_cast<std::uint32_t>(p[at + 1]) << 8) |
           (static_cast<std::uint32_t>(p[at + 2]) << 16) | (static_cast<std::uint32_t>(p[at + 3]) << 24);
}

// A 16-bit length field can ask for up to 65535 bytes; 1 to 2048 are accepted, both ends included.
bool ValidLength(std::size_t length) {
    return length >= 1 && length <= RadioCommandSet::kMaxTransfer;
}

Answer Ack() {
    return CloneFrame::Ack();
}

Answer Nak() {
    return CloneFrame::Nak();
}

Answer DataAnswer(std::uint8_t code, std::span<const std::uint8_t> data) {
    return CloneFrame::Build(code, data);
}

// High byte first, the same order in which Be16 reads requests.
Answer Value16(std::uint8_t code, std::uint16_t value) {
    const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(value >> 8),
                                            static_cast<std::uint8_t>(value)};
    return DataAnswer(code, bytes);
}

// The size is a template argument so that each size gives a plain function that fits a table row.
template <std::size_t N> bool Size(Payload p) {
    return p.size() == N;
}

// Variable-length requests: a 16-bit length at `at`, the data after it.
template <std::size_t At> bool DataFollows(Payload p) {
    // The first test guards Be16, which reads the two length bytes. The size must then match
    // exactly: with At 4 and a length of 3, only a 9-byte payload passes, so missing and surplus
    // bytes are both refused.
    return p.size() >= At + 2 && p.size() == At + 2 + Be16(p, At);
}

void NamesNothing(Payload, RequestRecord&) {}

// Data-type id, offset, length.
void DescribeDataType(Payload p, RequestRecord& r) {
    r.id = Be16(p, 0);
    r.offset = Be16(p, 2);
    r.length = Be16(p, 4);
}

void DescribeFlash(Payload p, RequestRecord& r) {
    // The top bit is dropped so the id stays non-negative as an int. This affects the record
    // alone; FlashRead and FlashWrite use the full 32 bits.
    r.id = static_cast<int>(Le32(p, 0) & 0x7FFFFFFF);
    r.length = Be16(p, 4);
}

// A chunk carries no announcement number, so the id is left alone; the number comes with the later
// set request.
void DescribeAnnouncementChunk(Payload p, RequestRecord& r) {
    r.offset = Be16(p, 0);
    r.length = Be16(p, 2);
}

void DescribeAnnouncementNumber(Payload p, RequestRecord& r) {
    r.id = p[0];
}

void DescribeAnnouncementRead(Payload p, RequestRecord& r) {
    r.id = p[0];
    r.offset = Be16(p, 1);
    r.length = Be16(p, 3);
}

// The alignment commands name their arguments in words.
std::string Hex16(std::uint16_t value) {
    // "0x", four digits and the terminator take 7 of the 8 characters.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

void DescribeRamWrite(Payload p, RequestRecord& r) {
    r.id = Be16(p, 0);
    r.length = Be16(p, 2);
}

void DescribeChannelChange(Payload p, RequestRecord& r) {
    r.arguments = "group=" + std::to_string(p[0]) + " channel=" + std::to_string(Be16(p, 1));
}

void DescribeSamplingType(Payload p, RequestRecord& r) {
    r.arguments = "type=" + std::to_string(p[0]);
}

void DescribeTxByte(Payload p, RequestRecord& r) {
    r.arguments = "value=" + std::to_string(p[0]);
}

void DescribeModulation(Payload p, RequestRecord& r) {
    r.arguments = "kind=" + std::to_string(p[0]) + " pattern=" + std::to_string(p[1]) +
                  " value=" + std::to_string(Be16(p, 2));
}

void DescribeRxSave(Payload p, RequestRecord& r) {
    r.arguments = "flag=" + std::to_string(p[0]);
}

// The record's frequencies, where the radio tunes to.
void DescribeChannelRecord(Payload p, RequestRecord& r) {
    // The two frequencies are little-endian at bytes 12-15 and 16-19 of the record.
    r.arguments = "rx=" + std::to_string(Le32(p, 12)) + " tx=" + std::to_string(Le32(p, 16));
}

void DescribeRegister(Payload p, RequestRecord& r) {
    r.arguments = "reg=" + Hex16(Be16(p, 0));
}

void DescribeRegisterValue(Payload p, RequestRecord& r) {
    r.arguments = "reg=" + Hex16(Be16(p, 0)) + " value=" + Hex16(Be16(p, 2));
}

void DescribeItem(Payload p, RequestRecord& r) {
    r.arguments = "item=" + std::to_string(p[0]);
}

void DescribeItemValue(Payload p, RequestRecord& r) {
    r.arguments = "item=" + std::to_string(p[0]) + " value=" + Hex16(Be16(p, 1));
}

void DescribeSwitchValue(Payload p, RequestRecord& r) {
    r.arguments = "item=" + std::to_string(p[0]) + " value=" + std::to_string(p[1]);
}

Answer DataSpecialRead(SimulatedRadio& radio, Payload p) {
    const std::size_t offset = Be16(p, 2), length = Be16(p, 4);
    std::span<const std::uint8_t> block = radio.DataBlock(Be16(p, 0));
    // An unknown id gives an empty block, which this test refuses because the length is at least
    // 1. The sum is taken in size_t, so two 16-bit values cannot wrap. In a 30-byte block, offset
    // 24 with length 4 passes, while length 8 would reach 32 and gets a Nak.
    if (!ValidLength(length) || offset + length > block.size())
        return Nak();
    return DataAnswer(0xF3, block.subspan(offset, length));
}

Answer DataSpecialWrite(SimulatedRadio& radio, Payload p) {
    const std::size_t offset = Be16(p, 2), length = Be16(p, 4);
    std::span<std::uint8_t> block = radio.DataBlock(Be16(p, 0));
    if (!ValidLength(length) || offset + length > block.size())
        return Nak();
    // DataFollows<4> has already matched the bytes after the six-byte head to the length field, so
    // the copy writes exactly the range tested above.
    std::copy(p.begin() + 6, p.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
    return Ack();
}

Answer DataToBackup(SimulatedRadio& radio, Payload) {
    radio.SaveToBackup();
    return Ack();
}

Answer DataFromBackup(SimulatedRadio& radio, Payload) {
    radio.RestoreFromBackup();
    return Ack();
}

Answer FlashRead(SimulatedRadio& radio, Payload p) {
    const std::size_t length = Be16(p, 4);
    // The span is formed before the length is checked, but its bytes are not read until both tests
    // pass. An empty span means the range runs past the flash area.
    std::span<const std::uint8_t> bytes = radio.FlashBytes(Le32(p, 0), length);
    if (!ValidLength(length) || bytes.empty())
        return Nak();
    return DataAnswer(0xF6, bytes);
}

Answer FlashWrite(SimulatedRadio& radio, Payload p) {
    const std::size_t length = Be16(p, 4);
    std::span<std::uint8_t> bytes = radio.FlashBytes(Le32(p, 0), length);
    if (!ValidLength(length) || bytes.empty())
        return Nak();
    // The data starts after the 4-byte block number and the 2-byte length, and goes straight into
    // the radio's memory.
    std::copy(p.begin() + 6, p.end(), bytes.begin());
    return Ack();
}

Answer AnnouncementWrite(SimulatedRadio& radio, Payload p) {
    if (!ValidLength(Be16(p, 2)))
        return Nak();
    // The chunk is only staged here, at its offset; AnnouncementSet later commits what was staged
    // under a number.
    return radio.Announcements().Stage(Be16(p, 0), p.subspan(4)) ? Ack() : Nak();
}

Answer AnnouncementSet(SimulatedRadio& radio, Payload p) {
    return radio.Announcements().Commit(p[0]) ? Ack() : Nak();
}

Answer AnnouncementSize(SimulatedRadio& radio, Payload p) {
    const std::vector<std::uint8_t>* announcement = radio.Announcements().Find(p[0]);
    if (announcement == nullptr)
        return Nak();
    // The size goes out as 16 bits, the width in which AnnouncementRead takes its offset.
    return Value16(0xFB, static_cast<std::uint16_t>(announcement->size()));
}

Answer AnnouncementRead(SimulatedRadio& radio, Payload p) {
    const std::vector<std::uint8_t>* announcement = radio.Announcements().Find(p[0]);
    const std::size_t offset = Be16(p, 1), length = Be16(p, 3);
    // The null test must come first, since the last test dereferences the pointer.
    if (announcement == nullptr || !ValidLength(length) || offset + length > announcement->size())
        return Nak();
    return DataAnswer(0xFC, std::span(*announcement).subspan(offset, length));
}

Answer ChannelChange(SimulatedRadio& radio, Payload p) {
    const std::uint16_t channel = Be16(p, 1);
    // Both values are checked before either is stored, so a refused request changes neither group
    // nor channel. Groups run from 0 to 31 and channels from 0 to 1023.
    if (p[0] > 31 || channel > 1023)
        return Nak();
    radio.Alignment().group = p[0];
    radio.Alignment().channel = channel;
    return Ack();
}

Answer AdSampling(SimulatedRadio& radio, Payload p) {
    // The type indexes samples directly, so it has to be below the number of sampling types.
    if (p[0] >= AlignmentState::kSamplingTypes)
        return Nak();
    return Value16(0x31, radio.Alignment().samples[p[0]]);
}

Answer TxRequest(SimulatedRadio& radio, Payload p) {
    radio.Alignment().transmitting = true;
    radio.Alignment().txByte = p[0];
    return Ack();
}

Answer RxRequest(SimulatedRadio& radio, Payload) {
    // Only the transmit flag falls; txByte keeps the value of the last TxRequest.
    radio.Alignment().transmitting = false;
    return Ack();
}

Answer ModulationStart(SimulatedRadio& radio, Payload p) {
    // The first two bytes are kept as sent, while the value after them is decoded from big-endian.
    radio.Alignment().modulationBytes = {p[0], p[1]};
    radio.Alignment().modulationValue = Be16(p, 2);
    return Ack();
}

Answer RxSaveEnable(SimulatedRadio& radio, Payload p) {
    // Only 0 and 1 are accepted; other values get a Nak and leave the setting alone.
    if (p[0] > 1)
        return Nak();
    radio.Alignment().rxSave = p[0] == 1;
    return Ack();
}

Answer WriteChannel(SimulatedRadio& radio, Payload p) {
    // The row's Size check makes the payload exactly one record long, so the copy replaces the
    // whole record. ReadChannel sends the same bytes back.
    std::copy(p.begin(), p.end(), radio.Alignment().channelRecord.begin());
    return Ack();
}

// The radio keeps the block in its working memory under the data-type id;
// AdjDataSetRequest puts the blocks to use.
Answer DataRamWrite(SimulatedRadio& radio, Payload p) {
    if (!ValidLength(Be16(p, 2)))
        return Nak();
    // Assigning replaces an earlier block under this id completely, so a shorter one leaves no old
    // tail behind.
    radio.Alignment().ramBlocks[Be16(p, 0)].assign(p.begin() + 4, p.end());
    return Ack();
}

Answer AdjDataSet(SimulatedRadio& radio, Payload) {
    // Only the number of requests is counted; the blocks in ramBlocks are not moved into the data
    // blocks.
    ++radio.Alignment().adjDataSets;
    return Ack();
}

Answer ReadChannel(SimulatedRadio& radio, Payload) {
    return DataAnswer(0x63, radio.Alignment().channelRecord);
}

Answer VarnokeChange(SimulatedRadio& radio, Payload p) {
    // The value is stored under the 16-bit register number, where VarnokeGet looks it up.
    radio.Alignment().varnoke[Be16(p, 0)] = Be16(p, 2);
    return Ack();
}

Answer VarnokeGet(SimulatedRadio& radio, Payload p) {
    return Value16(0x4B, radio.Alignment().varnoke[Be16(p, 0)]);
}

Answer CpCapChange(SimulatedRadio& radio, Payload p) {
    // Kept apart from the varnoke values, so the same register number can hold a different value
    // in each.
    radio.Alignment().cpCap[Be16(p, 0)] = Be16(p, 2);
    return Ack();
}

Answer CpCapGet(SimulatedRadio& radio, Payload p) {
    return Value16(0x4D, radio.Alignment().cpCap[Be16(p, 0)]);
}

Answer DspVolumeChange(SimulatedRadio& radio, Payload p) {
    // The item is a single byte here, so the value starts at byte 1 instead of byte 2.
    radio.Alignment().dspVolume[p[0]] = Be16(p, 1);
    return Ack();
}

Answer DspVolumeGet(SimulatedRadio& radio, Payload p) {
    return Value16(0x4F, radio.Alignment().dspVolume[p[0]]);
}

Answer ChangeDspSw(SimulatedRadio& radio, Payload p) {
    radio.Alignment().dspSwitch[p[0]] = p[1];
    return Ack();
}

Answer ReadDspSw(SimulatedRadio& radio, Payload p) {
    // Wrapped in an array because DataAnswer takes a span; unlike the volume, the switch value is
    // one byte.
    const std::array<std::uint8_t, 1> value{radio.Alignment().dspSwitch[p[0]]};
    return DataAnswer(0xC4, value);
}

Answer EndCloneSession(SimulatedRadio&, Payload) {
    // An empty vector means no frame goes back. The row's last field, not this function, marks the
    // end of clone mode.
    return {};
}

// The announcement write must be tried before the flash write: its length
// sits at payload bytes 2-3, where a flash write has the high half of its
// block number (0 for every block the radio has), so a flash write never
// passes for an announcement write.
constexpr RadioCommand kCommands[] = {
    {0xF3, "DataSpecialRead", Size<6>, DescribeDataType, DataSpecialRead, false},
    {0xF4, "DataSpecialWrite", DataFollows<4>, DescribeDataType, DataSpecialWrite, false},
    {0xF5, "DataToBackup", Size<0>, NamesNothing, DataToBackup, false},
    {0xF6, "DataFromBackup", Size<0>, NamesNothing, DataFromBackup, false},
    {0xF6, "ExtendFlashSpecialRead", Size<6>, DescribeFlash, FlashRead, false},
    {0xF7, "ChannelAnnounceDataWrite", DataFollows<2>, DescribeAnnouncementChunk, AnnouncementWrite, false},
    {0xF7, "ExtendFlashSpecialWrite", DataFollows<4>, DescribeFlash, FlashWrite, false},
    {0xF8, "ChannelAnnounceDataSetRequest", Size<1>, DescribeAnnouncementNumber, AnnouncementSet, false},
    {0xFB, "ChannelAnnounceDataSizeRead", Size<1>, DescribeAnnouncementNumber, AnnouncementSize, false},
    {0xFC, "ChannelAnnounceDataRead", Size<5>, DescribeAnnouncementRead, AnnouncementRead, false},
    {0x30, "ChannelChangeRequest", Size<3>, DescribeChannelChange, ChannelChange, false},
    {0x31, "ADSamplingRequest", Size<1>, DescribeSamplingType, AdSampling, false},
    {0x34, "TxRequest", Size<1>, DescribeTxByte, TxRequest, false},
    {0x35, "RxRequest", Size<0>, NamesNothing, RxRequest, false},
    {0x36, "ModulationStartRequest", Size<4>, DescribeModulation, ModulationStart, false},
    {0x36, "RxSaveEnable", Size<1>, DescribeRxSave, RxSaveEnable, false},
    {0x60, "WriteChannel", Size<AlignmentState::kChannelRecordSize>, DescribeChannelRecord, WriteChannel,
     false},
    {0x61, "DataRamWrite", DataFollows<2>, DescribeRamWrite, DataRamWrite, false},
    {0x62, "AdjDataSetRequest", Size<0>, NamesNothing, AdjDataSet, false},
    {0x63, "ReadChannel", Size<0>, NamesNothing, ReadChannel, false},
    {0x4A, "VarnokeChange", Size<4>, DescribeRegisterValue, VarnokeChange, false},
    {0x4B, "VarnokeGet", Size<2>, DescribeRegister, VarnokeGet, false},
    {0x4C, "CpCapChange", Size<4>, DescribeRegisterValue, CpCapChange, false},
    {0x4D, "CpCapGet", Size<2>, DescribeRegister, CpCapGet, false},
    {0x4E, "DspVolumeChange", Size<3>, DescribeItemValue, DspVolumeChange, false},
    {0x4F, "DspVolumeGet", Size<1>, DescribeItem, DspVolumeGet, false},
    {0xC3, "ChangeDspSw", Size<2>, DescribeSwitchValue, ChangeDspSw, false},
    {0xC4, "ReadDspSw", Size<1>, DescribeItem, ReadDspSw, false},
    {RadioCommandSet::kEndCloneSession, "EndCloneSession", Size<0>, NamesNothing, EndCloneSession, true},
};

} // namespace

// The frame must hold at least the header and the sum, otherwise the unsigned subtraction wraps to
// a huge length.
std::span<const std::uint8_t> RadioCommandSet::Payload(std::span<const std::uint8_t> frame) {
    return frame.subspan(CloneFrame::kHeaderSize,
                         frame.size() - CloneFrame::kHeaderSize - CloneFrame::kSumSize);
}

const RadioCommand* RadioCommandSet::Find(std::span<const std::uint8_t> frame) {
    std::span<const std::uint8_t> payload = Payload(frame);
    // The first matching row wins, so row order matters where a code is shared. A flash write of 4
    // bytes to block 3 has the payload 03 00 00 00 00 04 plus data, 10 bytes: the announcement row
    // reads length 0 and wants 4 bytes, so the search goes on to the flash row, which reads length
    // 4 and fits. For 0x36 the sizes 4 and 1 decide in either order.
    for (const RadioCommand& command : kCommands)
        if (command.code == frame[0] && command.fits(payload))
            return &command;
    return nullptr;
}

// The span views the constant table, so it and the pointers from Find stay valid for the whole
// run.
std::span<const RadioCommand> RadioCommandSet::All() {
    return kCommands;
}
