// The box that tells the user an edit was not kept names what was refused:
// each refused block in the words of the stores that reached it, as the
// window that stored the change named it (the innermost name where names
// hold others), and a block no named store reached by its own name. What
// the data copied from lacked is told apart. A name serves one box.
#include "ui/controls/NamedDirectEdit.h"
#include "ui/controls/ChangesNotKept.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/win/resources/ResourceLoader.h"
#include "share/language/StringResources.h"
#include "ui/language/StringResourceLoader.h"

#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kChannels33To64 = 34;
constexpr std::uint32_t kFirstBlockChannel = 0;
constexpr std::uint32_t kNextBlockChannel = 40;
constexpr const char* kWords = "W/N of CH 1";
const std::string kFirstBlock = "Channel Data 1 - 32 (ID 0021)";
const std::string kNextBlock = "Channel Data 33 - 64 (ID 0022)";

class NamedDirectEditTest : public ::testing::Test {
public:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        InitDataTypeTable();
        Reset();
    }
    // Both images blank, lacking the first two channel blocks.
    void Reset() {
        for (RadioImageHolder* holder : {&data, &other}) {
            ResetRadioImage(holder->Image());
            holder->Image()->held = DataTypeSet::Every();
            holder->Image()->LeaveBlank(kChannels1To32);
            holder->Image()->LeaveBlank(kChannels33To64);
        }
    }
    void TearDown() override {
        // No name may stay behind for the next test.
        TellChangesNotKept(data.Image(), EditRefusal{{kChannels1To32}});
        SetStringResourceLoader({});
    }
    // A named store of the channel's W/N in the image.
    static void StoreWidth(RadioDataImage* image, std::uint32_t channel, const std::string& words = kWords) {
        const NamedDirectEdit edit(image, words);
        WriteStoredField(kField_ChannelWn, image->bytes, 1, channel);
    }
    // The one box the refusal shows.
    std::string Told(const RadioDataImage* image, const EditRefusal& refused) {
        const std::size_t before = boxes.requests.size();
        TellChangesNotKept(image, refused);
        EXPECT_EQ(boxes.requests.size(), before + 1);
        return boxes.requests.size() > before ? boxes.requests.back().text : std::string();
    }
    // What its first sentence names.
    std::string Named(const RadioDataImage* image, const EditRefusal& refused) {
        const std::string text = Told(image, refused);
        const std::size_t start = text.find(": ") + 2;
        return text.substr(start, text.find('\n') - start);
    }

    RadioImageHolder data;
    RadioImageHolder other;
    ScriptedMessageBox boxes;
};

TEST_F(NamedDirectEditTest, EachRefusedBlockIsNamedByTheStoresThatReachedItElseByItsOwnName) {
    const struct {
        const char* change;
        std::function<void(NamedDirectEditTest&)> store;
        const RadioDataImage* (*refusedIn)(NamedDirectEditTest&);
        DataTypeSet refused;
        std::string named;
    } cases[] = {
        {"a store into a block not held", [](auto& t) { StoreWidth(t.data.Image(), kFirstBlockChannel); },
         [](auto& t) -> const RadioDataImage* { return t.data.Image(); }, DataTypeSet{kChannels1To32},
         kWords},
        {"a store that changed nothing not held",
         [](auto& t) {
             t.data.Image()->held.Add(kChannels33To64);
             StoreWidth(t.data.Image(), kNextBlockChannel);
         },
         [](auto& t) -> const RadioDataImage* { return t.data.Image(); }, DataTypeSet{kChannels1To32},
         kFirstBlock},
        {"a refusal of more than the store reached",
         [](auto& t) { StoreWidth(t.data.Image(), kFirstBlockChannel); },
         [](auto& t) -> const RadioDataImage* { return t.data.Image(); },
         DataTypeSet{kChannels1To32, kChannels33To64}, std::string(kWords) + ", " + kNextBlock},
        {"two stores, each into its block",
         [](auto& t) {
             StoreWidth(t.data.Image(), kFirstBlockChannel);
             StoreWidth(t.data.Image(), kNextBlockChannel, "W/N of CH 41");
         },
         [](auto& t) -> const RadioDataImage* { return t.data.Image(); },
         DataTypeSet{kChannels1To32, kChannels33To64}, std::string(kWords) + ", W/N of CH 41"},
        {"a command over two stores, one named by itself",
         [](auto& t) {
             const NamedDirectEdit command(t.data.Image(), "CH 1 - 41");
             StoreWidth(t.data.Image(), kFirstBlockChannel);
             WriteStoredField(kField_ChannelWn, t.data.Image()->bytes, 1, kNextBlockChannel);
         },
         [](auto& t) -> const RadioDataImage* { return t.data.Image(); },
         DataTypeSet{kChannels1To32, kChannels33To64}, std::string(kWords) + ", CH 1 - 41"},
        {"a refusal in another image", [](auto& t) { StoreWidth(t.data.Image(), kFirstBlockChannel); },
         [](auto& t) -> const RadioDataImage* { return t.other.Image(); }, DataTypeSet{kChannels1To32},
         kFirstBlock},
        {"no named store", [](auto&) {}, [](auto& t) -> const RadioDataImage* { return t.data.Image(); },
         DataTypeSet{kChannels1To32}, kFirstBlock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Reset();
        c.store(*this);
        EXPECT_EQ(Named(c.refusedIn(*this), EditRefusal{c.refused}), c.named);
        TellChangesNotKept(data.Image(), EditRefusal{}); // what the refusal in another image left
    }
}

TEST_F(NamedDirectEditTest, ANameServesOneBox) {
    StoreWidth(data.Image(), kFirstBlockChannel);
    EXPECT_EQ(Named(data.Image(), EditRefusal{{kChannels1To32}}), kWords);
    EXPECT_EQ(Named(data.Image(), EditRefusal{{kChannels1To32}}), kFirstBlock);
}

// A paste of what was copied from data that lacked a block says so in its
// own sentence, naming what it pasted into; what the data edited lack
// keeps the sentence of where the data came from.
TEST_F(NamedDirectEditTest, WhatTheCopiedDataLackedIsToldApartFromWhatTheDataLack) {
    {
        const NamedDirectEdit paste(data.Image(), "Frequency RX of CH 41");
        data.Image()->unheldSourceReads.Add(kChannels1To32); // the text pasted was copied from there
        WriteStoredField(kField_ChannelWn, data.Image()->bytes, 1, kFirstBlockChannel);
    }
    EXPECT_EQ(Told(data.Image(), EditRefusal{{kChannels1To32}, {kChannels1To32}}),
              "The data file these data were opened from lacks these settings, so the data do not hold them and "
              "what was set for them was not kept: Frequency RX of CH 41\nUpload from the radio to change them.\n"
              "What was pasted was copied from data that lack these settings, so what was set for them was not "
              "kept: Frequency RX of CH 41\nCopy it from data that hold them.");
    EXPECT_EQ(Told(data.Image(), EditRefusal{{}, {kChannels33To64}}),
              "What was pasted was copied from data that lack these settings, so what was set for them was not "
              "kept: " + kNextBlock + "\nCopy it from data that hold them.");
}

} // namespace
