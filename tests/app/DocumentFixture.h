/*
 * Gives document tests a setting in which default files and profile are looked up in a temporary
 * folder. SetUp prepares that setting but makes no document; a test calls MakeDocument before it
 * uses Image or SetChannel, which work on the document's working image. The path overrides, string
 * loader, data-type table and command-line file are shared by the whole process, so TearDown puts
 * them back for the next test.
 */
#pragma once
// A program folder of its own with the generated default data files, the
// profile beside them, the program's resources and strings, a fresh
// data-type registry, and the document made as the framework makes it.
#include "app/document/CHestaraDoc.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"

#include <filesystem>
#include <memory>

class DocumentFixture : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        InitDataTypeTable();
        SetModulePathOverride(dir.File("HS730"));
        SetProfilePath(dir.File("HS730.xml"));
        for (const char* name : {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"})
            std::filesystem::copy_file(std::string(HS_DEFAULT_FILES_DIR) + "/" + name, dir.File(name));
        g_CommandLineFile.clear();
    }
    void TearDown() override {
        // The document goes first, while the paths, strings and data types it was made with are
        // still in place.
        document.reset();
        g_CommandLineFile.clear();
        SetProfilePath("");
        SetModulePathOverride("");
        SetStringResourceLoader({});
        InitDataTypeTable();
        WindowTest::TearDown();
    }

    // Constructed, then given its first content as the framework does.
    CHestaraDoc* MakeDocument() {
        document = std::make_unique<CHestaraDoc>();
        // The unique_ptr owns the document. Left on, the framework's automatic deletion would free
        // it on closing and the pointer would free it a second time.
        document->m_bAutoDelete = FALSE;
        document->OnNewDocument();
        return document.get();
    }
    RadioDataImage* Image() { return document->GetWorkingImage(); }

    // The channel number is used directly as the row of the stored fields, so it must not be
    // negative: the cast would turn -1 into a huge row.
    void SetChannel(int n, std::uint32_t txHz, std::uint32_t bandwidth) {
        const auto row = static_cast<std::uint32_t>(n);
        WriteStoredField(kField_ChannelTxFrequency, Image()->bytes, txHz, row);
        WriteStoredField(kField_ChannelWn, Image()->bytes, bandwidth, row);
        WriteStoredField(kField_ChannelTxSpl, Image()->bytes, 1, row);
    }
    std::uint32_t Bandwidth(const RadioDataImage* image, int n) const {
        return ReadStoredField(kField_ChannelWn, image->bytes, static_cast<std::uint32_t>(n));
    }
    std::uint32_t TxSpl(const RadioDataImage* image, int n) const {
        return ReadStoredField(kField_ChannelTxSpl, image->bytes, static_cast<std::uint32_t>(n));
    }

    TempDir dir;
    std::unique_ptr<CHestaraDoc> document;
};
