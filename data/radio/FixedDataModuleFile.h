#pragma once
// One fixed-data module: a fixed-data file in the Modules folder whose name
// says which radios it is for and carries its number, and whose INI part
// says which radios it applies to and which bytes it changes. The file is
// read when the module is opened, the one way every fixed-data file is read
// (ReadFixedDataFile): its INI part is kept as the INI functions read it,
// the rest only as a sum of all its lines. Each program reads the file once
// more when it comes to apply the module, for its blocks, and takes them
// only when every line is the one that first reading saw: a write applies
// the file it chose or nothing of it, and holds one module's blocks at a
// time however large the files are. Every value is read as a settings file
// would be (a 260-character buffer, an empty text taking the default).
#include "data/files/FixedDataFile.h"
#include "data/image/RadioDataImage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class ModuleKind { None, Scrambled, Plain };

// How a module's blocks came when a write read them to apply the module,
// or why it could not apply them.
enum class ModuleBlocksRead {
    Whole,      // the file as the write first read it
    Unreadable, // far larger than a fixed-data file can be, or failing part-way
    Removed,    // no longer there
    Changed,    // read whole, but no longer the file the write first read
    Refused,    // the radio refused to give data the module reads (ModuleRadioTypes)
    WrongSize,  // read whole, but a block its entries write from is not of its type's size
};

// What a module's file name says: its pattern letters, the module number
// and the kind its extension gives (ReadModuleName).
struct ModuleFileName {
    bool valid = false; // the number ends at the dot and the kind is known
    std::int64_t number = 0;
    ModuleKind kind = ModuleKind::None;
    std::string patternLetters;
};

// A name of HS730's form, with three pattern letters.
ModuleFileName ParseModuleFileName(const std::string& fileName);
// True when each of the three pattern letters is "x" or names this radio
// ("h"; "u" for band type 4, else "v"; "a" + the frequency type).
bool ModulePatternMatchesRadio(const std::string& patternLetters, const RadioDataImage* image);

class FixedDataModuleFile {
public:
    explicit FixedDataModuleFile(std::string path);

    const std::string& Path() const { return m_path; }
    const ModuleFileName& Name() const { return m_name; }

    std::string ReadString(const std::string& section, const std::string& key) const;
    // strtol in base 16 or 10 of the text; the default when it is empty.
    std::int64_t ReadHex(const std::string& section, const std::string& key, std::int64_t defaultValue) const;
    std::int64_t ReadDecimal(const std::string& section, const std::string& key,
                             std::int64_t defaultValue) const;
    bool HasValue(const std::string& section, const std::string& key) const;

    // Whether the file was read whole: one that could not be (missing, far
    // too large, failing part-way) has neither keys nor blocks.
    bool IsRead() const { return m_read; }

    bool IsForced() const;
    // ENTRY_NUM, at most FixedDataIniPart::kMostEntries.
    std::int64_t EntryCount() const;

    // The block lines after the marker, read from the file again; they give
    // false when the file was not read whole at either reading or any of
    // its lines is no longer that of the first (what was handed is then not
    // to be kept), and say which in read (when given).
    FixedDataBlockLines BlockLines(ModuleBlocksRead* read = nullptr) const;
    // Resets the image and reads the module's data blocks into it with the
    // reader of its kind, listing them in stored and those not taken whole
    // in rejected (when given); the image is left as it was unless they
    // come Whole.
    ModuleBlocksRead ReadBlocks(RadioDataImage* image, StoredBlockList* stored = nullptr,
                                RejectedIdList* rejected = nullptr) const;

private:
    std::string m_path;
    ModuleFileName m_name;
    FixedDataIniPart m_ini;
    std::uint64_t m_lineSum = 0; // of every line of the file (LineSum)
    bool m_read = false;
};

// The three checks of a module against the radio; 1 when it applies.
int CheckModuleVersions(const FixedDataModuleFile& module, const RadioDataImage* image);
int CheckModuleProductName(const FixedDataModuleFile& module, const RadioDataImage* image);
int CheckModuleDateWindow(const FixedDataModuleFile& module, const RadioDataImage* image);
// All three.
bool ModuleAppliesToRadio(const FixedDataModuleFile& module, const RadioDataImage* image);

// The text split at ';', empty pieces left out.
std::vector<std::string> SplitModuleList(const std::string& text);

// The rules both programs apply to a module's OVERWRITE section, on values
// each takes from its own picture of the radio.
// ARM, DSP and product version each within MIN..MAX (MAX 0 = no upper bound).
bool ModuleVersionsInWindows(const FixedDataModuleFile& module,
                             const std::array<std::uint32_t, 3>& armDspProduct);
// Some PRD_NAME pattern matches: each of its characters "*" or the name's
// character at that place, without case; an empty PRD_NAME matches nothing.
bool ModuleProductNameMatches(const FixedDataModuleFile& module, const std::string& name);
// TIME_BEGIN <= date (yyyymmdd) < TIME_END, TIME_END 0 being no end.
bool ModuleDateInWindow(const FixedDataModuleFile& module, std::uint32_t date);
// The identity data types whose values the module's checks compare:
// product data (3) for its product name always, the ARM (1), DSP (2) and
// product (3) versions and the serial number's production date (4) only
// where the module gives a window (a bound other than 0), since a window
// of 0 to 0 lets every value through.
std::vector<std::uint16_t> ModuleIdentityTypes(const FixedDataModuleFile& module);

// The regular files of a Modules folder, in name order without regard to
// case; none when the folder cannot be read.
std::vector<std::string> ListModuleFolder(const std::string& folder);
