/*
 * Keeps settings as text in an XML file, where a section is an element and each key a child of it.
 * The free functions go through one process-wide XmlProfile, opened on first use under the default
 * path or the one given to SetProfilePath. Normally a read loads the file afresh, and a write
 * loads, changes and saves it. Between Hold and the last matching Release, reads and writes share
 * one copy in memory, and the file is saved once at the end if anything was written.
 * ProfileWriteScope pairs the two calls.
 */
#include "share/program/XmlProfile.h"

#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "share/program/XmlDocument.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLineBreak = "\r\n";

// A new element goes last into its parent on a line of its own.
XmlNode AppendOnOwnLine(XmlNode parent, const std::string& name) {
    // An element added earlier left a line break behind it, so a leading one is needed only where
    // the parent does not end in text.
    if (parent.last_child().type() != pugi::node_pcdata)
        AppendText(parent, kLineBreak);
    XmlNode element = AppendElement(parent, name);
    AppendText(parent, kLineBreak);
    return element;
}

// Matches by local name, as the read path does, so a write finds the element that a read would
// return.
XmlNode FirstChildByLocalName(XmlNode parent, const std::string& name) {
    for (XmlNode child : parent.children())
        if (child.type() == pugi::node_element && LocalName(child) == name)
            return child;
    return {};
}

// The key element a read of the key takes: of the section elements that
// hold the key, the last one in document order wins. A write changes that
// one, so that what was written is what is read back.
XmlNode KeyReadBack(const std::vector<XmlNode>& sections, const std::string& key) {
    for (auto section = sections.rbegin(); section != sections.rend(); ++section)
        if (XmlNode element = FirstChildByLocalName(*section, key))
            return element;
    return {};
}

// The C library's atoi: leading white space, a sign, the leading digits.
int LeadingNumber(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n\v\f");
    return start == std::string::npos ? 0 : ParseLeadingInt(text.substr(start));
}

struct ProcessProfile {
    std::mutex lock;
    std::string path; // empty: the default file
    std::shared_ptr<XmlProfile> profile;
};

ProcessProfile& Process() {
    static ProcessProfile state;
    return state;
}

std::shared_ptr<XmlProfile> CurrentProfile() {
    ProcessProfile& state = Process();
    std::lock_guard<std::mutex> guard(state.lock);
    if (!state.profile) {
        std::string path = state.path.empty() ? SettingsFilePath(GetModuleBaseName() + ".xml") : state.path;
        state.profile = std::make_shared<XmlProfile>(std::move(path));
    }
    // Shared ownership keeps a profile alive for a caller still using it when SetProfilePath drops
    // it.
    return state.profile;
}

} // namespace

const char* const XmlProfile::kSkeleton = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                          "<InitialFile>\r\n</InitialFile>";

// The file as read at the first Hold, with the writes since.
struct XmlProfile::HeldCopy {
    XmlDocument document;
    bool loaded = false;
    bool written = false;
};

XmlProfile::XmlProfile(std::string path, AtomicFileWriter& writer)
    : m_path(std::move(path)), m_writer(writer) {}

// Defined here because destroying m_held needs the complete HeldCopy.
XmlProfile::~XmlProfile() = default;

std::optional<std::string> XmlProfile::ReadValue(const std::string& section, const std::string& key) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_holds > 0) {
        const HeldCopy& held = Held();
        return held.loaded ? GetXmlNodeValueByPath({section, key}, held.document) : std::nullopt;
    }
    XmlDocument document;
    if (document.Load(m_path, XmlSpace::Keep) != XmlDocument::kLoaded)
        return std::nullopt;
    return GetXmlNodeValueByPath({section, key}, document);
}

int XmlProfile::WriteValues(const std::string& section, const std::vector<std::string>& keys,
                            const std::vector<std::string>& values) {
    const std::size_t count = std::min(keys.size(), values.size());
    // A name no element may carry would make a file that no longer parses,
    // and the next write would then start over without the user's settings.
    if (!IsXmlName(section) || !std::all_of(keys.begin(), keys.begin() + count, IsXmlName))
        return 0;

    std::lock_guard<std::mutex> guard(m_lock);
    XmlDocument loaded;
    XmlDocument* document = &loaded;
    if (m_holds > 0) {
        HeldCopy& held = Held();
        if (!held.loaded && !StartOver(held.document))
            return 0;
        held.loaded = true;
        held.written = true;
        document = &held.document;
    } else if (loaded.Load(m_path, XmlSpace::Keep) != XmlDocument::kLoaded && !StartOver(loaded)) {
        return 0;
    }

    XmlNode root = document->DocumentElement();
    bool keyExisted = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<XmlNode> sections = ElementsByTagName(root, section);
        if (sections.empty()) {
            SetNodeText(AppendOnOwnLine(root, section), kLineBreak);
            sections = ElementsByTagName(root, section);
        }
        XmlNode element = KeyReadBack(sections, keys[i]);
        if (element)
            keyExisted = true;
        else
            element = AppendOnOwnLine(sections.front(), keys[i]);
        SetNodeText(element, values[i]);
    }
    // 1 says that at least one of the keys was there before. Writing only new keys gives 0 even
    // when it succeeds, so 0 is not proof of a failure. While held, saving is left to Release.
    if (m_holds > 0)
        return keyExisted ? 1 : 0;
    return loaded.Save(m_path, m_writer) && keyExisted ? 1 : 0;
}

void XmlProfile::Hold() {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_holds;
}

void XmlProfile::Release() {
    std::lock_guard<std::mutex> guard(m_lock);
    // A Release without a Hold is ignored, and of two nested holds only the second release goes on
    // to save.
    if (m_holds == 0 || --m_holds > 0)
        return;
    // Moved out of the member, so that the next Hold starts from the file again.
    const std::unique_ptr<HeldCopy> held = std::move(m_held);
    if (held && held->written)
        held->document.Save(m_path, m_writer);
}

// Loads at the first read or write after Hold, not in Hold itself. The caller must already own
// m_lock.
XmlProfile::HeldCopy& XmlProfile::Held() {
    if (!m_held) {
        m_held = std::make_unique<HeldCopy>();
        m_held->loaded = m_held->document.Load(m_path, XmlSpace::Keep) == XmlDocument::kLoaded;
    }
    return *m_held;
}

bool XmlProfile::StartOver(XmlDocument& document) const {
    std::error_code ec;
    // A file that exists but did not load is copied aside first. If that fails the write is
    // refused, so the skeleton does not overwrite the user's only copy.
    if (fs::exists(m_path, ec) && !KeepDamagedCopy())
        return false;
    document.LoadText(kSkeleton, XmlSpace::Keep);
    return true;
}

bool XmlProfile::KeepDamagedCopy() const {
    std::error_code ec;
    fs::copy_file(m_path, m_path + ".bad", fs::copy_options::overwrite_existing, ec);
    return !ec;
}

int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) {
    const std::optional<std::string> text = CurrentProfile()->ReadValue(section, key);
    return (text && !text->empty()) ? LeadingNumber(*text) : defaultValue;
}

std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue) {
    // An element that is present but empty counts as a value here, whereas GetProfileInt takes its
    // default for it.
    return CurrentProfile()->ReadValue(section, key).value_or(defaultValue);
}

int WriteProfileInt(const std::string& section, const std::string& key, int value) {
    return CurrentProfile()->WriteValues(section, {key}, {std::to_string(value)});
}

int WriteProfileString(const std::string& section, const std::string& key, const std::string& value) {
    return CurrentProfile()->WriteValues(section, {key}, {value});
}

// A std::string must not be built from a null pointer, so null is written as empty text.
int WriteProfileString(const std::string& section, const std::string& key, const char* value) {
    return WriteProfileString(section, key, std::string(value ? value : ""));
}

void SetProfilePath(const std::string& path) {
    ProcessProfile& state = Process();
    std::lock_guard<std::mutex> guard(state.lock);
    state.path = path;
    // The next use opens the new path; an empty one brings back the default file.
    state.profile.reset();
}

std::string GetProfilePath() {
    return CurrentProfile()->Path();
}

// Keeps the profile it started with, so the destructor releases that same one even if
// SetProfilePath has run in between.
ProfileWriteScope::ProfileWriteScope() : m_profile(CurrentProfile()) {
    m_profile->Hold();
}

ProfileWriteScope::~ProfileWriteScope() {
    m_profile->Release();
}
