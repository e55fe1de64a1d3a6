/*
 * Makes each edit on data that hold every block, notes which blocks it read or changed, then
 * repeats it on copies of the data lacking one of those blocks and judges the two results against
 * each other. Judge drives it: RunOn opens a file, takes a snapshot, acts and takes another;
 * Verdict compares the snapshots, and tally and findings gather the outcomes. The values found by
 * the discovering run stay in m_puts, which the later runs put again window by window, so windows
 * must open in the same order each time. TakeFullData has to come before anything that opens the
 * full data or judges an edit, since it writes the file and fills the byte map used here.
 */
#include "differential/DifferentialWalkFixture.h"

#include "app/document/DocumentDataFile.h"
#include "data/image/EditReads.h"
#include "data/types/DataTypeRegistry.h"
#include "looking/LookWalk.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <sstream>

namespace {

// The controls of a dialog that choose what it shows (the channel of the
// Channel Information window, a list of the Contact List screen) rather
// than hold a value: the walk leaves them alone.
const std::set<EditWalk::Chooser> kDialogChoosers{{0, IDC_CHANNEL_INFO_PAGE_LIST_NO},
                                                   {0, IDC_RX_GROUP_LIST_VIEW_GROUP_LIST_NO}};

// The radio information and the destination: every edit is made on data
// lacking each, whatever it read.
constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kDestination = 6;

// A block's own name in the box of settings not kept: "(ID 0041)".
bool HasBlockName(const std::string& text) {
    // The four digits stand at offsets 4 to 7 from the opening bracket and the closing one at 8,
    // so nine characters must remain: the size is tested first to keep the index in range. A "(ID
    // " that fails moves the search on by one character, so a later match in the same text is
    // still found.
    for (std::size_t at = text.find("(ID "); at != std::string::npos; at = text.find("(ID ", at + 1))
        if (at + 9 <= text.size() && text[at + 8] == ')' &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                        text.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
            return true;
    return false;
}

// Whether a window of the lacking data's run took no value at a place
// where the full data's took one: a field the lacking data leave disabled,
// as one whose setting they cannot decide.
bool TookFewerValues(const std::vector<std::map<std::string, std::string>>& lacking,
                     const std::vector<std::map<std::string, std::string>>& full) {
    // Only the presence of a place counts, not its value: a different value put at the same place
    // is not fewer. A window that never opened on the lacking data counts as soon as the full
    // data's window has a place. Places only the lacking data have are ignored.
    for (std::size_t window = 0; window < full.size(); ++window)
        for (const auto& [place, put] : full[window])
            if (window >= lacking.size() || lacking[window].count(place) == 0)
                return true;
    return false;
}

// The bytes of every data type whose block lies in the image or its tags,
// one buffer: the image first.
std::size_t TagStart() {
    // Snapshots and m_typeOf share this layout, so one index means the same byte in both: tag byte
    // 16 is index kSize + 16.
    return RadioDataImage::kSize;
}

} // namespace

const char* DifferentialWalkFixture::NameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Refused:
        return "refused and told";
    case Outcome::Taken:
        return "taken as on the full data";
    case Outcome::Unchanged:
        return "changed nothing, as on the full data";
    case Outcome::NotMade:
        return "no edit to make";
    case Outcome::Fault:
        return "faults";
    }
    // Reached only by a value outside the enumerators; without a default label a compiler can
    // still warn of one that has no case.
    return "?";
}

void DifferentialWalkFixture::SetUp() {
    DocumentWalkFixture::SetUp();
    messageBoxes.DeclineOthers();
    // The box of settings not kept, known by its text up to the settings it
    // names, in each of its forms.
    for (const unsigned id : {IDS_CHANGES_NOT_KEPT_FILE, IDS_CHANGES_NOT_KEPT_UPLOAD,
                              IDS_CHANGES_DEPENDING_NOT_KEPT_FILE, IDS_CHANGES_DEPENDING_NOT_KEPT_UPLOAD}) {
        const std::string text = LoadTranslatedString(id);
        // A text with no '%' is kept whole, since find then gives npos and substr takes
        // everything.
        m_notKeptStarts.push_back(text.substr(0, text.find('%')));
    }
}

void DifferentialWalkFixture::TearDown() {
    // The recorder may still point into a run's local set and the fallback captures this fixture,
    // so both are let go before the base class tears down, even when a test ended early.
    EditReads::RecordEveryInputRead(nullptr);
    modal.SetFallback(nullptr);
    DocumentWalkFixture::TearDown();
}

void DifferentialWalkFixture::TakeFullData() {
    RadioImageHolder full = Doc()->MakeWorkingCopy();
    m_fullFile = dir.File("full.h730");
    ASSERT_EQ(WriteDocumentDataFile(m_fullFile, full.Image()), 1);
    // The saved lacking files and the knowledge of which blocks can be lacked were derived from
    // the former full data, so they go with it.
    m_lackingFiles.clear();
    m_canLack.clear();
    // Which data type each byte belongs to.
    m_typeOf.assign(RadioDataImage::kSize + TagDataBuffer::kSize, kDataTypeTableEnd);
    const RadioDataImage* image = full.Image();
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        const std::uint8_t* block = GetDataAddr(id, image);
        if (GetDataTypeInfo(id) != 1 || block == nullptr)
            continue;
        // The tags lie in a buffer of their own, so the block's address decides which base its
        // offset is counted from.
        const bool tag = block >= image->tagBuffer->bytes && block < image->tagBuffer->bytes + TagDataBuffer::kSize;
        const std::size_t at = tag ? TagStart() + static_cast<std::size_t>(block - image->tagBuffer->bytes)
                                   : static_cast<std::size_t>(block - image->bytes);
        // The bound cuts off a block that would run past the map. Where two rows cover the same
        // byte, the later row of the table owns it.
        for (std::size_t i = 0; i < row.record.size && at + i < m_typeOf.size(); ++i)
            m_typeOf[at + i] = id;
    }
    OpenFullData();
    g_MainView->GoToFirstCells();
    UserInput::ProcessEvents();
    // Recorded after the grids went to their first cells, because Open brings this arrangement
    // back before every run.
    m_views = EditWalk::ViewsOf(frame->GetWidget());
}

void DifferentialWalkFixture::ShowZoneList() {
    m_zoneList = true;
    // The command switches the mode back and forth, so it is sent only when the pane is not in
    // mode 1 already. Open keeps to m_zoneList from then on.
    if (g_MainPaneMode != 1)
        Command(ID_VIEW_CHANGE_DISPLAY_MODE);
}

void DifferentialWalkFixture::OpenFullData() {
    ASSERT_TRUE(Open(m_fullFile));
}

bool DifferentialWalkFixture::Open(const std::string& path) {
    if (Doc()->OpenDataFile(path, 0) != 1)
        return false;
    Doc()->UpdateAllViews(nullptr, CHestaraDoc::kHintContentReplaced);
    UserInput::ProcessEvents();
    // Compares the mode shown with the one wanted in both directions; sending the command when
    // they agree would switch away from the wanted one.
    if ((g_MainPaneMode == 1) != m_zoneList)
        Command(ID_VIEW_CHANGE_DISPLAY_MODE);
    // Until TakeFullData has recorded the views there is no arrangement to restore, and the window
    // is left as it is.
    if (!m_views.grids.empty() || !m_views.panes.empty()) {
        g_MainView->GoToFirstCells();
        EditWalk::ShowAsIn(frame->GetWidget(), m_views);
    }
    return true;
}

// Each lacking file is written once and reused by every edit that needs it. The block is taken out
// of the selected set before writing; its bytes in the image are not touched here.
std::string DifferentialWalkFixture::LackingFile(std::uint16_t id) {
    if (const auto file = m_lackingFiles.find(id); file != m_lackingFiles.end())
        return file->second;
    // Read from the full file, not from the open document, which may still carry the changes of
    // the last run.
    RadioImageHolder image;
    EXPECT_EQ(ReadDocumentDataFile(m_fullFile, image.Image()), 1);
    image.Image()->selected.Remove(id);
    const std::string path = dir.File("lacking" + std::to_string(id) + ".h730");
    EXPECT_EQ(WriteDocumentDataFile(path, image.Image()), 1);
    return m_lackingFiles[id] = path;
}

DifferentialWalkFixture::Snapshot DifferentialWalkFixture::Snap() const {
    const RadioDataImage* image = Doc()->GetWorkingImage();
    Snapshot snapshot;
    snapshot.bytes.assign(image->bytes, image->bytes + RadioDataImage::kSize);
    // Zeroed rather than cut out: a difference in these bytes never counts as a change, and the
    // offsets after them still match m_typeOf.
    std::memset(snapshot.bytes.data() + RadioDataImage::kTagReferenceOffset, 0, RadioDataImage::kTagReferenceSize);
    snapshot.bytes.insert(snapshot.bytes.end(), image->tagBuffer->bytes,
                          image->tagBuffer->bytes + TagDataBuffer::kSize);
    snapshot.held = image->held;
    return snapshot;
}

DataTypeSet DifferentialWalkFixture::ChangedTypes(const Bytes& before, const Bytes& after) const {
    DataTypeSet changed;
    // Changed bytes in no block are passed over here, as there is no block to lack for them;
    // Verdict still compares them.
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i] && m_typeOf[i] != kDataTypeTableEnd)
            changed.Add(m_typeOf[i]);
    return changed;
}

bool DifferentialWalkFixture::IsToldNotKept(const std::string& text) const {
    // An empty start would match every text, so it is skipped. Searching backwards from position 0
    // can match only at the start, which makes this a prefix test.
    for (const std::string& start : m_notKeptStarts)
        if (!start.empty() && text.rfind(start, 0) == 0)
            return true;
    return false;
}

bool DifferentialWalkFixture::NamesTheBlockByItsOwnName(const Run& run, std::string* why) const {
    // The box is copied because its line breaks are replaced to keep the finding on one line. The
    // reason is written only when the answer is true.
    for (std::string box : run.boxes)
        if (IsToldNotKept(box) && HasBlockName(box)) {
            std::replace(box.begin(), box.end(), '\n', ' ');
            *why = "told not kept, naming the block by its own name: [" + box + "]";
            return true;
        }
    return false;
}

void DifferentialWalkFixture::Command(UINT id) {
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    UserInput::ProcessEvents();
}

std::optional<DifferentialWalkFixture::Run>
DifferentialWalkFixture::RunOn(const Edit& edit, std::optional<std::uint16_t> lacking, bool discover) {
    // An open that fails is a test failure, while a file that opens and still holds the block is
    // an ordinary answer: both give no run, but only the first is reported.
    const bool opened = Open(lacking ? LackingFile(*lacking) : m_fullFile);
    if (!opened) {
        ADD_FAILURE() << edit.name << ": the data file " << (lacking ? "lacking a block" : "") << " did not open";
        return std::nullopt;
    }
    if (lacking && Doc()->GetWorkingImage()->Holds(*lacking))
        return std::nullopt;
    Run run;
    run.before = Snap();
    // The records pile up over the whole test, so the count before the edit marks where this run's
    // boxes begin.
    const std::size_t boxes = messageBoxes.Records().size();
    // Window numbers start again at 0 for each run so that they line up with m_puts, which is
    // deliberately not cleared here: a run that puts again reads it.
    m_again = !discover;
    m_window = 0;
    m_put = 0;
    m_putNow.clear();
    // Starts after the first snapshot and stops before the second, so the recorder is on only
    // while the edit is made. It writes into this local run and must be off before the run is
    // returned.
    if (!lacking && !discover)
        EditReads::RecordEveryInputRead(&run.reads);
    WalkEveryDialog();
    edit.act();
    UserInput::ProcessEvents();
    modal.SetFallback(nullptr);
    EditReads::RecordEveryInputRead(nullptr);
    run.after = Snap();
    run.made = m_put > 0;
    run.puts = m_putNow;
    const std::vector<MessageBoxRequest> records = messageBoxes.Records();
    for (std::size_t i = boxes; i < records.size(); ++i) {
        run.boxes.push_back(records[i].text);
        run.told = run.told || IsToldNotKept(records[i].text);
    }
    return run;
}

std::optional<DifferentialWalkFixture::Run> DifferentialWalkFixture::RunOnFullAsOn(const Edit& edit,
                                                                                 const Run& lacking) {
    // The full data's values are set aside and put back, since the runs for the remaining blocks
    // still have to put those.
    const std::vector<std::map<std::string, std::string>> puts = m_puts;
    m_puts = lacking.puts;
    std::optional<Run> run = RunOn(edit, std::nullopt, false);
    m_puts = puts;
    return run;
}

// The values the edit puts are found on the full data, where the same
// values are then put again as on the lacking data: every run compared
// puts them the same way. Where the lacking data took fewer, the full data
// are given those alone again to compare with.
void DifferentialWalkFixture::Judge(const Edit& edit) {
    m_puts.clear();
    // Only the values this run leaves in m_puts matter; its result is dropped. The next run puts
    // them again with the reads recorded and is the one compared with.
    if (!RunOn(edit, std::nullopt, true))
        return;
    const std::optional<Run> full = RunOn(edit, std::nullopt, false);
    if (!full)
        return;
    ++tally.edits;
    DataTypeSet blocks = full->reads;
    blocks |= ChangedTypes(full->before.bytes, full->after.bytes);
    blocks.Add(kRadioInformation);
    blocks.Add(kDestination);
    for (const std::uint16_t id : blocks.Ids()) {
        // A block once found impossible to lack is not tried again for later edits, which saves
        // opening its file each time.
        if (const auto known = m_canLack.find(id); known != m_canLack.end() && !known->second)
            continue;
        const std::optional<Run> lacking = RunOn(edit, id, false);
        m_canLack[id] = lacking.has_value();
        if (!lacking) {
            tally.cannotLack.insert(id);
            continue;
        }
        ++tally.runs;
        tally.lacking.insert(id);
        std::optional<Run> fullAsLacking;
        if (TookFewerValues(lacking->puts, full->puts))
            fullAsLacking = RunOnFullAsOn(edit, *lacking);
        std::string why;
        Outcome outcome = Verdict(fullAsLacking ? *fullAsLacking : *full, *lacking, &why);
        // Verdict calls a refusal right by its bytes alone; the wording is judged here and can
        // turn it into a fault.
        if (outcome == Outcome::Refused && NamesTheBlockByItsOwnName(*lacking, &why))
            outcome = Outcome::Fault;
        ++tally.outcomes[outcome];
        if (outcome == Outcome::Fault)
            findings += "\n  " + edit.name + ", lacking " + std::to_string(id) + ": " + why;
    }
}

// What the edit should have left on the lacking data when taken: the bytes
// as they were, and those the full data's run changed in a block the data
// hold (or in no block) as that run left them.
DifferentialWalkFixture::Outcome DifferentialWalkFixture::Verdict(const Run& full, const Run& lacking,
                                                                  std::string* why) const {
    const Bytes& before = lacking.before.bytes;
    const Bytes& after = lacking.after.bytes;
    // Example: a byte is 3 before and the full run makes it 7. If the lacking data hold its block,
    // 7 is expected; if it lies in the lacking block, 3 is.
    Bytes expected = before;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (full.before.bytes[i] != full.after.bytes[i] &&
            (m_typeOf[i] == kDataTypeTableEnd || lacking.before.held.Has(m_typeOf[i])))
            expected[i] = full.after.bytes[i];
    // The order of these tests matters: a told edit that left the bytes alone ends here, so one
    // that was told and still changed something fails every later test and falls through to the
    // fault.
    if (lacking.told && after == before)
        return Outcome::Refused;
    if (!lacking.told && after == before && !lacking.made)
        return Outcome::NotMade;
    // An edit the field took that changed nothing and told nothing is right
    // only where it changed nothing on the full data either: otherwise the
    // user's value was lost without a word.
    const bool lost = after == before && full.before.bytes != full.after.bytes;
    if (!lacking.told && after == expected && !lost)
        return after != before ? Outcome::Taken : Outcome::Unchanged;
    std::string boxes;
    for (std::string box : lacking.boxes) {
        std::replace(box.begin(), box.end(), '\n', ' ');
        boxes += " [" + box.substr(0, 100) + "]";
    }
    // Only a lost value can get here untold with the expected bytes, so it gets wording of its
    // own; the other faults list the bytes that differ.
    if (!lacking.told && after == expected)
        *why = "took the edit, changed nothing and told nothing, where on the full data it changed " +
               ByteDifferences(full.before.bytes, full.after.bytes);
    else
        *why = (lacking.told ? "told not kept, yet changed " : "changed other than on the full data: ") +
               ByteDifferences(lacking.told ? before : expected, after) + (boxes.empty() ? "" : ";" + boxes);
    return Outcome::Fault;
}

std::string DifferentialWalkFixture::ByteDifferences(const Bytes& expected, const Bytes& found) const {
    std::map<std::uint16_t, int> counts;
    std::ostringstream first;
    int shown = 0;
    for (std::size_t i = 0; i < expected.size() && i < found.size(); ++i) {
        if (expected[i] == found[i])
            continue;
        // Every differing byte is counted under its block, but only the first three are spelled
        // out. One byte of block 6 at index 10, found 7 and expected 3, gives "1 bytes of block 6
        // (byte 10 7 where 3)".
        ++counts[m_typeOf[i]];
        if (shown++ < 3)
            first << " " << (i >= TagStart() ? "tag byte " : "byte ") << (i >= TagStart() ? i - TagStart() : i)
                  << " " << int{found[i]} << " where " << int{expected[i]};
    }
    std::string text;
    for (const auto& [id, count] : counts)
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " bytes of " +
                (id == kDataTypeTableEnd ? std::string("no block") : "block " + std::to_string(id));
    return text + " (" + first.str().substr(first.str().empty() ? 0 : 1) + ")";
}

void DifferentialWalkFixture::WalkEveryDialog() {
    modal.SetFallback([this](CDialog& dialog) { WalkDialog(dialog); });
}

void DifferentialWalkFixture::WalkDialog(CDialog& dialog) {
    UserInput::ProcessEvents();
    WalkWindow(dialog.GetWidget(), &dialog, EditWalk::Value::New, {}, kDialogChoosers);
    // Working the fields may already have closed the dialog; OK is pressed only on one still open.
    if (!dialog.HasEnded())
        LookWalk::PressOk(dialog);
    // The walk's own dialogs were cancelled: the next of the edit's is walked.
    WalkEveryDialog();
}

void DifferentialWalkFixture::WalkWindow(QWidget* window, CDialog* dialog, EditWalk::Value value,
                                         const std::set<std::string>& only,
                                         const std::set<EditWalk::Chooser>& choosers) {
    // The number is taken before the window is worked, so a dialog opened from it gets a higher
    // one: the main window 0, its popup 1.
    const std::size_t at = m_window++;
    // A Space walk stays a Space walk when run again, as there is no value to put back.
    const bool again = m_again && value == EditWalk::Value::New;
    EditWalk walk(modal, messageBoxes, EditWalk::Leave::Tab, again ? EditWalk::Value::Again : value);
    WalkEveryDialog();
    walk.PassOver(choosers);
    walk.Only(only);
    walk.KeepNoTexts();
    walk.TakeLists();
    // A window the discovering run never came to has no values to put, so it gets an empty map
    // instead of an index past the end.
    if (again)
        walk.PutAgain(at < m_puts.size() ? m_puts[at] : std::map<std::string, std::string>());
    // New texts are offered only while values are being found; a run that puts again must not
    // choose others.
    if (!again && dialog != nullptr && m_dialogTexts.count(dialog->GetTemplateId()) != 0)
        walk.TakeTextsFrom(m_dialogTexts.at(dialog->GetTemplateId()));
    else if (!again && dialog == nullptr)
        walk.TakeTextsFrom(m_mainWindowTexts);
    const std::string name = dialog != nullptr ? "dialog " + std::to_string(dialog->GetTemplateId()) : m_arrangement;
    walk.Work(window, dialog);
    // Done after the work, because dialogs walked meanwhile may have grown the vector already; it
    // is only ever enlarged, so their entries stay.
    if (m_putNow.size() <= at)
        m_putNow.resize(at + 1);
    for (const auto& [place, field] : walk.Fields()) {
        m_put += field.tookKey ? 1 : 0;
        m_putNow[at][place] = field.put;
    }
    // Runs that put again stop here: writing m_puts would change what the next runs are given, and
    // the windows and controls are tallied from the discovering run alone.
    if (m_again)
        return;
    if (m_puts.size() <= at)
        m_puts.resize(at + 1);
    for (const auto& [place, field] : walk.Fields()) {
        m_puts[at][place] = field.put;
        tally.controls.insert(name + " " + place);
    }
    tally.windows.insert(name);
}

void DifferentialWalkFixture::TakeNewTextsFrom(unsigned seed, const std::vector<UINT>& commands) {
    TakeRandomDocument(seed);
    // Each dialog is read and cancelled at once, so the command that opened it returns without
    // entering anything. Dialogs sharing a template keep the texts of the last one shown.
    modal.SetFallback([this](CDialog& dialog) {
        UserInput::ProcessEvents();
        m_dialogTexts[dialog.GetTemplateId()] = EditWalk::Shown(dialog.GetWidget());
        dialog.EndDialog(IDCANCEL);
    });
    for (const UINT command : commands)
        Command(command);
    modal.SetFallback(nullptr);
    m_mainWindowTexts = EditWalk::Shown(frame->GetWidget());
    // The random document has replaced the full data by now, so the file from TakeFullData must
    // already exist.
    OpenFullData();
}

DifferentialWalkFixture::Edit DifferentialWalkFixture::ScreenEdit(UINT command) {
    // The edit holds a pointer to this fixture and must not outlive it.
    return {"screen " + std::to_string(command), [this, command] { Command(command); }};
}

std::vector<DifferentialWalkFixture::Edit>
DifferentialWalkFixture::MainWindowEdits(const std::string& arrangement,
                                         const std::set<EditWalk::Chooser>& choosers) {
    // WalkWindow tallies the main window under this member when an edit runs, so edits are to be
    // judged before the next arrangement is listed.
    m_arrangement = arrangement;
    std::vector<Edit> edits;
    for (const EditWalk::Value value : {EditWalk::Value::New, EditWalk::Value::Space}) {
        // A field may change what the main window shows (the group's kind
        // its panes): the walk goes on over the full data opened again
        // until it comes to no new field.
        EditWalk walk(modal, messageBoxes, EditWalk::Leave::Tab, value);
        walk.PassOver(choosers);
        walk.KeepNoTexts();
        walk.TakeTextsFrom(m_mainWindowTexts);
        // The same walk goes through every reopening, so the fields it came to earlier add up in
        // Fields(); the loop ends at the first pass that reaches nothing new.
        for (bool reached = true; reached;) {
            OpenFullData();
            reached = walk.Work(frame->GetWidget(), nullptr);
        }
        for (const auto& [place, field] : walk.Fields()) {
            const std::string what = value == EditWalk::Value::Space ? "Space" : "\"" + field.put + "\"";
            // Each edit is limited to its one place. The text in its name is the one put while
            // listing; Judge lets the edit find its value afresh, so the text itself is not
            // captured.
            edits.push_back({arrangement + " " + place + ": " + what, [this, value, place, choosers] {
                                 WalkWindow(frame->GetWidget(), nullptr, value, {place}, choosers);
                             }});
        }
    }
    return edits;
}

std::string DifferentialWalkFixture::Summary() const {
    std::string text = std::to_string(tally.windows.size()) + " windows, " + std::to_string(tally.controls.size()) +
                       " controls, " + std::to_string(tally.edits) + " edits, " +
                       std::to_string(tally.lacking.size()) + " blocks lacked, " + std::to_string(tally.runs) +
                       " runs on lacking data:";
    // An outcome that never occurred has no entry in the map and is left out, not shown as 0.
    for (const auto& [outcome, count] : tally.outcomes)
        text += " " + std::to_string(count) + " " + NameOf(outcome) + ",";
    std::string lacked;
    for (const std::uint16_t id : tally.lacking)
        lacked += " " + std::to_string(id);
    std::string cannot;
    for (const std::uint16_t id : tally.cannotLack)
        cannot += " " + std::to_string(id);
    return text + " blocks lacked:" + lacked + "; blocks a file cannot lack:" + cannot;
}

void DifferentialWalkFixture::PrintSummary(const std::string& what) const {
    std::printf("%s: %s\n", what.c_str(), Summary().c_str());
}
