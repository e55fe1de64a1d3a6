/*
 * Builds the writer's table of data types and answers lookups in it. The rows come from the shared
 * registry, altered by kChanges and joined by kOwnRows, and each block named in the two layouts
 * then gets its area and offset. The table is built once, on first use, and two lists are drawn
 * from it. One holds every row and fixes the image layout; the other is filled by
 * InitDataTypeTable for a radio variant and serves the lookups and the selection, so that call has
 * to come before them.
 */
#include "writer/files/WriterDataTypes.h"

#include "data/types/RadioDataTypeTable.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace zu7 {

namespace {

constexpr std::uint16_t kFirstId = 0x01;
constexpr std::uint16_t kLastSharedId = 0xCE;
constexpr std::uint16_t kUpdateInfoId = 0xFF;
constexpr std::uint32_t kArea1Start = 12;

// Where the writer's rows differ from the programming application's registry.
struct RowChange {
    std::uint16_t id;
    const char* key;     // null: the registry's key
    std::uint32_t size;  // 0: the registry's size
    const char* display; // null: the registry's name
};
// A null or 0 leaves the registry's value: the row for 0x65 changes the size to 192 and keeps key
// and name. Each id here must be one that AddRegistryRows copies, since its row is used without a
// test for null.
constexpr RowChange kChanges[] = {
    {0x17, "FROM_EMG", 0, nullptr},
    {0x63, "FROM_ADJ_COMMON", 0, nullptr},
    {0x65, nullptr, 192, nullptr},
    {0xC8, nullptr, 728, nullptr},
    {0xCC, "FROM_AF_VOL_TBL", 0, nullptr},
    {0xCD, "FROM_VRNK_PRI_SCN_C2P", 0, "Priorty Scan  Current go to Priorty"},
};

// The writer's own types, which the registry does not have.
struct OwnRow {
    std::uint16_t id;
    const char* key;
    std::uint32_t size;
    const char* display;
};
// These ids must not be among the registry rows taken over, or the table would hold two rows for
// one id and FindRow would give only the first. 0xC7 has size 0 and stands in neither layout, so
// it is given no place.
constexpr OwnRow kOwnRows[] = {
    {0xC3, "FROM_CB_CH_DATA1", 2048, "CB Channel Data 1D - 24S"},
    {0xC4, "FROM_CB_CH_DATA2", 2048, "CB Channel Data 25S - 48S"},
    {0xC5, "FROM_CB_CH_DATA3", 2048, "CB Channel Data 49S - 80S, Rx Only Channel Data 1 - 3"},
    {0xC6, "FROM_CB_CH_DATA4", 832, "Rx Only Channel Data 4 - 16"},
    {0xC7, "FROM_CB_CH_DATA5", 0, "Not Used"},
    {0xCB, "FROM_CB_CH_LIST", 218, "CB Channel List"},
};

// Area 1 holds these blocks packed in this order from byte 12, with two gaps;
// the radio's own memory map, so it is written out rather than derived.
struct IdRange {
    std::uint16_t first, last;
};
struct Gap {
    std::uint32_t bytes;
};
using LayoutStep = std::variant<IdRange, Gap>;
// The order of the steps sets the addresses, and it is not id order: 0x1A stands before 0x19, and
// 0xCB between 0x1B and 0x1C.
const LayoutStep kArea1Layout[] = {
    IdRange{0x01, 0x18},
    IdRange{0x1A, 0x1A},
    IdRange{0x19, 0x19},
    IdRange{0x21, 0x40},
    IdRange{0x1B, 0x1B},
    IdRange{0xCB, 0xCB},
    Gap{2},
    IdRange{0x1C, 0x20},
    IdRange{0x41, 0x48},
    IdRange{0x4E, 0x50},
    IdRange{0x52, 0x52},
    IdRange{0xBA, 0xBA},
    IdRange{0x53, 0x53},
    IdRange{0x63, 0x64},
    IdRange{0x49, 0x4D},
    IdRange{0xBB, 0xBB},
    IdRange{0x51, 0x51},
    Gap{8176},
    IdRange{0x54, 0x59},
    IdRange{0x5B, 0x62},
    IdRange{0x65, 0x6B},
    IdRange{0xAC, 0xAC},
    IdRange{0xC2, 0xC6},
    IdRange{0xC8, 0xCA},
    IdRange{0xCC, 0xCE},
    IdRange{0xFF, 0xFF},
};
// Area 2: 2048-byte blocks in id order.
constexpr IdRange kArea2Layout[] = {{0x6C, 0xAB}, {0xAD, 0xB9}, {0xBC, 0xC1}};

// Compares the low 16 bits of the id only. The pointer goes into the vector, so it must not be
// kept across a push_back.
WriterDataTypeRow* FindRow(std::vector<WriterDataTypeRow>& rows, std::uint16_t id) {
    auto it = std::find_if(rows.begin(), rows.end(),
                           [id](const WriterDataTypeRow& r) { return (r.row.record.id & 0xFFFF) == id; });
    return it == rows.end() ? nullptr : &*it;
}

void AddRegistryRows(std::vector<WriterDataTypeRow>& rows) {
    for (const DataTypeRow& registry : RadioDataTypeTable()) {
        const std::uint16_t id = registry.record.id & 0xFFFF;
        if (id == kDataTypeTableEnd)
            break;
        // Takes ids 0x01 to 0xCE and, beyond them, only 0xFF.
        if ((id < kFirstId || id > kLastSharedId) && id != kUpdateInfoId)
            continue;
        WriterDataTypeRow row{};
        row.row.record = registry.record;
        row.row.record.selected = 1;
        row.variants[0] = 1;
        rows.push_back(row);
    }
    for (const RowChange& change : kChanges) {
        _address_t& record = FindRow(rows, change.id)->row.record;
        if (change.key)
            record.key = change.key;
        if (change.size)
            record.size = change.size;
        if (change.display) {
            record.displayName = change.display;
            record.dataClass = nullptr; // another type than the registry's under that id
        }
    }
}

void AddOwnRows(std::vector<WriterDataTypeRow>& rows) {
    for (const OwnRow& own : kOwnRows) {
        WriterDataTypeRow row{};
        row.row.record = {own.id, own.size, 0, 0, 0, 1, 1, own.display, own.key, nullptr};
        row.variants[0] = 1;
        rows.push_back(row);
    }
}

// Every id in the layouts needs a row by now, and every size must be final, because each offset is
// the sum of the sizes and gaps before it. A changed size therefore moves all later blocks of the
// same area.
void PlaceBlocks(std::vector<WriterDataTypeRow>& rows) {
    std::uint32_t offset = kArea1Start;
    for (const LayoutStep& step : kArea1Layout) {
        if (const Gap* gap = std::get_if<Gap>(&step)) {
            // A gap only moves the offset on; no row describes its bytes.
            offset += gap->bytes;
            continue;
        }
        const IdRange range = std::get<IdRange>(step);
        for (unsigned id = range.first; id <= range.last; ++id) {
            WriterDataTypeRow* row = FindRow(rows, static_cast<std::uint16_t>(id));
            row->row.area = BlockArea::Image;
            row->row.offset = offset;
            offset += row->row.record.size;
        }
    }
    // Area 2 is a separate array, so its offsets start again at 0. With 2048 bytes to a block,
    // 0x6C to 0xAB fill 64 blocks and 0xAD lands at 131072.
    offset = 0;
    for (const IdRange range : kArea2Layout) {
        for (unsigned id = range.first; id <= range.last; ++id) {
            WriterDataTypeRow* row = FindRow(rows, static_cast<std::uint16_t>(id));
            row->row.area = BlockArea::Tag;
            row->row.offset = offset;
            offset += row->row.record.size;
        }
    }
}

std::vector<WriterDataTypeRow> BuildTable() {
    std::vector<WriterDataTypeRow> rows;
    AddRegistryRows(rows);
    AddOwnRows(rows);
    // The own rows were appended behind the registry's, 0xFF among them, so sorting is what brings
    // the table into id order.
    std::sort(rows.begin(), rows.end(), [](const WriterDataTypeRow& a, const WriterDataTypeRow& b) {
        return (a.row.record.id & 0xFFFF) < (b.row.record.id & 0xFFFF);
    });
    PlaceBlocks(rows);
    return rows;
}

// A negative variant takes every row; otherwise a row is taken when its flag for that variant is
// set.
std::vector<DataTypeRow> RowsOf(int variant) {
    std::vector<DataTypeRow> rows;
    for (const WriterDataTypeRow& row : WriterDataTypeTable())
        if (variant < 0 || row.variants[static_cast<std::size_t>(variant)] != 0)
            rows.push_back(row.row);
    return rows;
}

DataTypeList& List() {
    static DataTypeList list;
    return list;
}

} // namespace

std::span<const WriterDataTypeRow> WriterDataTypeTable() {
    static const std::vector<WriterDataTypeRow> table = BuildTable();
    return table;
}

// Kept apart from List so that choosing a radio variant cannot move or remove a block of an image.
const DataTypeList& WriterImageLayout() {
    static const DataTypeList layout{RowsOf(-1)};
    return layout;
}

void InitDataTypeTable(int radioVariant) {
    // -1 counts as variant 0. Other values outside 0 to 3 leave a list built from no rows.
    const int variant = radioVariant == -1 ? 0 : radioVariant;
    if (variant < 0 || variant > 3) {
        List().Build({});
        return;
    }
    List().Build(RowsOf(variant));
}

// Returns 0 both for an unknown id and for a type that is not enabled, unless force is set. In the
// second case info is filled all the same, so a result of 0 does not mean it was left alone.
int GetDataTypeInfo(std::uint16_t id, _address_t* info, int force) {
    const _address_t* record = List().Find(id);
    if (record == nullptr)
        return 0;
    if (info != nullptr)
        *info = *record;
    return (record->enabled != 0 || force != 0) ? 1 : 0;
}

const _address_t* FindDataType(std::uint16_t id) {
    return List().Find(id);
}

void SetDataTypeSelected(std::uint16_t id) {
    List().SetSelected(id, 1);
}

const DataTypeList& WriterDataTypeList() {
    return List();
}

} // namespace zu7
