/*
 * Turns the lines of a fixed-data file into a CADJFileInfo. The two file readers differ only in
 * the form they pass to ReadFixedDataImage, which feeds the lines through a DataBlockWalk. The
 * walk is given ParseBlockHeader to recognise headers and a WriterImageSink to supply each block's
 * memory and judge its length. Results gather in locals and reach the caller's objects last.
 */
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
        // A listed id can still have nowhere to go: a disabled record or a null address in the
        // image is refused just like an unknown id.
        if (record->enabled == 0 || block == nullptr) {
            DebugPrintf("GetDataAddr()失敗データID! ID:%04X\n", id);
            m_failed.push_back(id);
            return std::nullopt;
        }
        return Block{block, record->size};
    }

    void CloseBlock(std::uint16_t id, std::uint32_t size, std::uint32_t given, bool) override {
        // Only an exact length counts as stored. A block of 16 bytes given 12 goes to the failed
        // list, and what was already written is not undone.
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

} // namespace

bool ReadFixedDataImage(CADJFileInfo& image, const FixedDataBlockLines& lines, FixedDataForm form,
                        RejectedIdList* failed, StoredIdList* stored) {
    // The sink fills these instead of the caller's objects, because a failure may show only after
    // some blocks have been written.
    CADJFileInfo read;
    RejectedIdList readFailed;
    StoredIdList readStored;
    return ::ReadFixedDataBlocks(
        lines, form,
        [&](const DataBlockFeed& feed) {
            WriterImageSink sink(read, readFailed, &readStored);
            DataBlockWalk walk(sink, ParseBlockHeader);
            feed(walk);
            walk.End();
        },
        [&] {
            image = read; // a copy into the image's own storage, which stays where it is
            if (failed != nullptr)
                *failed = std::move(readFailed);
            if (stored != nullptr)
                *stored = std::move(readStored);
        });
}

bool ReadPlainFixedDataFile(CADJFileInfo& image, const std::string& path, RejectedIdList* failed,
                            StoredIdList* stored) {
    return ReadFixedDataImage(image, FixedDataFileBlockLines(path), FixedDataForm::Plain, failed, stored);
}

bool ReadScrambledFixedDataFile(CADJFileInfo& image, const std::string& path, RejectedIdList* failed,
                                StoredIdList* stored) {
    return ReadFixedDataImage(image, FixedDataFileBlockLines(path), FixedDataForm::Scrambled, failed, stored);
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
        // Past 0xFFFF the value stops growing, so a long run of digits cannot wrap round to a
        // valid id: after 10000 further digits change nothing.
        value = value > 0xFFFF ? value : value * 16 + static_cast<std::uint32_t>(digit);
    }
    // An empty field, or one starting with another character, also ends here with no digit added.
    if (value == 0)
        return false;
    id = static_cast<std::uint16_t>(value > 0xFFFF ? 0xFFFF : value);
    return true;
}

} // namespace zu7
