#include "writer/files/WriterFixedData.h"

#include "data/files/FixedDataFile.h"
#include "data/files/LineScrambler.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/TextUtil.h"
#include "writer/files/WriterDataTypes.h"

#include <functional>

namespace zu7 {

namespace {

class WriterImageSink : public DataBlockSink {
public:
    WriterImageSink(CADJFileInfo& image, RejectedIdList& failed, StoredIdList* stored)
        : m_image(image), m_failed(failed), m_stored(stored) {}

    std::optional<Block> OpenBlock(std::uint16_t id) override {
        const _address_t* record = FindDataType(id);
        if (record == nullptr) {
            DebugPrintf("管理していないデータID! ID:%04X\n", id);
            m_failed.push_back(id);
            return std::nullopt;
        }
        std::uint8_t* block = m_image.GetDataAddr(id);
        if (record->enabled == 0 || block == nullptr) {
            DebugPrintf("GetDataAddr()失敗データID! ID:%04X\n", id);
            m_failed.push_back(id);
            return std::nullopt;
        }
        return Block{block, record->size};
    }

    void CloseBlock(std::uint16_t id, std::uint32_t size, std::uint32_t given, bool) override {
        if (given == size) {
            if (m_stored != nullptr)
                m_stored->push_back(id);
            return;
        }
        DebugPrintf("a928とfrom_defでサイズが違う! ID:%04X 待Size:%04X 転写Size:%04X\n", id, size, given);
        m_failed.push_back(id);
    }

private:
    CADJFileInfo& m_image;
    RejectedIdList& m_failed;
    StoredIdList* m_stored;
};

using BlockLineFeed = std::function<void(std::string_view line, DataBlockWalk& walk)>;

// The blocks go into an image of their own while the file is read: the
// caller's image and lists stay as they were unless the whole file was read.
bool ReadFixedData(CADJFileInfo& image, const std::string& path, RejectedIdList* failed, StoredIdList* stored,
                   const BlockLineFeed& feed) {
    CADJFileInfo read;
    RejectedIdList readFailed;
    StoredIdList readStored;
    WriterImageSink sink(read, readFailed, &readStored);
    DataBlockWalk walk(sink, ParseBlockHeader);
    if (!ReadFixedDataLines(path, [&](std::string_view line) { feed(line, walk); }))
        return false;
    walk.End();
    image = read; // a copy into the image's own storage, which stays where it is
    if (failed != nullptr)
        *failed = std::move(readFailed);
    if (stored != nullptr)
        *stored = std::move(readStored);
    return true;
}

} // namespace

bool ReadPlainFixedDataFile(CADJFileInfo& image, const std::string& path, RejectedIdList* failed,
                            StoredIdList* stored) {
    return ReadFixedData(image, path, failed, stored,
                         [](std::string_view line, DataBlockWalk& walk) { walk.Line(line); });
}

bool ReadScrambledFixedDataFile(CADJFileInfo& image, const std::string& path, RejectedIdList* failed,
                                StoredIdList* stored) {
    // A line whose position field points past its bytes reads as an empty
    // text; for the writer that line is damaged like any other.
    std::string plain;
    return ReadFixedData(image, path, failed, stored, [&plain](std::string_view line, DataBlockWalk& walk) {
        if (UnscrambleLine(line, plain) && !plain.empty())
            walk.Line(plain);
    });
}

int ParseDataBlocks(CADJFileInfo& image, const std::vector<std::string>& lines, RejectedIdList& failed,
                    StoredIdList* stored) {
    image.Clear();
    failed.clear();
    if (stored != nullptr)
        stored->clear();
    WriterImageSink sink(image, failed, stored);
    WalkDataBlocks(lines, sink, ParseBlockHeader);
    return 1;
}

bool ParseBlockHeader(std::string_view line, std::uint16_t& id) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view field = line.substr(colon + 1);
    field = field.substr(0, field.find(':'));
    std::uint32_t value = 0;
    for (char c : field) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        value = value > 0xFFFF ? value : value * 16 + static_cast<std::uint32_t>(digit);
    }
    if (value == 0)
        return false;
    id = static_cast<std::uint16_t>(value > 0xFFFF ? 0xFFFF : value);
    return true;
}

} // namespace zu7
