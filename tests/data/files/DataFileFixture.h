#pragma once
// Shared set-up of the data-file suites: a fresh registry for every test, a
// scripted message box, and images whose every block holds random bytes
// that pass the product check.
#include "data/files/DataBlockParser.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDataTypeTable();
        ResetRadioImage(image.Image());
        std::memset(image.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    }
    void TearDown() override { InitDataTypeTable(); }

    // Every enabled type selected and filled with random bytes; the firmware
    // and product blocks keep what the product check wants.
    static void FillRandomBlocks(RadioImageHolder& holder, std::uint32_t seed) {
        std::mt19937 random(seed);
        ResetRadioImage(holder.Image());
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            std::uint8_t* block = GetDataAddr(id, holder.Image());
            if (row.record.enabled == 0 || block == nullptr)
                continue;
            for (std::uint32_t i = 0; i < row.record.size; ++i)
                block[i] = static_cast<std::uint8_t>(random());
            holder.Image()->selected.Add(id);
        }
        MakeGenuine(holder.Image());
    }

    // Firmware information and product information of a KPR-480.
    static void MakeGenuine(RadioDataImage* target) {
        GetDataAddr(1, target)[4] = ':';
        std::uint8_t* product = GetDataAddr(3, target);
        product[0] = 1;
        product[2] = ProductModelCode & 0xFF;
        product[3] = ProductModelCode >> 8;
    }

    static bool SameImages(const RadioImageHolder& a, const RadioImageHolder& b) {
        return CompareRadioImages(a.Image(), b.Image(), 1) == 0;
    }

    RadioImageHolder image;
    ScriptedMessageBox messageBox;
    TempDir dir;
};
