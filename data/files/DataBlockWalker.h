#pragma once
// The data-block text format that every data file carries: comment lines
// ("//"), header lines (a key, ":" and the data-type id in hexadecimal) and
// data lines (bytes as hexadecimal items separated by ","). The walker reads
// the lines in order and hands each block's bytes to a sink, which decides
// where a block goes and what a short or long block means.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Ids whose blocks were not taken whole: unknown ids, ids without a block,
// blocks of the wrong length, and what a data file's seal shows missing or
// changed (DataBlockParser). An id may appear more than once; a block that
// is missing without a trace of its id is listed as kUnnamedBlockId.
using RejectedIdList = std::vector<std::uint32_t>;
constexpr std::uint32_t kUnnamedBlockId = 0xFFFFFFFF;

// What happened to a block that was not taken whole, so that the user can be
// told which settings a damaged file would leave at their defaults.
enum class BlockFault {
    Missing,    // not read at all: its header is lost or the file ends before it
    Short,      // read, but fewer bytes than the block holds
    Long,       // read, with bytes beyond the block's end left out
    SumDiffers, // read whole, but its bytes do not match the sum the file gives
    Unknown,    // an id this program does not know: left out
};
struct BlockFaultNote {
    std::uint32_t id;
    BlockFault fault;
    bool operator==(const BlockFaultNote&) const = default;
};
// The rejected ids with what happened to each, in the order they were noted.
using BlockFaultList = std::vector<BlockFaultNote>;

class DataBlockSink {
public:
    struct Block {
        std::uint8_t* bytes = nullptr;
        std::uint32_t size = 0;
    };

    virtual ~DataBlockSink() = default;
    // Where the block of a header goes; nothing makes its data lines skipped.
    virtual std::optional<Block> OpenBlock(std::uint16_t id) = 0;
    // A block ends with the count of bytes its lines gave (stored or not),
    // at the next header, at a comment that ends it or, with atEnd, at the
    // end of the lines.
    virtual void CloseBlock(std::uint16_t id, std::uint32_t size, std::uint32_t given, bool atEnd) = 0;
    // A comment line, inside a block or not; firstLine when it is the first
    // line of the text. True when it ends the block it stands in (what
    // follows up to the next header is then in no block).
    virtual bool Comment(std::string_view /*line*/, bool /*inBlock*/, bool /*firstLine*/) { return false; }
    // Bytes of data lines that stand in no block: before the first header or
    // after a comment that ended a block (a header that opened nothing skips
    // its lines on purpose). before: the id of the last header (-1 for none);
    // after: the id of the next header (256 at the end of the lines).
    virtual void StrayData(int /*before*/, int /*after*/, std::uint32_t /*count*/) {}
};

// Whether the line is a header, and its id: split at ":", the second part
// must read as a hexadecimal number followed by the end of the part or ",".
// The key before the ":" is not read.
bool ParseDataBlockHeader(std::string_view line, std::uint16_t& id);

// Bytes of a data line: every part between "," that reads whole as a
// hexadecimal number (leading blanks, a sign and "0x" allowed) gives its low
// eight bits; other parts give nothing.
template <typename Visit> void ForEachDataItem(std::string_view line, Visit visit);

// A comment line starts with "//"; readers skip it wherever it stands.
bool IsCommentLine(std::string_view line);

// Reads whether a line is a header, and its id.
using DataBlockHeaderParser = bool (*)(std::string_view line, std::uint16_t& id);

// The walk over the lines of one text, handed one line at a time.
class DataBlockWalk {
public:
    explicit DataBlockWalk(DataBlockSink& sink, DataBlockHeaderParser parse = ParseDataBlockHeader);

    void Line(std::string_view line);
    // A data line given as its bytes, as a reader that unscrambles them has
    // them: the same as the line of their "0x%02X," items, without the text.
    void DataLine(const std::uint8_t* bytes, std::size_t count);
    // A line the reader could not read: it gives nothing, but it was a line.
    void UnreadLine();
    // The end of the lines: closes the block in progress.
    void End();

private:
    // Outside: after the start or a comment that ended a block, where data
    // is stray; Skipping: after a header that opened nothing, whose lines
    // are passed over on purpose.
    enum class Place { Outside, InBlock, Skipping };

    void Close(bool atEnd);
    void EndStray(int nextHeader);
    void Store(std::uint8_t byte);

    DataBlockSink& m_sink;
    DataBlockHeaderParser m_parse;
    Place m_place = Place::Outside;
    std::uint16_t m_id = 0;
    DataBlockSink::Block m_block;
    std::uint32_t m_given = 0;
    int m_lastHeader = -1;
    std::uint32_t m_stray = 0;
    bool m_started = false; // a line was handed
};

void WalkDataBlocks(const std::vector<std::string>& lines, DataBlockSink& sink);
// The same with another program's rule for header lines.
void WalkDataBlocks(const std::vector<std::string>& lines, DataBlockSink& sink, DataBlockHeaderParser parse);

// The number at the start of text as a 32-bit strtol reads it in base 16;
// count is how many characters it took (0 when no digit was read).
long ParseHexNumber(std::string_view text, std::size_t& count);

template <typename Visit> void ForEachDataItem(std::string_view line, Visit visit) {
    while (!line.empty()) {
        std::size_t comma = line.find(',');
        std::string_view part = line.substr(0, comma);
        std::size_t count = 0;
        long value = ParseHexNumber(part, count);
        if (count != 0 && count == part.size())
            visit(static_cast<std::uint8_t>(value & 0xFF));
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
}
