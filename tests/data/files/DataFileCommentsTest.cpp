// Comment lines in data files: a "//" line is skipped wherever it stands,
// whatever it says. Only a file whose first line is the seal's list of
// blocks is read by the seal's rules; in any other file a line that looks
// like the seal's is a comment like any other.
#include "DataFileFixture.h"

#include "data/files/DataFileSeal.h"
#include "data/files/DataFileText.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

// FROM_PRODUCT (3), FROM_SETMODE (8), FROM_ACC_PORT (22, six data lines)
// and FROM_GRP_STATUS (25).
constexpr std::uint16_t kIds[] = {3, 8, 22, 25};
constexpr std::uint16_t kAcc = 22;

class DataFileCommentsTest : public DataFileTest {
protected:
    struct Form {
        const char* name;
        const char* extension;
        std::function<int(const std::string&)> write;
        std::function<int(const std::string&, RadioDataImage*, BlockFaultList*)> read;
    };

    void SetUp() override {
        DataFileTest::SetUp();
        FillRandomBlocks(image, 11);
        image.Image()->selected = DataTypeSet(std::span<const std::uint16_t>(kIds));
    }

    std::vector<Form> Forms() {
        return {
            {"plain", ".k482", [&](const std::string& p) { return WritePlainDataFile(p, image.Image()); },
             [](const std::string& p, RadioDataImage* i, BlockFaultList* f) {
                 return ReadPlainDataFile(p, i, nullptr, f);
             }},
            {"scrambled", ".h730",
             [&](const std::string& p) { return WriteScrambledDataFile(p, image.Image(), 0); },
             [](const std::string& p, RadioDataImage* i, BlockFaultList* f) {
                 return ReadScrambledDataFile(p, i, nullptr, f);
             }},
        };
    }

    // The lines of the form's file of the four blocks, with or without the
    // seal (the plain writer writes none: it is added as the scrambled
    // writer writes it).
    std::vector<std::string> Lines(const Form& form, bool sealed) {
        const std::string path = dir.File(std::string("written") + form.extension);
        EXPECT_EQ(form.write(path), 1);
        std::vector<std::string> lines = SplitTextLines(TempDir::Read(path));
        std::erase_if(lines, [](const std::string& line) { return IsCommentLine(line); });
        if (!sealed)
            return lines;
        DataFileSeal::BlockSet ids;
        for (std::uint16_t id : kIds) {
            ids.set(id);
            _address_t info{};
            GetDataTypeInfo(id, &info, 1);
            const std::size_t after = HeaderLine(lines, id) + 1 + (info.size + 15) / 16;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), "//sum:" + Sum(id));
        }
        lines.insert(lines.begin(), DataFileSeal::BlockListLine(ids));
        return lines;
    }

    // The line of a block's header, in either form.
    static std::size_t HeaderLine(const std::vector<std::string>& lines, std::uint16_t id) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string plain;
            if (IsCommentLine(lines[i]) || !UnscrambleLine(lines[i], plain) || plain.empty())
                plain = lines[i];
            std::uint16_t found = 0;
            if (!IsCommentLine(plain) && ParseDataBlockHeader(plain, found) && found == id)
                return i;
        }
        ADD_FAILURE() << "no header of " << id;
        return 0;
    }

    // Reads the text as the form's file: faults, and whether the blocks came back as written.
    bool ReadsWhole(const Form& form, const std::string& text, BlockFaultList& faults) {
        dir.Write(std::string("read") + form.extension, text);
        RadioImageHolder back;
        if (form.read(dir.File(std::string("read") + form.extension), back.Image(), &faults) != 1)
            return false;
        return std::all_of(std::begin(kIds), std::end(kIds), [&](std::uint16_t id) {
            _address_t info{};
            GetDataTypeInfo(id, &info, 1);
            return std::memcmp(GetDataAddr(id, image.Image()), GetDataAddr(id, back.Image()), info.size) == 0;
        });
    }

    std::string Sum(std::uint16_t id) {
        _address_t info{};
        GetDataTypeInfo(id, &info, 1);
        return FormatString("%08X", DataFileSeal::BlockSum(GetDataAddr(id, image.Image()), info.size));
    }
};

std::string Joined(const std::vector<std::string>& lines, const std::string& end, bool lastEnded) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() || lastEnded ? end : "");
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Every comment at every place of a file without the seal, in either form,
// with either line end and with the file's digits and keys in either case:
// every block reads whole.
TEST_F(DataFileCommentsTest, WithoutTheSealEveryCommentIsSkipped) {
    DataFileSeal::BlockSet all;
    for (std::uint16_t id : kIds)
        all.set(id);
    const std::string comments[] = {
        "//sum:" + Sum(kAcc),        // the sum the block has
        "//sum:00000000",            // a sum it has not
        Lower("//sum:" + Sum(kAcc)), // digits in lower case
        "//SUM:" + Sum(kAcc),
        DataFileSeal::BlockListLine(all), // the seal's first line: a seal only at the file's start
        "//",
        "// a note",
    };
    using Place = std::function<std::size_t(const std::vector<std::string>&)>;
    const struct {
        const char* name;
        Place at;
    } places[] = {
        {"first line", [](const auto&) { return std::size_t{0}; }},
        {"after a header", [](const auto& l) { return HeaderLine(l, kAcc) + 1; }},
        {"between data lines", [](const auto& l) { return HeaderLine(l, kAcc) + 3; }},
        {"after the last data line", [](const auto& l) { return HeaderLine(l, kAcc) + 7; }},
        {"between blocks", [](const auto& l) { return HeaderLine(l, kAcc + 3); }},
        {"last line", [](const auto& l) { return l.size(); }},
    };
    for (const Form& form : Forms()) {
        const std::vector<std::string> lines = Lines(form, false);
        for (const std::string& comment : comments) {
            for (const auto& place : places) {
                std::vector<std::string> edited = lines;
                const std::size_t at = place.at(edited);
                edited.insert(edited.begin() + static_cast<std::ptrdiff_t>(at), comment);
                for (const char* end : {"\r\n", "\n"}) {
                    for (bool lower : {false, true}) {
                        std::vector<std::string> cased = edited;
                        if (lower)
                            for (std::string& line : cased)
                                if (line != comment)
                                    line = Lower(line);
                        SCOPED_TRACE(std::string(form.name) + ", " + comment + ", " + place.name +
                                     (end[0] == '\r' ? ", CR LF" : ", LF") + (lower ? ", lower case" : ""));
                        BlockFaultList faults;
                        EXPECT_TRUE(ReadsWhole(form, Joined(cased, end, at != lines.size()), faults));
                        EXPECT_EQ(faults, BlockFaultList{});
                    }
                }
            }
        }
    }
}

// A sealed file stays sealed with other line ends and its digits in lower
// case, takes comments of its own anywhere, and still tells what it lost.
TEST_F(DataFileCommentsTest, ASealedFileIsCheckedAgainstItsSealWhateverItsLayout) {
    for (const Form& form : Forms()) {
        const std::vector<std::string> whole = Lines(form, true);
        ASSERT_TRUE(DataFileSeal::ReadBlockList(whole.front())) << form.name;
        const std::size_t acc = HeaderLine(whole, kAcc);
        // A block not read as written is not kept: blank, and not held.
        const struct {
            const char* name;
            std::function<void(std::vector<std::string>&)> edit;
            BlockFaultList faults;
            bool accKept;
        } cases[] = {
            {"notes in a block and between blocks",
             [&](auto& l) {
                 l.insert(l.begin() + static_cast<std::ptrdiff_t>(acc) + 2, "// note");
                 l.insert(l.begin() + 2, "// another");
             },
             {},
             true},
            {"cut after block 22", [&](auto& l) { l.resize(acc + 8); }, {{25, BlockFault::Missing}}, true},
            {"a data line lost",
             [&](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(acc) + 2); },
             {{kAcc, BlockFault::Short}},
             false},
            {"two data lines swapped",
             [&](auto& l) { std::swap(l[acc + 2], l[acc + 3]); },
             {{kAcc, BlockFault::SumDiffers}},
             false},
        };
        for (const auto& c : cases) {
            for (const char* end : {"\r\n", "\n"}) {
                SCOPED_TRACE(std::string(form.name) + ", " + c.name + (end[0] == '\r' ? ", CR LF" : ", LF"));
                std::vector<std::string> lines = whole;
                c.edit(lines);
                for (std::string& line : lines)
                    line = Lower(line);
                BlockFaultList faults;
                dir.Write(std::string("read") + form.extension, Joined(lines, end, true));
                RadioImageHolder back;
                ASSERT_EQ(form.read(dir.File(std::string("read") + form.extension), back.Image(), &faults),
                          1);
                EXPECT_EQ(faults, c.faults);
                EXPECT_EQ(back.Image()->Holds(kAcc), c.accKept);
                const std::uint8_t* written = GetDataAddr(kAcc, image.Image());
                const std::uint8_t* read = GetDataAddr(kAcc, back.Image());
                const bool blank = std::all_of(read, read + 96, [](std::uint8_t b) { return b == 0xFF; });
                EXPECT_EQ(blank, !c.accKept);
                if (c.accKept) {
                    EXPECT_TRUE(std::equal(read, read + 96, written));
                }
            }
        }
    }
}

} // namespace
