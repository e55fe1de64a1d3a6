/*
 * Puts the blocks of legacy data text into a LegacyDataImage and sorts their ids into rejected and
 * loaded lists. The three readers stack: the file reader loads the text, the text reader splits it
 * into lines, and the line parser runs WalkDataBlocks with a sink that finds a block's place in
 * the image. Apart from that, one atomic pointer holds the open document's image.
 */
#include "data/files/LegacyDataFile.h"

#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/DebugOutput.h"

#include <atomic>

namespace {

std::atomic<LegacyDataImage*> g_documentLegacyImage{nullptr};

class LegacyImageSink : public DataBlockSink {
public:
    // The sink keeps references and bare pointers, so the image and both lists must outlive the
    // walk; loaded may be null.
    LegacyImageSink(LegacyDataImage* image, RejectedIdList& rejected, LoadedIdList* loaded)
        : m_image(image), m_rejected(rejected), m_loaded(loaded) {}

    std::optional<Block> OpenBlock(std::uint16_t id) override {
        m_opened = false;
        _address_t info{};
        if (GetV928TypeInfo(id, &info) == 0) {
            DebugPrintf("管理していないデータID! ID:%04X\n", id);
            m_rejected.push_back(id);
            return std::nullopt;
        }
        std::uint8_t* bytes = GetV928DataAddr(id, m_image);
        if (bytes == nullptr) {
            DebugPrintf("GetDataAddr()失敗データID! ID:%04X\n", id);
            m_rejected.push_back(id);
            return std::nullopt;
        }
        m_opened = true;
        return Block{bytes, info.size};
    }

    // A block counts as loaded only if its byte count matches and OpenBlock found it a place;
    // m_opened keeps a refused id out of the loaded list even when the counts agree.
    void CloseBlock(std::uint16_t id, std::uint32_t size, std::uint32_t given, bool atEnd) override {
        if (given == size) {
            if (m_opened && m_loaded != nullptr)
                m_loaded->push_back(id);
            return;
        }
        DebugPrintf("%sとfrom_defでサイズが違う! ID:%04X 待Size:%04X 転写Size:%04X\n",
                    atEnd ? "a928" : "v928", id, size, given);
        m_rejected.push_back(id);
    }

private:
    LegacyDataImage* m_image;
    RejectedIdList& m_rejected;
    LoadedIdList* m_loaded;
    bool m_opened = false;
};

} // namespace

// Both lists are emptied before the walk, so they describe this run alone; the private list gives
// the sink somewhere to push when the caller passes none.
int ParseLegacyDataBlocks(RejectedIdList* rejected, const std::vector<std::string>& lines,
                          LegacyDataImage* image, LoadedIdList* loaded) {
    RejectedIdList privateList;
    RejectedIdList& list = rejected != nullptr ? *rejected : privateList;
    list.clear();
    if (loaded != nullptr)
        loaded->clear();
    LegacyImageSink sink(image, list, loaded);
    WalkDataBlocks(lines, sink);
    return 1;
}

int ReadLegacyDataLines(std::string_view text, LegacyDataImage* image, RejectedIdList* rejected,
                        LoadedIdList* loaded) {
    return ParseLegacyDataBlocks(rejected, SplitTextLines(text), image, loaded);
}

int ReadLegacyDataFile(const std::string& path, LegacyDataImage* image, RejectedIdList* rejected,
                       LoadedIdList* loaded) {
    std::string text;
    if (!ReadFileText(path, kLegacyDataFileMaxBytes, text))
        return 0;
    return ReadLegacyDataLines(text, image, rejected, loaded);
}

LegacyDataImage* GetDocumentLegacyImage() {
    return g_documentLegacyImage.load();
}

// Stores the bare pointer without taking ownership.
void SetDocumentLegacyImage(LegacyDataImage* image) {
    g_documentLegacyImage.store(image);
}
