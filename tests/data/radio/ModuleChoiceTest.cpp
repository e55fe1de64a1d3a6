// The one reading of a module file's name and the one order of the modules
// a write takes, which both programs use.
#include "data/radio/ModuleChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleChoice, ANameGivesItsNumberFromDigitsAloneAndItsKindFromTheWholeExtension) {
    const struct {
        const char* name;
        std::size_t letters;
        std::int64_t number;
        ModuleKind kind;
        bool valid;
    } cases[] = {
        {"xxx3.f482", 3, 3, ModuleKind::Plain, true},
        {"XXX3.F730", 3, 3, ModuleKind::Scrambled, true},
        {"xxx0009.f482", 3, 9, ModuleKind::Plain, true},
        {"xxxx0000000000000000000000000007.f482", 4, 7, ModuleKind::Plain, true},
        {"xxx16777215.f482", 3, 16777215, ModuleKind::Plain, true},
        {"xxx99999999999999999999999.f482", 3, kModuleNumberBeyondRadio, ModuleKind::Plain, true},
        {"xxx+3.f482", 3, -1, ModuleKind::Plain, false},
        {"xxx 3.f482", 3, -1, ModuleKind::Plain, false},
        {"xxx-3.f482", 3, -1, ModuleKind::Plain, false},
        {"xxx3a.f482", 3, -1, ModuleKind::Plain, false},
        {"xxx.f482", 3, -1, ModuleKind::Plain, false},
        {"xxx3", 3, -1, ModuleKind::None, false},
        {"xx", 3, -1, ModuleKind::None, false},
        {"xxx3.f482.bak", 3, 3, ModuleKind::None, false},
        {"xxx3.f4820", 3, 3, ModuleKind::None, false},
        {"xxx3.txt", 3, 3, ModuleKind::None, false},
        {"x.x3.f482", 3, 3, ModuleKind::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModuleFileName name = ReadModuleName(c.name, c.letters);
        EXPECT_EQ(name.number, c.number);
        EXPECT_EQ(name.kind, c.kind);
        EXPECT_EQ(name.valid, c.valid);
    }
}

// Names of one number keep the folder's order, whatever their zeros; a
// module at or below the radio's number comes only when forced; names
// whose letters do not fit the radio never come.
TEST(ModuleChoice, ModulesComeByNumberAndNamesOfOneNumberInTheFoldersOrder) {
    const std::vector<std::string> folder = {"xxx0009.f482", "xxx003.f482", "xxx03.f482", "xxx1.f482",
                                             "xxx2.f482",    "xxx3.f482",   "yyy4.f482",  "xxx5.txt"};
    const auto names = [](const std::vector<ChosenModule>& chosen) {
        std::vector<std::string> out;
        for (const ChosenModule& module : chosen)
            out.push_back(module.name + "=" + std::to_string(module.number));
        return out;
    };
    const auto forRadio = [](const std::string& letters) { return letters == "xxx"; };
    const auto forced = [](const std::string& name) { return name == "xxx1.f482"; };

    EXPECT_EQ(names(ChooseModules(folder, 0, 3, forRadio, forced)),
              (std::vector<std::string>{"xxx1.f482=1", "xxx2.f482=2", "xxx003.f482=3", "xxx03.f482=3",
                                        "xxx3.f482=3", "xxx0009.f482=9"}));
    EXPECT_EQ(names(ChooseModules(folder, 3, 3, forRadio, forced)),
              (std::vector<std::string>{"xxx1.f482=1", "xxx0009.f482=9"}));

    // A folder of many names of three numbers, more than a sort keeps in
    // order by chance: each number's names still come in the folder's order.
    std::vector<std::string> many;
    std::vector<std::string> expected[3];
    for (int i = 0; i < 60; ++i) {
        const int number = 3 - i % 3;
        many.push_back("xxx" + std::string(static_cast<std::size_t>(i / 3), '0') + std::to_string(number) +
                       ".f482");
        expected[number - 1].push_back(many.back() + "=" + std::to_string(number));
    }
    std::vector<std::string> inOrder;
    for (const std::vector<std::string>& ofNumber : expected)
        inOrder.insert(inOrder.end(), ofNumber.begin(), ofNumber.end());
    EXPECT_EQ(names(ChooseModules(many, 0, 3, forRadio, forced)), inOrder);
}

} // namespace
