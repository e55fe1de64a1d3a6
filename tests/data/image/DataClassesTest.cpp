/*
 * Checks that the data block classes can be created by name and that an object archives exactly
 * the bytes of its block. AllDataClasses joins the registry rows with six further classes, and the
 * main test takes each of them from name to object, to archive and back. The stored form has no
 * header or length, so whoever reads it must know which class comes next. The remaining tests
 * cover the base class, archive errors and a round trip through a file.
 */
#include "data/types/DataClasses.h"
#include "data/types/DataTypeRegistry.h"

#include "platform/sys/files/ArchiveException.h"
#include "platform/sys/files/ByteArchive.h"

#include "support/TableRows.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The name is the key. Ids are not unique here, since CVFirmArm to CVChData reuse 1 to 4, which
// registry types also carry.
struct ClassCase {
    std::string name;
    std::uint16_t id;
    std::size_t size;
};

// Every class HS730 can create by name, with the id and size it must carry:
// the registry's types from the registry, the others as listed.
std::vector<ClassCase> AllDataClasses() {
    std::vector<ClassCase> cases;
    for (const DataTypeRow& row : g_DataTypeList)
        cases.push_back({row.record.dataClass->className, std::uint16_t(row.record.id), row.record.size});
    // CBlockChData is as large as 32 records of COneChData: 32 * 64 = 2048.
    cases.insert(cases.end(), {{"COneChData", 4096, 64},
                               {"CBlockChData", 4097, 2048},
                               {"CVFirmArm", 1, 16},
                               {"CVRadioInfo", 2, 32},
                               {"CVSgSetting", 3, 576},
                               {"CVChData", 4, 10240}});
    return cases;
}

// Neighbouring bytes differ by 7 modulo 256, so a block read one byte too early or too late does
// not compare equal. With seed 16 it begins 16, 23, 30.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(seed + i * 7);
    return bytes;
}

} // namespace

TEST(DataClasses, SetHoldsTheBaseAndEveryDataClassOnce) {
    auto classes = RadioDataClasses().Classes();
    // The 202 registry types, the six extra classes and the base make 209.
    EXPECT_EQ(classes.size(), 209u);
    EXPECT_EQ(classes.front(), RUNTIME_CLASS(CMemoryBase));
    std::set<std::string> names;
    for (const CRuntimeClass* c : classes) {
        EXPECT_TRUE(names.insert(c->className).second) << c->className;
        EXPECT_EQ(c->schema, 1u) << c->className;
        EXPECT_TRUE(c->IsDerivedFrom(RUNTIME_CLASS(CMemoryBase))) << c->className;
        // The base is exempt because it cannot be its own parent. The others must derive from it
        // directly, not through a class in between.
        if (c != RUNTIME_CLASS(CMemoryBase)) {
            EXPECT_EQ(c->baseClass, RUNTIME_CLASS(CMemoryBase)) << c->className;
        }
    }
    EXPECT_EQ(RadioDataClasses().FromName("CDTID_NONE"), nullptr);
    EXPECT_EQ(RadioDataClasses().CreateObject("CDTID_NONE"), nullptr);
}

TEST(DataClasses, ObjectMadeByNameHoldsAndArchivesExactlyItsBlock) {
    // Guards the loop below: with an unbuilt registry the list would shrink to the six extra
    // classes and the test would still pass.
    ASSERT_EQ(AllDataClasses().size(), kRadioDataTypeRows + 6);
    for (const ClassCase& c : AllDataClasses()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CMemoryBase> object = RadioDataClasses().CreateObject(c.name);
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->GetRuntimeClass()->className, c.name.c_str());
        EXPECT_EQ(object->GetDataID(), c.id);
        EXPECT_EQ(object->GetDataSize(), c.size);

        // The seed is the low byte of the id, so 4096 starts at 0 and 4097 at 1.
        std::vector<std::uint8_t> bytes = Pattern(c.size, std::uint8_t(c.id));
        std::copy(bytes.begin(), bytes.end(), object->GetDataPtr());
        std::vector<std::uint8_t> stored;
        ByteArchive out(stored, ByteArchive::store);
        object->Serialize(out);
        // The archive is still open at this point, so stored bytes must reach the vector without
        // waiting for Close.
        EXPECT_EQ(stored, bytes);

        // One byte more than the block: the reader takes only its own.
        stored.push_back(0xEE);
        // A fresh object is loaded, so the bytes compared below come from the archive and not from
        // the earlier copy.
        std::unique_ptr<CMemoryBase> loaded = RadioDataClasses().CreateObject(c.name);
        ByteArchive in(stored, ByteArchive::load);
        loaded->Serialize(in);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), loaded->GetDataPtr()));
        std::uint8_t next = 0;
        in >> next;
        // Reading 0xEE next proves that the load stopped exactly at the end of the block.
        EXPECT_EQ(next, 0xEE);
    }
}

TEST(DataClasses, NamedClassesCarryTheirTypeIds) {
    EXPECT_EQ(CDTID_FIRM_BOOT().GetDataID(), 0);
    EXPECT_EQ(CDTID_UPDATE_INFO().GetDataID(), 255);
    EXPECT_EQ(CDTID_CH_DATA32().GetDataID(), 64);
    EXPECT_EQ(CDTID_EMG::kDataSize, 1584u);
    CDTID_FIRM_BOOT boot;
    EXPECT_TRUE(boot.IsKindOf(RUNTIME_CLASS(CMemoryBase)));
    // The relation holds one way: a derived object is a CMemoryBase, but a plain base object is
    // not a CDTID_FIRM_BOOT.
    EXPECT_FALSE(CMemoryBase().IsKindOf(RUNTIME_CLASS(CDTID_FIRM_BOOT)));
}

TEST(DataClasses, BaseHoldsNothingAndArchivesNothing) {
    std::unique_ptr<CMemoryBase> base = RadioDataClasses().CreateObject("CMemoryBase");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetDataPtr(), nullptr);
    // CDTID_FIRM_BOOT has id 0 as well, so the id does not tell a base object apart. The null data
    // pointer does.
    EXPECT_EQ(base->GetDataID(), 0);
    std::vector<std::uint8_t> stored;
    ByteArchive out(stored, ByteArchive::store);
    base->Serialize(out);
    EXPECT_TRUE(stored.empty());
}

TEST(DataClasses, ArchiveRulesReachTheCaller) {
    CDTID_PASS pass;
    // The password block needs 32 bytes, so 31 run out on the last one.
    std::vector<std::uint8_t> shortData(31, 0x01);
    ByteArchive shortIn(shortData, ByteArchive::load);
    try {
        pass.Serialize(shortIn);
        // Caught by hand because the cause has to be checked too; EXPECT_THROW would accept an
        // ArchiveException with another cause.
        ADD_FAILURE() << "no end-of-file";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.m_cause, ArchiveException::endOfFile);
    }

    // Serialize chooses its direction from the archive, so a loading archive
    // is never written to; the archive itself refuses the wrong direction.
    std::vector<std::uint8_t> buffer;
    ByteArchive out(buffer, ByteArchive::store);
    std::uint8_t byte = 0;
    EXPECT_THROW(out >> byte, ArchiveException);
    ByteArchive in(buffer, ByteArchive::load);
    EXPECT_THROW(in << byte, ArchiveException);
}

TEST(DataClasses, BlocksRoundTripThroughAFile) {
    TempDir dir;
    std::string path = dir.File("blocks.bin");
    CDTID_SERIAL serial;
    CBlockChData channels;
    std::fill_n(serial.GetDataPtr(), 32, 0x31);
    std::fill_n(channels.GetDataPtr(), 2048, 0xC3);
    {
        ByteArchive out(path, ByteArchive::store);
        ASSERT_TRUE(out.IsOpen());
        serial.Serialize(out);
        channels.Serialize(out);
        // Closed before the file is measured, so that all 2080 bytes have been written out.
        out.Close();
    }
    EXPECT_EQ(TempDir::Read(path).size(), 32u + 2048u);

    CDTID_SERIAL serialBack;
    CBlockChData channelsBack;
    ByteArchive in(path, ByteArchive::load);
    // Blocks must be loaded in the order they were stored, as nothing in the file names them.
    serialBack.Serialize(in);
    channelsBack.Serialize(in);
    // The last serial byte and the first channel byte meet at the border between the blocks, so a
    // shift of one byte would show in one of them.
    EXPECT_EQ(serialBack.GetDataPtr()[31], 0x31);
    EXPECT_EQ(channelsBack.GetDataPtr()[0], 0xC3);
    EXPECT_EQ(channelsBack.GetDataPtr()[2047], 0xC3);
    // Both blocks have been consumed, so a further load meets the end of the file and throws.
    EXPECT_THROW(serialBack.Serialize(in), ArchiveException);
}
