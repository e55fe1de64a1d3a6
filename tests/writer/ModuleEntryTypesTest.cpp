// The data types a module entry may name, in each of the roles a type has
// in an entry (the type it writes, the type a copy reads, the type a check
// reads), as both programs check entries: a type of the program's own list,
// enabled there, with a block in the image its write reads and writes. Any
// other type is refused, so no entry is applied to or from bytes that are
// not there.
#include "data/image/RadioImageHolder.h"
#include "data/radio/FixedDataModuleEntry.h"
#include "data/types/DataTypeRegistry.h"
#include "writer/files/CADJFileInfo.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/modules/ModuleEntry.h"

#include "ModuleFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using module_test::Keys;

enum class Role { Written, CopySource, Check };

// An entry that names the type in the role; any other type it names is 14,
// which both programs take.
Keys EntryNaming(Role role, unsigned id) {
    const std::string hex = FormatString("%X", id);
    const Keys written = {{"DTID", "E"}, {"OFFSET", "0"}, {"SIZE", "1"}};
    Keys keys = written;
    switch (role) {
    case Role::Written:
        keys[0].second = hex;
        break;
    case Role::CopySource:
        keys.insert(keys.end(), {{"COPY_DTID", hex}, {"COPY_OFFSET", "0"}});
        break;
    case Role::Check:
        keys.insert(keys.end(),
                    {{"CHECK_DTID", hex}, {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "12"}});
        break;
    }
    return keys;
}

// A program's entry check and, from its own list and image, whether it has
// the type's block to read and write.
struct Program {
    const char* name;
    void (*init)();
    int (*check)(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId);
    bool (*hasBlock)(std::uint16_t id);
};

const Program kPrograms[] = {
    {"HS730", [] { InitDataTypeTable(); },
     [](const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId) {
         _st_limited_entry entry;
         return ParseModuleEntry(module, section, dataId, &entry);
     },
     [](std::uint16_t id) {
         static const RadioImageHolder image;
         return GetDataTypeInfo(id) == 1 && GetDataAddr(id, image.Image()) != nullptr;
     }},
    {"ZU7", [] { zu7::InitDataTypeTable(0); },
     [](const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId) {
         _st_limited_entry record;
         return zu7::ApplyModuleEntry(module, section, dataId, &record);
     },
     [](std::uint16_t id) {
         static const zu7::CADJFileInfo image;
         const _address_t* row = zu7::FindDataType(id);
         return row != nullptr && row->enabled != 0 && image.GetDataAddr(id) != nullptr;
     }},
};

TEST(ModuleEntryTypesTest, EveryTypeAnEntryNamesHasABlock) {
    constexpr Role kRoles[] = {Role::Written, Role::CopySource, Role::Check};
    std::vector<Keys> entries;
    for (Role role : kRoles)
        for (unsigned id = 0; id < 256; ++id)
            entries.push_back(EntryNaming(role, id));
    TempDir dir;
    const FixedDataModuleFile module(
        dir.Write("xxx7.f482", module_test::ModuleText({{"PRD_NAME", "*"}}, entries, {})));
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        program.init();
        // 90 is listed, with a size, but has no block; 14 has one.
        EXPECT_FALSE(program.hasBlock(0x5A));
        EXPECT_TRUE(program.hasBlock(14));
        std::size_t n = 0;
        for (Role role : kRoles) {
            for (unsigned id = 0; id < 256; ++id) {
                const std::string section = "ENTRY" + std::to_string(++n);
                const int valid = role == Role::Check ? 1 : 0;
                const std::uint32_t dataId = role == Role::Written ? id : 14;
                EXPECT_EQ(program.check(module, section, dataId),
                          program.hasBlock(static_cast<std::uint16_t>(id)) ? valid : -1)
                    << "role " << static_cast<int>(role) << ", type " << id;
            }
        }
    }
}

} // namespace
