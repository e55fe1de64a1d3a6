/*
 * Loads a resource script from a file or from the program's embedded resources, has it tokenized
 * and parsed, and answers lookups by numeric id. Load reads the bytes and hands them to Parse with
 * a reader bound to the script's own folder; Parse has the maps filled that the finders then
 * search without changing them.
 */
#include "platform/win/resources/ResourceScript.h"

#include "platform/sys/files/RegularFile.h"
#include "platform/win/resources/RcError.h"
#include "platform/win/resources/RcLexer.h"
#include "platform/win/resources/RcParser.h"

#include <QFile>

namespace {

// The program's scripts hold a few hundred kilobytes.
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

// A script built into the program (a path of its resources, ":/...") or a
// file, which must be a regular one: a FIFO in its place would hold the start.
bool ReadScript(const std::string& path, std::string& bytes) {
    if (path.rfind(":/", 0) != 0)
        return ReadRegularFile(path, kMaxScriptBytes, bytes).Ok();
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray read = file.readAll();
    bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
    return true;
}

// The result points into the map, so it lasts no longer than the script that owns the map.
template <class Map> const typename Map::mapped_type* FindIn(const Map& map, UINT id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

ResourceScript ResourceScript::Parse(std::string_view text, const std::string& source,
                                     const RcIncludeReader& include) {
    ResourceScript script;
    RcDefines defined;
    // Tokenize finishes before Parse is entered and fills defined on the way, so the loop below
    // has to follow this call.
    RcParser::Parse(RcLexer::Tokenize(text, source, include, &defined), source, script);
    // Turned round from name to number for NamesOf; a multimap, since several names may share one
    // number.
    for (const auto& [name, number] : defined)
        script.m_names.emplace(number, name);
    return script;
}

ResourceScript ResourceScript::Load(const std::string& path) {
    std::string bytes;
    if (!ReadScript(path, bytes))
        throw RcError(path, 0, "", "cannot read the resource script");
    // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0: "app/main.rc" gives "app/",
    // "main.rc" an empty folder.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    // An embedded script's headers are embedded beside it, so one reader serves both.
    ResourceScript script = Parse(bytes, path, IncludeFrom(folder));
    script.m_folder = folder;
    return script;
}

RcIncludeReader ResourceScript::IncludeFrom(const std::string& folder) {
    // An empty folder stays empty, as a '/' added to it would turn relative names into paths from
    // the root. The reader captures its own copy because it may outlive the argument.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    return [prefix](const std::string& name) -> std::optional<std::string> {
        std::string text;
        if (!ReadScript(prefix + name, text))
            return std::nullopt;
        return text;
    };
}

const DialogTemplate* ResourceScript::FindDialog(UINT id) const {
    return FindIn(m_dialogs, id);
}
const MenuTemplate* ResourceScript::FindMenu(UINT id) const {
    return FindIn(m_menus, id);
}
const AcceleratorTemplate* ResourceScript::FindAccelerators(UINT id) const {
    return FindIn(m_accelerators, id);
}
const ToolBarTemplate* ResourceScript::FindToolBar(UINT id) const {
    return FindIn(m_toolbars, id);
}
const std::string* ResourceScript::FindString(UINT id) const {
    return FindIn(m_strings, id);
}

std::string ResourceScript::FindImageFile(UINT id) const {
    const std::string* file = FindIn(m_images, id);
    return file ? m_folder + *file : std::string();
}

std::vector<std::string> ResourceScript::NamesOf(long number) const {
    std::vector<std::string> names;
    const auto [first, last] = m_names.equal_range(number);
    for (auto it = first; it != last; ++it)
        names.push_back(it->second);
    return names;
}
