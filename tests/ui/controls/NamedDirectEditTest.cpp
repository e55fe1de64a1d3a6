// The box that tells the user an edit was not kept names what was refused:
// in the words of the pane that stored the change, when the pane named it
// and the change reached every refused block; otherwise by the blocks' own
// names. A name serves one box.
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

class NamedDirectEditTest : public ::testing::Test {
public:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        InitDataTypeTable();
        for (RadioImageHolder* holder : {&data, &other}) {
            ResetRadioImage(holder->Image());
            holder->Image()->LeaveBlank(kChannels1To32);
        }
    }
    void TearDown() override {
        // No name may stay behind for the next test.
        TellChangesNotKept(data.Image(), DataTypeSet{kChannels1To32});
        SetStringResourceLoader({});
    }
    // A pane's named store of the channel's W/N in the image.
    static void StoreWidth(RadioDataImage* image, std::uint32_t channel) {
        const NamedDirectEdit edit(image, kWords);
        WriteStoredField(kField_ChannelWn, image->bytes, 1, channel);
    }
    // What the one box the refusal shows names.
    std::string Named(const RadioDataImage* image, const DataTypeSet& refused) {
        const std::size_t before = boxes.requests.size();
        TellChangesNotKept(image, refused);
        EXPECT_EQ(boxes.requests.size(), before + 1);
        const std::string text = boxes.requests.back().text;
        const std::size_t start = text.find(": ") + 2;
        return text.substr(start, text.find('\n') - start);
    }

    RadioImageHolder data;
    RadioImageHolder other;
    ScriptedMessageBox boxes;
};

TEST_F(NamedDirectEditTest, TheBoxNamesAChangeByThePanesWordsOnlyWhereTheChangeReachedWhatWasRefused) {
    const std::string firstBlock = "Channel Data 1 - 32 (ID 0021)";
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
        {"a store into held blocks only", [](auto& t) { StoreWidth(t.data.Image(), kNextBlockChannel); },
         [](auto& t) -> const RadioDataImage* { return t.data.Image(); }, DataTypeSet{kChannels1To32},
         firstBlock},
        {"a refusal of more than the store reached",
         [](auto& t) { StoreWidth(t.data.Image(), kFirstBlockChannel); },
         [](auto& t) -> const RadioDataImage* { return t.data.Image(); },
         DataTypeSet{kChannels1To32, kChannels33To64}, firstBlock + ", Channel Data 33 - 64 (ID 0022)"},
        {"a refusal in another image", [](auto& t) { StoreWidth(t.data.Image(), kFirstBlockChannel); },
         [](auto& t) -> const RadioDataImage* { return t.other.Image(); }, DataTypeSet{kChannels1To32},
         firstBlock},
        {"no named store", [](auto&) {}, [](auto& t) -> const RadioDataImage* { return t.data.Image(); },
         DataTypeSet{kChannels1To32}, firstBlock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.store(*this);
        EXPECT_EQ(Named(c.refusedIn(*this), c.refused), c.named);
    }
}

TEST_F(NamedDirectEditTest, ANameServesOneBox) {
    StoreWidth(data.Image(), kFirstBlockChannel);
    EXPECT_EQ(Named(data.Image(), DataTypeSet{kChannels1To32}), kWords);
    EXPECT_EQ(Named(data.Image(), DataTypeSet{kChannels1To32}), "Channel Data 1 - 32 (ID 0021)");
}

} // namespace
