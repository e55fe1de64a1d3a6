#include "data/files/DataBlockParser.h"

#include "data/types/DataTypeRegistry.h"
#include "data/types/DataTypeSelection.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/MessageBoxService.h"
#include "share/language/Translation.h"

namespace {

constexpr std::uint16_t kFirmwareArmId = 1;
constexpr std::uint16_t kProductInfoId = 3;

class RadioImageSink : public DataBlockSink {
public:
    RadioImageSink(RadioDataImage* image, RejectedIdList& rejected, bool check)
        : m_image(image), m_rejected(rejected), m_check(check) {}

    std::optional<Block> OpenBlock(std::uint16_t id) override {
        _address_t info{};
        if (GetDataTypeInfo(id, &info, 1) == 0) {
            DebugPrintf("管理していないデータID! ID:%04X\n", id);
            m_rejected.push_back(id);
            return std::nullopt;
        }
        if (info.enabled == 0)
            return std::nullopt;
        if (m_check)
            SetDataTypeSelected(id, 1);
        std::uint8_t* bytes = GetDataAddr(id, m_image);
        if (bytes == nullptr) {
            DebugPrintf("GetDataAddr()失敗データID! ID:%04X\n", id);
            m_rejected.push_back(id);
            return std::nullopt;
        }
        ++m_blocksTaken;
        return Block{bytes, info.size};
    }

    void CloseBlock(std::uint16_t id, std::uint32_t size, std::uint32_t given, bool) override {
        if (given == size)
            return;
        DebugPrintf("a928とfrom_defでサイズが違う! ID:%04X 待Size:%04X 転写Size:%04X\n", id, size, given);
        m_rejected.push_back(id);
    }

    int BlocksTaken() const { return m_blocksTaken; }

private:
    RadioDataImage* m_image;
    RejectedIdList& m_rejected;
    bool m_check;
    int m_blocksTaken = 0;
};

// The block of an enabled type that the last parse selected, else null.
const std::uint8_t* SelectedBlock(std::uint16_t id, const RadioDataImage* image) {
    _address_t info{};
    if (GetDataTypeInfo(id, &info, 0) == 0 || info.selected == 0)
        return nullptr;
    return GetDataAddr(id, image);
}

void ShowProductTypeError() {
    std::string text = LoadTranslatedString(kProductTypeErrorString);
    if (text.empty())
        text = "Product Type Error !";
    HSMessageBox(text, "", MB_OK | MB_ICONERROR);
}

} // namespace

bool PassesProductCheck(const RadioDataImage* image) {
    if (const std::uint8_t* arm = SelectedBlock(kFirmwareArmId, image); arm != nullptr && arm[4] != ':')
        return false;
    if (const std::uint8_t* product = SelectedBlock(kProductInfoId, image)) {
        const auto model = static_cast<std::uint16_t>(product[2] | (product[3] << 8));
        if (product[0] == 2 || product[0] == 3 || model != ProductModelCode)
            return false;
    }
    return true;
}

int ParseDataBlocks(RejectedIdList* rejected, const std::vector<std::string>& lines, RadioDataImage* image,
                    int check) {
    return ParseDataBlocks(
        rejected,
        [&lines](DataBlockWalk& walk) {
            for (const std::string& line : lines)
                walk.Line(line);
        },
        image, check);
}

int ParseDataBlocks(RejectedIdList* rejected, const DataBlockFeed& feed, RadioDataImage* image, int check) {
    RejectedIdList privateList;
    RejectedIdList& list = rejected != nullptr ? *rejected : privateList;
    list.clear();
    const DataTypeSelection before;
    ResetRadioImage(image);
    if (check != 0)
        ClearDataTypeSelection();

    RadioImageSink sink(image, list, check != 0);
    DataBlockWalk walk(sink);
    feed(walk);
    walk.End();
    if (check == 0)
        return 1;
    if (!PassesProductCheck(image)) {
        before.Restore();
        ShowProductTypeError();
        return 0;
    }
    // A file without a single block (plain text given to the scrambled
    // reader, an empty or foreign file) is not a radio's data: taking it
    // would let the next save overwrite the file with nothing.
    if (sink.BlocksTaken() == 0) {
        before.Restore();
        return 0;
    }
    return 1;
}
