#pragma once
// The differential walk: each edit a user can make (a screen opened, every
// field given a value and OK; a value put into one field or cell of the main
// window, or Space on one of its cells, with the popup that opens walked the
// same way; an Edit-menu command) is made on data that hold every block, and
// then the same way on the same data lacking, one at a time, each block the
// edit read or changed there (every read the judge saw in its inputs, held
// or not, and every block whose bytes it changed), and the radio
// information and the destination. The data lack a block as a file lacks it:
// the file the walk saved, saved again without the block and opened.
//
// On data lacking a block an edit is right when it was refused whole and the
// user told (the box of settings not kept, the data as before), when it
// changed the blocks the data hold exactly as it changed them on the full
// data and no box said otherwise, or when the walk could make no edit there
// (the field showed the block blank and took no value). A refusal names
// the settings in the words of the window where the edit was made: a box
// that names the block by its own name is a fault too. Anything else is a
// fault of the walk, an edit the field took that changed nothing and told
// nothing where it changed the full data included: the user's value was
// lost without a word.
#include "editing/EditWalk.h"
#include "looking/DocumentWalkFixture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class DifferentialWalkFixture : public DocumentWalkFixture {
protected:
    // One edit as a user makes it, on the document as opened with the main
    // window shown as the walk began.
    struct Edit {
        std::string name;
        std::function<void()> act;
    };

    // What became of an edit on data lacking a block.
    enum class Outcome { Refused, Taken, Unchanged, NotMade, Fault };
    static const char* NameOf(Outcome outcome);

    struct Tally {
        int edits = 0;
        int runs = 0; // on data lacking a block
        std::map<Outcome, int> outcomes;
        std::set<std::uint16_t> lacking;     // the blocks the data lacked in a run
        std::set<std::uint16_t> cannotLack;  // blocks a file cannot lack (opened, the data hold them)
        std::set<std::string> windows;       // walked: the dialogs by template, the main window by arrangement
        std::set<std::string> controls;      // given a value or Space on the full data
    };

    void SetUp() override;
    void TearDown() override;

    // The document as it stands becomes the full data: saved as a file that
    // holds every block, which every run opens (or opens saved without one
    // block). The main window's grids start at their first cells in each run.
    void TakeFullData();
    // Opens the full data again, as each run does.
    void OpenFullData();
    // The group list with the channel information page beside it (View >
    // Change Display Mode), in every run from now on.
    void ShowZoneList();

    // The edit on the full data, then on the data lacking each block in
    // turn; the tally counts each run and the findings name each fault.
    void Judge(const Edit& edit);

    // The texts the screens of the commands and the main window show on a
    // random document of the radio (the seed's): the new values the walk
    // puts into their fields and cells. The full data are opened again.
    void TakeNewTextsFrom(unsigned seed, const std::vector<UINT>& commands);
    // The edit of one registered screen: opened by its command, every
    // field given a value, OK.
    Edit ScreenEdit(UINT command);
    // The edits of the main window as it shows now: a value put into each
    // of its fields and cells, and Space on each of its cells, one edit
    // each; choosers are the controls that only choose what it shows.
    std::vector<Edit> MainWindowEdits(const std::string& arrangement, const std::set<EditWalk::Chooser>& choosers);
    // A command of the main window's menus, as the menu sends it.
    void Command(UINT id);

    // The summary line of the tally, and the findings.
    std::string Summary() const;
    void PrintSummary(const std::string& what) const;

    Tally tally;
    std::string findings;

private:
    struct Snapshot {
        Bytes bytes; // the image, then its tags
        DataTypeSet held;
    };
    struct Run {
        Snapshot before;
        Snapshot after;
        DataTypeSet reads; // on the full data
        bool told = false;
        bool made = false;
        std::vector<std::string> boxes;
        // The values each window walked took, by place.
        std::vector<std::map<std::string, std::string>> puts;
    };

    // The edit on the full data (lacking none) or on the data lacking the
    // block; none when a file lacking the block cannot be opened as lacking
    // it. A run that discovers puts values of its own, the others put them
    // again.
    std::optional<Run> RunOn(const Edit& edit, std::optional<std::uint16_t> lacking, bool discover);
    // The edit on the full data with the values the run on lacking data
    // took, none where it took none.
    std::optional<Run> RunOnFullAsOn(const Edit& edit, const Run& lacking);
    bool Open(const std::string& path);
    std::string LackingFile(std::uint16_t id);
    Snapshot Snap() const;
    DataTypeSet ChangedTypes(const Bytes& before, const Bytes& after) const;
    Outcome Verdict(const Run& full, const Run& lacking, std::string* why) const;
    std::string ByteDifferences(const Bytes& expected, const Bytes& found) const;
    bool IsToldNotKept(const std::string& text) const;
    // Whether the box of a refusal names the lacking block by its own name
    // ("Speed Dial (ID 0041)"), which the user finds on no screen, rather
    // than the setting in the window's words: the data lack one block, so a
    // box that names it so names no store of the window that reached it.
    bool NamesTheBlockByItsOwnName(const Run& run, std::string* why) const;

    // Walks a window as the edit's next: on the full data with values of
    // its own (only: the places to come to, none for all) and on lacking
    // data with the values the full data's run put there. Space walks give
    // each cell Space both times. Every dialog the walk opens is walked too.
    void WalkWindow(QWidget* window, CDialog* dialog, EditWalk::Value value, const std::set<std::string>& only,
                    const std::set<EditWalk::Chooser>& choosers);
    void WalkDialog(CDialog& dialog);
    void WalkEveryDialog();

    std::string m_fullFile;
    std::map<std::uint16_t, std::string> m_lackingFiles;
    std::map<std::uint16_t, bool> m_canLack;
    EditWalk::Views m_views;
    std::string m_arrangement;
    // The new texts: of each dialog by its template, of the main window.
    std::map<UINT, ShownTexts> m_dialogTexts;
    ShownTexts m_mainWindowTexts;
    bool m_zoneList = false;
    // The data type of each byte of the image and its tags (kNoType: none).
    std::vector<std::uint16_t> m_typeOf;
    std::vector<std::string> m_notKeptStarts;

    // The run under way: whether it puts again what the run that
    // discovered the values put, the values each window it walked took
    // there, the next window.
    bool m_again = false;
    std::vector<std::map<std::string, std::string>> m_puts;
    std::vector<std::map<std::string, std::string>> m_putNow;
    std::size_t m_window = 0;
    int m_put = 0;
};
