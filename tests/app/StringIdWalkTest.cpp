// Every string the program loads by id is in the string table of the
// resource script: the test follows each id from the calls that load a
// string (and the functions that pass an id on to them) to the constant,
// name (resources/ResourceIds.h) or number it comes from, and walks the
// tables that hold ids.
#include "platform/win/resources/ResourceScript.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Folders of HS730's own code (the window layer serves both programs and
// loads only the framework's strings).
const char* const kFolders[] = {"app", "share", "data", "serial", "ui", "channels"};

// Calls that load a string by id, and the position of each id argument.
struct Loader {
    const char* name;
    std::vector<int> idArguments;
};
const Loader kLoaders[] = {
    {"LoadTranslatedString", {0}}, {"HasStringTranslation", {0}},    {"FormatTranslatedString", {0}},
    {"LoadResourceString", {0}},   {"TranslatedMessageBox", {0, 2}}, {"ShowWorkerMessage", {0}},
    {"ShowFailure", {0}},          {"ReportTypesLeftToRadio", {1}},
};

// Arguments of those calls that are not constants, and why their ids are
// covered elsewhere.
const std::set<std::string> kFollowedElsewhere = {
    "textId",         // a parameter of one of the loaders above: its callers are walked
    "stringId",       // the same
    "captionId",      // the same
    "id",             // the definitions of the loaders, and the status table below
    "row->messageId", // the result table below
    "row->captionId", // the result table below
    "nID",            // status-bar prompts of menu commands: a command may have none
    "line.text",      // the damaged-file question's lines, each shown by the document's tests
};

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments of the call whose opening parenthesis is at open.
std::vector<std::string> Arguments(const std::string& text, std::size_t open) {
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(')
            ++depth;
        if (c == ')' && depth-- == 0)
            break;
        if (c == ',' && depth == 0)
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    for (std::string& argument : arguments)
        argument = std::regex_replace(argument, std::regex("^\\s+|\\s+$"), "");
    return arguments;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The opening parenthesis of each call of the function: its name as a word
// of its own, then "(" after any blanks. A plain search: a regular
// expression over every source file takes half a minute.
std::vector<std::size_t> CallsOf(const std::string& text, const std::string& name) {
    std::vector<std::size_t> opens;
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size())) {
        if (at > 0 && IsWordCharacter(text[at - 1]))
            continue;
        std::size_t open = at + name.size();
        while (open < text.size() && std::isspace(static_cast<unsigned char>(text[open])) != 0)
            ++open;
        if (open < text.size() && text[open] == '(')
            opens.push_back(open);
    }
    return opens;
}

struct Source {
    std::string path;
    std::string text;
};

class StringIdWalk {
public:
    StringIdWalk() {
        for (const char* folder : kFolders)
            for (const auto& entry : fs::recursive_directory_iterator(fs::path(HS_SOURCE_DIR) / folder))
                if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                    m_sources.push_back(
                        {fs::relative(entry.path(), HS_SOURCE_DIR).string(), Read(entry.path())});
        static const std::regex constant("\\b([A-Za-z_]\\w*)\\s*=\\s*([0-9]+)\\s*[;,}]");
        for (const Source& source : m_sources)
            for (std::sregex_iterator m(source.text.begin(), source.text.end(), constant), end; m != end; ++m)
                m_constants[(*m)[1]][source.path] = std::stoul((*m)[2]);
        // The string ids' names, and the constants that take one of them.
        const std::string header = Read(fs::path(HS_RESOURCES_DIR) / "ResourceIds.h");
        static const std::regex define("#define\\s+(IDS_\\w+)\\s+([0-9]+)");
        std::map<std::string, unsigned> names;
        for (std::sregex_iterator m(header.begin(), header.end(), define), end; m != end; ++m) {
            names[(*m)[1]] = static_cast<unsigned>(std::stoul((*m)[2]));
            m_constants[(*m)[1]]["resources/ResourceIds.h"] = names[(*m)[1]];
        }
        static const std::regex named("\\b([A-Za-z_]\\w*)\\s*=\\s*(IDS_\\w+)\\s*[;,}]");
        for (const Source& source : m_sources)
            for (std::sregex_iterator m(source.text.begin(), source.text.end(), named), end; m != end; ++m)
                if (const auto name = names.find((*m)[2]); name != names.end())
                    m_constants[(*m)[1]][source.path] = name->second;
    }

    // Every id argument of every loader call: its file, text and the id it
    // names (0 when it names none).
    struct Use {
        std::string path;
        std::string argument;
        unsigned id;
    };
    std::vector<Use> Uses() const {
        std::vector<Use> uses;
        for (const Source& source : m_sources) {
            for (const Loader& loader : kLoaders) {
                for (const std::size_t open : CallsOf(source.text, loader.name)) {
                    const std::vector<std::string> arguments = Arguments(source.text, open);
                    for (int index : loader.idArguments) {
                        if (static_cast<std::size_t>(index) >= arguments.size())
                            continue;
                        const std::string& argument = arguments[static_cast<std::size_t>(index)];
                        if (!IsDeclaration(argument))
                            uses.push_back({source.path, argument, IdOf(source.path, argument)});
                    }
                }
            }
        }
        return uses;
    }

private:
    // A parameter of the loader's own declaration ("unsigned id").
    static bool IsDeclaration(const std::string& argument) {
        static const std::regex declaration("[A-Za-z_][\\w:<>]*[\\s*&]+[A-Za-z_]\\w*");
        return std::regex_match(argument, declaration);
    }

    // A number, or a constant defined in the same file, else anywhere once.
    unsigned IdOf(const std::string& path, const std::string& argument) const {
        if (std::regex_match(argument, std::regex("[0-9]+")))
            return static_cast<unsigned>(std::stoul(argument));
        const std::string name = std::regex_replace(argument, std::regex("^.*::"), "");
        const auto found = m_constants.find(name);
        if (found == m_constants.end())
            return 0;
        if (const auto here = found->second.find(path); here != found->second.end())
            return here->second;
        std::set<unsigned> values;
        for (const auto& [file, value] : found->second)
            values.insert(value);
        return values.size() == 1 ? *values.begin() : 0;
    }

    std::vector<Source> m_sources;
    std::map<std::string, std::map<std::string, unsigned>> m_constants;
};

TEST(StringIdWalkTest, EveryLoadedStringIsInTheStringTable) {
    const ResourceScript script = ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc");
    auto expectString = [&](unsigned id, const std::string& where) {
        const std::string* text = script.FindString(id);
        EXPECT_TRUE(text != nullptr && !text->empty()) << "string " << id << " (" << where << ") is missing";
    };
    std::set<unsigned> walked;
    for (const StringIdWalk::Use& use : StringIdWalk().Uses()) {
        const std::string where = use.path + ": " + use.argument;
        if (use.id != 0) {
            expectString(use.id, where);
            walked.insert(use.id);
        } else {
            EXPECT_TRUE(kFollowedElsewhere.contains(use.argument))
                << "cannot follow the string id of " << where;
        }
    }
    ASSERT_FALSE(TransferResultTable().empty());
    for (const TransferResultRow& row : TransferResultTable()) {
        expectString(row.messageId, "result " + std::to_string(row.code));
        expectString(row.captionId, "result caption " + std::to_string(row.code));
    }
    for (int code = 1; code <= kStatusFirstSwitchOnAlignment; ++code)
        if (const unsigned id = TransferStatusStringId(code))
            expectString(id, "status " + std::to_string(code));
    // The two strings that were once missing are among the walked ones.
    EXPECT_TRUE(walked.contains(109));
    EXPECT_TRUE(walked.contains(33203));
    EXPECT_EQ(*script.FindString(109), "Out of Frequency Range!");
    EXPECT_EQ(*script.FindString(33203), "Product Type Error !");
}

} // namespace
