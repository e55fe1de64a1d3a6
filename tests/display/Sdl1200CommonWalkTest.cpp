// Signaling > SDL1200 > SDL1200 Common at a real display, menu to radio: a
// typed Group ID, OK, and Download to the simulated radio, whose common
// record and every system record then hold it.
#include "display/support/DisplayTest.h"

#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/image/RadioDataImage.h"

#include <cstring>
#include <memory>

namespace {

// Dialog 618: its size and the OK button, in dialog units.
const QSize kTemplate(356, 262);
const QRect kOk(248, 243, 50, 14);
constexpr std::size_t kRecords = 197132;

class Sdl1200CommonWalk : public DisplayTest {};

TEST_F(Sdl1200CommonWalk, ATypedGroupIdReachesEveryRecordOfTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    // Signaling > SDL1200 > SDL1200 Common by their mnemonics.
    Menus().OpenByKey('s');
    Key("s");
    Key("c");
    const XWindowId dialog = WaitForWindowTitled("SDL1200 Common");
    WaitUntilActive(dialog);
    WaitUntilIdle();
    Shot("opened");
    Key("alt+g");
    WaitUntilIdle();
    Key("ctrl+a");
    WaitUntilIdle();
    KeyAndWait(dialog, "1", "the typed Group ID");
    Type("23");
    WaitUntilIdle();
    Key("Tab");
    WaitUntilIdle();
    Shot("group-id-123");
    Click(ControlCentre(dialog, kOk, kTemplate));
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    auto radio = std::make_unique<RadioDataImage>();
    std::memcpy(radio->bytes, memory.data(), RadioDataImage::kSize);
    for (int row = 0; row < kSdl1200RecordRows; ++row) {
        const std::uint8_t* record = radio->bytes + kRecords + 32 * static_cast<std::size_t>(row);
        EXPECT_EQ((record[2] | record[3] << 8) & 0x0FFF, 0x123) << "group ID of record " << row;
    }
}

} // namespace
