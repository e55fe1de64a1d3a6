#pragma once
// The user's settings in one XML file, "<program base name>.xml" by the
// settings-file rule: root InitialFile, one element per section, one element
// per key whose text is the value. Every read loads the file and every write
// loads, changes and saves it whole (an action that stores many settings
// holds the file, see ProfileWriteScope); no key is ever deleted. A file that does
// not parse is kept as "<name>.bad" before a write replaces it, and saves go
// through a temporary file, so neither a damaged file nor a crash during a
// save costs the user his other settings.
#include "platform/sys/files/AtomicFileWriter.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class XmlDocument;

class XmlProfile {
public:
    explicit XmlProfile(std::string path, AtomicFileWriter& writer = DefaultFileWriter());
    ~XmlProfile();

    const std::string& Path() const { return m_path; }

    // The text of the first key element below each section element, the last
    // section in document order winning; none when the file cannot be loaded
    // or no section holds the key.
    std::optional<std::string> ReadValue(const std::string& section, const std::string& key);
    // Stores each key with its value (up to the shorter list) and saves: in
    // the key element that ReadValue reads, or, when no section element
    // holds the key, in a new one in the first section element. Nonzero only
    // when the file was saved and a key element existed before.
    int WriteValues(const std::string& section, const std::vector<std::string>& keys,
                    const std::vector<std::string>& values);

    // While held, the file is read once; reads and writes work on that
    // copy and the last Release saves it, once, if anything was written
    // (a write then reports as if it had been saved). Holds nest.
    void Hold();
    void Release();

    // The text a missing or unparsable file is replaced by at a write.
    static const char* const kSkeleton;

private:
    struct HeldCopy;

    HeldCopy& Held();
    // Makes a document that did not load the skeleton; false when a damaged
    // file could not be kept first.
    bool StartOver(XmlDocument& document) const;
    bool KeepDamagedCopy() const;

    std::string m_path;
    AtomicFileWriter& m_writer;
    std::mutex m_lock; // a read never sees a write half done; two writes never lose one another
    int m_holds = 0;
    std::unique_ptr<HeldCopy> m_held;
};

// Holds the program's profile for an action that stores many settings (the
// widths of every grid, the panes it replaces), so that the file is written
// once at its end instead of once a setting.
class ProfileWriteScope {
public:
    ProfileWriteScope();
    ~ProfileWriteScope();
    ProfileWriteScope(const ProfileWriteScope&) = delete;
    ProfileWriteScope& operator=(const ProfileWriteScope&) = delete;

private:
    std::shared_ptr<XmlProfile> m_profile;
};

// The program's profile, used by every setting of both the screens and the
// data and link layers; none of them needs the application object.
int GetProfileInt(const std::string& section, const std::string& key, int defaultValue);
std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue = std::string());
int WriteProfileInt(const std::string& section, const std::string& key, int value);
int WriteProfileString(const std::string& section, const std::string& key, const std::string& value);
// An absent (null) value stores the empty text; nothing is ever deleted.
int WriteProfileString(const std::string& section, const std::string& key, const char* value);

// The file the four functions above use; an empty path restores the default,
// SettingsFilePath(GetModuleBaseName() + ".xml").
void SetProfilePath(const std::string& path);
std::string GetProfilePath();
