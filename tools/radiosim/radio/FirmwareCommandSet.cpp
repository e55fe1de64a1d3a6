/*
 * Maps firmware-mode request frames to handlers that act on the radio's FirmwareFlash. Find picks
 * a table entry by code and payload shape, and the entry's functions then describe the request and
 * carry it out, relying on the shape already tested. Flash and font handlers turn the store's true
 * or false into ACK or NAK. Ending a CPU or DSP flash also updates the version block the radio
 * reports.
 */
#include "tools/radiosim/radio/FirmwareCommandSet.h"

#include "data/files/FirmwareHeaderRecord.h"
#include "tools/radiosim/radio/CloneFrame.h"

#include <algorithm>

namespace {

using Payload = std::span<const std::uint8_t>;
using Answer = std::vector<std::uint8_t>;

// The data types that hold the versions the radio reports.
constexpr std::uint16_t kCpuVersionType = 1;
constexpr std::uint16_t kDspVersionType = 2;

std::uint16_t Be16(Payload p, std::size_t at) {
    return static_cast<std::uint16_t>((p[at] << 8) | p[at + 1]);
}

std::uint32_t Be32(Payload p, std::size_t at) {
    return static_cast<std::uint32_t>(Be16(p, at)) << 16 | Be16(p, at + 2);
}

Answer Acknowledge(bool accepted) {
    return accepted ? CloneFrame::Ack() : CloneFrame::Nak();
}

template <std::size_t N> bool Size(Payload p) {
    return p.size() == N;
}

// Address (4 bytes), count (2 bytes), then that many bytes.
bool PieceFits(Payload p) {
    // The first test has to come first, because Be16 reads bytes 4 and 5. A count of 0x0100
    // requires exactly 6 + 256 = 262 bytes.
    return p.size() >= 6 && p.size() == 6 + std::size_t{Be16(p, 4)};
}

// A piece with count 0 still has a fitting shape, so Find accepts it and the handler answers with
// NAK.
bool ValidCount(std::size_t count) {
    return count >= 1 && count <= RadioCommandSet::kMaxTransfer;
}

void NamesNothing(Payload, RequestRecord&) {}

void DescribeTarget(Payload p, RequestRecord& r) {
    r.id = p[0];
}

void DescribePiece(Payload p, RequestRecord& r) {
    r.offset = Be32(p, 0);
    r.length = Be16(p, 4);
}

// The font number names the request; the kind is always 1 for fonts.
void DescribeSetRequest(Payload p, RequestRecord& r) {
    r.id = Be16(p, 2);
}

Answer FlashStart(SimulatedRadio& radio, Payload p) {
    return Acknowledge(radio.Firmware().Start(p[0]));
}

Answer FlashPiece(SimulatedRadio& radio, Payload p) {
    return Acknowledge(ValidCount(Be16(p, 4)) && radio.Firmware().Write(Be32(p, 0), p.subspan(6)));
}

// New CPU or DSP firmware reports the version its header record carries.
void TakeVersionOf(SimulatedRadio& radio, std::uint8_t target) {
    // A boot image changes no reported version.
    if (target != FirmwareFlash::kCpu && target != FirmwareFlash::kDsp)
        return;
    const std::vector<std::uint8_t>& image = radio.Firmware().Image(target);
    const std::optional<std::size_t> header = FindFirmwareHeader(image);
    // An image without a header record keeps the version reported before; the flash still counts
    // as successful.
    if (!header)
        return;
    const auto version = image.begin() + static_cast<std::ptrdiff_t>(*header + kFirmwareHeaderVersionOffset);
    std::span<std::uint8_t> block =
        radio.DataBlock(target == FirmwareFlash::kCpu ? kCpuVersionType : kDspVersionType);
    // Needs kVersionRecordSize bytes both in the image from the version offset on and in the data
    // block.
    std::copy(version, version + static_cast<std::ptrdiff_t>(kVersionRecordSize), block.begin());
}

Answer FlashEnd(SimulatedRadio& radio, Payload) {
    // End has to run first: it moves the gathered pieces into the image that TakeVersionOf reads.
    // With no flash running it returns nothing, and the answer is NAK.
    const std::optional<std::uint8_t> target = radio.Firmware().End();
    if (target)
        TakeVersionOf(radio, *target);
    return Acknowledge(target.has_value());
}

Answer FontBlock(SimulatedRadio& radio, Payload p) {
    return Acknowledge(ValidCount(Be16(p, 4)) && radio.Firmware().StageFont(Be32(p, 0), p.subspan(6)));
}

Answer FontSet(SimulatedRadio& radio, Payload p) {
    return Acknowledge(radio.Firmware().SetFont(Be16(p, 0), Be16(p, 2)));
}

Answer SessionEnd(SimulatedRadio&, Payload) {
    return {};
}

// The handlers index the payload without checks of their own, so each shape test must cover every
// byte its entry's functions read.
constexpr RadioCommand kCommands[] = {
    {0xF0, "FlashWriteStart", Size<1>, DescribeTarget, FlashStart, false},
    {0xF1, "FlashWrite", PieceFits, DescribePiece, FlashPiece, false},
    {0xF2, "FlashWriteEnd", Size<0>, NamesNothing, FlashEnd, false},
    {0xE0, "ChannelAnnounceDataWrite", PieceFits, DescribePiece, FontBlock, false},
    {0xE1, "ChannelAnnounceDataSetRequest", Size<4>, DescribeSetRequest, FontSet, false},
    {RadioCommandSet::kEndCloneSession, "SessionEnd", Size<0>, NamesNothing, SessionEnd, true},
};

// Reads and writes of data types are the same requests as in clone mode.
constexpr std::uint8_t kDataTypeCommands[] = {0xF3, 0xF4};

} // namespace

// The frame must not be empty, since its first byte is the code. A known code with a payload of
// the wrong shape is passed over and ends as null.
const RadioCommand* FirmwareCommandSet::Find(std::span<const std::uint8_t> frame) {
    const Payload payload = RadioCommandSet::Payload(frame);
    for (const RadioCommand& command : kCommands)
        if (command.code == frame[0] && command.fits(payload))
            return &command;
    if (std::ranges::find(kDataTypeCommands, frame[0]) != std::end(kDataTypeCommands))
        return RadioCommandSet::Find(frame);
    return nullptr;
}
