#include "data/files/DataBlockParser.h"

#include "data/files/DataFileSeal.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/MessageBoxService.h"
#include "share/language/Translation.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kFirmwareArmId = 1;
constexpr std::uint16_t kProductInfoId = 3;

// The parse notes the types whose blocks the text gave; a data file's become
// the image's flags.
class RadioImageSink : public DataBlockSink {
public:
    RadioImageSink(RadioDataImage* image, BlockFaultList& faults, StoredBlockList* stored, bool check)
        : m_image(image), m_faults(faults), m_stored(stored), m_check(check) {
        if (m_stored != nullptr)
            m_stored->clear();
    }

    std::optional<Block> OpenBlock(std::uint16_t id) override {
        m_sum.reset();
        const _address_t* type = FindDataType(id);
        if (type == nullptr) {
            DebugPrintf("管理していないデータID! ID:%04X\n", id);
            Reject(id, BlockFault::Unknown);
            return std::nullopt;
        }
        if (type->enabled == 0)
            return std::nullopt;
        if (id < m_selected.size())
            m_selected.set(id);
        std::uint8_t* bytes = GetDataAddr(id, m_image);
        if (bytes == nullptr) {
            DebugPrintf("GetDataAddr()失敗データID! ID:%04X\n", id);
            Reject(id, BlockFault::Missing);
            return std::nullopt;
        }
        ++m_blocksTaken;
        if (id < m_taken.size())
            m_taken.set(id);
        return Block{bytes, type->size};
    }

    void CloseBlock(std::uint16_t id, std::uint32_t size, std::uint32_t given, bool) override {
        if (m_stored != nullptr)
            m_stored->push_back({id, std::min(given, size)});
        // A block of an id the text gave twice, once damaged, is not kept
        // either: the user is told of the damage, and the data keep nothing
        // the question names.
        if (const std::optional<BlockFault> fault = FaultOf(id, size, given)) {
            Reject(id, *fault);
            m_partial.set(id);
        }
        m_sum.reset();
    }

    // The seal is a data file's, and only a file that begins with its list
    // of blocks is sealed: anywhere else, and in any other file, a comment
    // is only a comment, whatever it says.
    bool Comment(std::string_view line, bool inBlock, bool firstLine) override {
        if (firstLine && m_check) {
            m_declared = DataFileSeal::ReadBlockList(line);
            return false;
        }
        if (!m_declared)
            return false;
        const auto sum = DataFileSeal::ReadBlockSum(line);
        if (sum && inBlock)
            m_sum = sum;
        return sum.has_value();
    }

    void StrayData(int before, int after, std::uint32_t count) override {
        m_strays.push_back({before, after, count});
    }

    // What the walk could not see block by block: blocks the file says it
    // holds that never opened, or else the blocks whose data lines stand
    // where no header leads to them.
    void NoteMissingBlocks() {
        if (m_declared) {
            for (std::size_t id = 0; id < m_declared->size(); ++id)
                if ((*m_declared)[id] && !m_taken[id] && IsKnownEnabled(static_cast<std::uint16_t>(id)))
                    Reject(static_cast<std::uint32_t>(id), BlockFault::Missing);
            return;
        }
        for (const Stray& stray : m_strays)
            Reject(OwnerOf(stray), BlockFault::Missing);
    }

    int BlocksTaken() const { return m_blocksTaken; }
    // The enabled types whose headers the text gave.
    const DataFileSeal::BlockSet& Selected() const { return m_selected; }
    // Those whose bytes the text gave only in part, or not as they were
    // written.
    const DataFileSeal::BlockSet& Partial() const { return m_partial; }

private:
    struct Stray {
        int before;
        int after;
        std::uint32_t count;
    };

    void Reject(std::uint32_t id, BlockFault fault) { m_faults.push_back({id, fault}); }

    // What keeps the block from being taken whole, if anything.
    std::optional<BlockFault> FaultOf(std::uint16_t id, std::uint32_t size, std::uint32_t given) const {
        if (given != size) {
            DebugPrintf("a928とfrom_defでサイズが違う! ID:%04X 待Size:%04X 転写Size:%04X\n", id, size, given);
            return given < size ? BlockFault::Short : BlockFault::Long;
        }
        if (m_sum && DataFileSeal::BlockSum(GetDataAddr(id, m_image), size) != *m_sum) {
            // Every byte came, but not the bytes written: a line doubled, moved or changed.
            DebugPrintf("block sum differs! ID:%04X\n", id);
            return BlockFault::SumDiffers;
        }
        return std::nullopt;
    }

    static bool IsKnownEnabled(std::uint16_t id) {
        const _address_t* type = FindDataType(id);
        return type != nullptr && type->enabled != 0;
    }

    // Blocks are written in ascending order: the data between two headers
    // belongs to a block whose id lies between theirs and that the file did
    // not give, the one of the same size if there is one.
    std::uint32_t OwnerOf(const Stray& stray) const {
        std::optional<std::uint32_t> first;
        for (int id = stray.before + 1; id < stray.after && id < 256; ++id) {
            const _address_t* type = FindDataType(static_cast<std::uint16_t>(id));
            if (m_taken[static_cast<std::size_t>(id)] || type == nullptr || type->enabled == 0)
                continue;
            if (type->size == stray.count)
                return static_cast<std::uint32_t>(id);
            if (!first)
                first = static_cast<std::uint32_t>(id);
        }
        return first.value_or(kUnnamedBlockId);
    }

    RadioDataImage* m_image;
    BlockFaultList& m_faults;
    StoredBlockList* m_stored;
    bool m_check;
    int m_blocksTaken = 0;
    DataFileSeal::BlockSet m_taken;
    DataFileSeal::BlockSet m_selected;
    DataFileSeal::BlockSet m_partial;
    std::optional<DataFileSeal::BlockSet> m_declared;
    std::optional<std::uint32_t> m_sum;
    std::vector<Stray> m_strays;
};

// The block of an enabled type in the selected set, else null.
const std::uint8_t* SelectedBlock(std::uint16_t id, const RadioDataImage* image,
                                  const DataFileSeal::BlockSet& selected) {
    const _address_t* type = FindDataType(id);
    if (type == nullptr || type->enabled == 0 || !selected.test(id))
        return nullptr;
    return GetDataAddr(id, image);
}

void ShowProductTypeError() {
    std::string text = LoadTranslatedString(kProductTypeErrorString);
    if (text.empty())
        text = "Product Type Error !";
    HSMessageBox(text, "", MB_OK | MB_ICONERROR);
}

// Resets the image and walks the lines into it; the sink tells what came.
void WalkIntoImage(RadioImageSink& sink, const DataBlockFeed& feed, RadioDataImage* image) {
    ResetRadioImage(image);
    DataBlockWalk walk(sink);
    feed(walk);
    walk.End();
    sink.NoteMissingBlocks();
}

// A block the file gave only in part, or with bytes that are not those
// written, is held by nothing: what it shows would be partly blank or
// shifted, and a write would send that to the radio over the radio's own.
// So it is blank, as if the file lacked it. That holds for a block with
// more bytes than it has too: a line doubled or added inside it moves
// every byte after that line, and nothing tells its first bytes real.
void LeavePartialBlocksBlank(const DataFileSeal::BlockSet& partial, RadioDataImage* image) {
    for (std::size_t id = 0; id < partial.size(); ++id) {
        if (!partial.test(id))
            continue;
        ResetDataBlock(image, static_cast<std::uint16_t>(id));
        image->LeaveBlank(static_cast<std::uint16_t>(id));
    }
}

// The lines of a data file walked into the image, and its verdict.
DataFileParse ParseChecked(const DataBlockFeed& feed, RadioDataImage* image, StoredBlockList* stored) {
    DataFileParse parse;
    RadioImageSink sink(image, parse.faults, stored, true);
    WalkIntoImage(sink, feed, image);
    parse.selected = sink.Selected();
    // The image holds what the file carried, and only that: a block the
    // file lacks is blank, and no write sends it.
    image->held = DataTypeSet(parse.selected);
    image->selected = image->held;
    image->origin = ImageOrigin::File;
    // A file of another product is refused as such however damaged: the
    // check reads what the file gave, whole or not.
    const bool otherProduct = !PassesProductCheck(image, parse.selected);
    LeavePartialBlocksBlank(sink.Partial(), image);
    if (otherProduct)
        parse.verdict = DataFileVerdict::OtherProduct;
    // A file without a single block (plain text given to the scrambled
    // reader, an empty or foreign file) is not a radio's data: taking it
    // would let the next save overwrite the file with nothing.
    else if (sink.BlocksTaken() == 0)
        parse.verdict = DataFileVerdict::NoBlock;
    else
        parse.verdict = DataFileVerdict::Taken;
    return parse;
}

void CopyFaults(const BlockFaultList& noted, RejectedIdList* rejected, BlockFaultList* faults) {
    if (faults != nullptr)
        *faults = noted;
    if (rejected != nullptr) {
        rejected->clear();
        for (const BlockFaultNote& note : noted)
            rejected->push_back(note.id);
    }
}

} // namespace

bool PassesProductCheck(const RadioDataImage* image, const DataFileSeal::BlockSet& selected) {
    if (const std::uint8_t* arm = SelectedBlock(kFirmwareArmId, image, selected);
        arm != nullptr && arm[4] != ':')
        return false;
    if (const std::uint8_t* product = SelectedBlock(kProductInfoId, image, selected)) {
        const auto model = static_cast<std::uint16_t>(product[2] | (product[3] << 8));
        if (product[0] == 2 || product[0] == 3 || model != ProductModelCode)
            return false;
    }
    return true;
}

DataFileParse ParseDataFileBlocks(const DataBlockFeed& feed, RadioDataImage* image) {
    return ParseChecked(feed, image, nullptr);
}

int TakeDataFileParse(const DataFileParse& parse, RejectedIdList* rejected, BlockFaultList* faults) {
    CopyFaults(parse.faults, rejected, faults);
    if (parse.verdict == DataFileVerdict::OtherProduct)
        ShowProductTypeError();
    return parse.Taken() ? 1 : 0;
}

int ParseDataBlocks(RejectedIdList* rejected, const DataBlockFeed& feed, RadioDataImage* image, int check,
                    BlockFaultList* faults, StoredBlockList* stored) {
    if (check != 0)
        return TakeDataFileParse(ParseChecked(feed, image, stored), rejected, faults);
    BlockFaultList noted;
    RadioImageSink sink(image, noted, stored, false);
    WalkIntoImage(sink, feed, image);
    CopyFaults(noted, rejected, faults);
    return 1;
}
