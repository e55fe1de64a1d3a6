// Files as they come: a data file cut short where a block begins is opened
// only after the question that names what is missing, and No leaves the
// document as it was; a file whose name is not plain ASCII opens from the
// command line and is saved back under its own name.
#include "display/support/DisplayTest.h"

#include "data/channels/ChannelDATA.h"
#include "data/files/LineScrambler.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"
#include "support/ScriptedMessageBox.h"

#include <filesystem>

namespace {

constexpr const char* kUntitled = "<none> - HS730 for KPR-480";

class FileFaultsWalk : public DisplayTest {
protected:
    // A copy of a default file that ends where the block of the id begins.
    std::string CutFile(const std::string& name, std::uint16_t id) {
        const std::string text = ReadFile(ProgramFile("default_kpr480ua.h730"));
        const std::string header = FormatString(":%04X", id);
        std::string plain;
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            if (UnscrambleLine(text.substr(at, end - at), plain) && plain.ends_with(header))
                return folder.Write("hs730/" + name, text.substr(0, at));
        ADD_FAILURE() << "no block " << id;
        return {};
    }
    // File > Open by keyboard: the path typed, then the question about
    // unsaved changes answered No when the document has changes.
    void OpenFile(const std::string& path, bool changed) {
        Key("ctrl+o");
        const XWindowId open = WaitForWindow("Open");
        WaitUntilActive(open);
        Type(path);
        Key("Return");
        WaitUntilGone(open);
        if (!changed)
            return;
        const XWindowId save = WaitForWindowTitled("HS730");
        WaitUntilActive(save);
        Key("alt+n");
        WaitUntilGone(save);
    }
};

TEST_F(FileFaultsWalk, ADamagedFileOpensOnlyWhenTheUserAgrees) {
    const std::string damaged = CutFile("damaged.h730", 200);
    const XWindowId main = StartMain();
    ASSERT_TRUE(Eventually([&] { return Title(main) == kUntitled; })) << Title(main);
    // Channel 1 switched on: a change the document must keep.
    const QImage fresh = Look(main);
    Key("space");
    WaitForChange(main, fresh, "channel 1 switched on");

    OpenFile(damaged, true);
    XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Shot("damaged-question");
    Key("alt+n");
    WaitUntilGone(question);
    WaitUntilActive(main);
    Shot("declined");
    EXPECT_EQ(Title(main), kUntitled);

    // What the document holds now is what it held: channel 1 on.
    Key("ctrl+s");
    const std::string kept = SaveInDialog(main, "kept.h730");
    ScriptedMessageBox messageBox;
    InitDataTypeTable();
    RadioImageHolder saved;
    ASSERT_EQ(ReadScrambledDataFile(kept, saved.Image()), 1);
    EXPECT_TRUE(ChannelDATA(saved.Image(), 0, nullptr).IsInUse());

    OpenFile(damaged, false);
    question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Key("alt+y");
    WaitUntilGone(question);
    WaitFor([&] { return Title(main) == damaged + " - HS730 for KPR-480"; }, "the damaged file opened");
    WaitUntilActive(main);
    Shot("opened-anyway");
}

TEST_F(FileFaultsWalk, AFileWithAnUmlautInItsNameOpensFromTheCommandLine) {
    const std::string file = ProgramFile("Kan\xC3\xA4le.h730");
    std::filesystem::copy_file(ProgramFile("default_kpr480v.h730"), file);
    const std::string before = ReadFile(file);
    const XWindowId main = StartMain({file});
    EXPECT_TRUE(Eventually([&] { return Title(main) == file + " - HS730 for KPR-480"; })) << Title(main);
    Shot("opened");

    const QImage look = Look(main);
    Key("space");
    WaitForChange(main, look, "channel 1 switched on");
    Key("ctrl+s");
    WaitFor([&] { return ReadFile(file) != before; }, "the file saved under its own name");
    std::size_t dataFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramFile("")))
        dataFiles += entry.path().extension() == ".h730" ? 1 : 0;
    EXPECT_EQ(dataFiles, 4u); // the three default files and this one
    Shot("saved");
}

} // namespace
