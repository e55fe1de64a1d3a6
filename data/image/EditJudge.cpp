#include "data/image/EditJudge.h"

#include "data/image/EditReads.h"
#include "data/image/ShowingData.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// One piece of input under way: its level and its scope on the image judged.
struct EditJudge::Input {
    int level;
    EditJudge* judge;
    std::unique_ptr<EditReads> reads;
    // The showing the input came in (an editor that closes as a pane is
    // made), set aside while it runs.
    int showing = 0;
};

namespace {

// Registered judges, innermost last; inputs under way, innermost last.
std::vector<EditJudge*>& Judges() {
    static std::vector<EditJudge*> judges;
    return judges;
}

std::vector<EditJudge::Input>& OpenInputs() {
    static std::vector<EditJudge::Input> inputs;
    return inputs;
}

int LevelOverCurrentInput() {
    const auto& inputs = OpenInputs();
    return inputs.empty() ? 0 : inputs.back().level + 1;
}

// Each judge's data get a number of their own, which copies of them carry.
std::uint64_t NextDataNumber() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

EditJudge::EditJudge(RadioDataImage* image, Inputs inputs)
    : m_image(image), m_fromLevel(inputs == Inputs::MainWindow ? 0 : LevelOverCurrentInput()),
      m_mainWindow(inputs == Inputs::MainWindow) {
    m_image->judgedAs = NextDataNumber();
    Judges().push_back(this);
}

EditJudge::~EditJudge() {
    auto& judges = Judges();
    judges.erase(std::remove(judges.begin(), judges.end(), this), judges.end());
    // An input still open on this image ends without it; one that read it
    // as a copy forgets it.
    for (Input& input : OpenInputs()) {
        if (input.judge == this)
            input.judge = nullptr;
        if (input.reads)
            input.reads->Forget(m_image);
    }
    m_image->judgedAs = 0;
}

void EditJudge::InputBegins(int level) {
    EditJudge* judge = nullptr;
    for (auto it = Judges().rbegin(); it != Judges().rend() && judge == nullptr; ++it)
        if ((*it)->Covers(level))
            judge = *it;
    // An input that comes while the data are shown is an input all the same.
    Input input{level, judge, nullptr, ShowingData::SetAside()};
    if (judge != nullptr)
        input.reads = std::make_unique<EditReads>(judge->m_image);
    OpenInputs().push_back(std::move(input));
}

void EditJudge::InputEnds(int level) {
    auto& inputs = OpenInputs();
    if (inputs.empty() || inputs.back().level != level)
        return;
    Input input = std::move(inputs.back());
    inputs.pop_back();
    ShowingData::TakeBack(input.showing);
    if (!input.reads)
        return;
    // The judged image, and each screen's copy the input read that lives on.
    for (EditJudge* judge : Judges()) {
        const EditRefusal read = input.reads->ReadBeforeAChange(judge->m_image);
        judge->m_image->unheldReads |= read.notHeld;
        judge->m_image->unheldSourceReads |= read.copiedFrom;
    }
}

void EditJudge::CountOpenReads(RadioDataImage* image) {
    const EditRefusal read = OpenReadsBeforeAChange(image);
    image->unheldReads |= read.notHeld;
    image->unheldSourceReads |= read.copiedFrom;
}

EditRefusal EditJudge::OpenReadsBeforeAChange(const RadioDataImage* image) {
    EditRefusal read;
    for (const Input& input : OpenInputs())
        if (input.reads) {
            const EditRefusal more = input.reads->ReadBeforeAChange(image);
            read.notHeld |= more.notHeld;
            read.copiedFrom |= more.copiedFrom;
        }
    return read;
}

void EditJudge::ImageTaken(const RadioDataImage* image) {
    for (Input& input : OpenInputs())
        if (input.reads)
            input.reads->Rebase(image);
}

void EditJudge::CopyCommitted(const RadioDataImage* copy, const RadioDataImage* target) {
    for (Input& input : OpenInputs())
        if (input.reads)
            input.reads->CarryOver(copy, target);
}

DataTypeSet EditJudge::ReadSoFar() {
    const auto& inputs = OpenInputs();
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
        if (it->reads)
            return it->reads->Recorded();
    return {};
}

namespace {

// The last text copied and what it was made from.
struct CopiedText {
    std::string text;
    DataTypeSet unheld;
};

CopiedText& LastCopied() {
    static CopiedText copied;
    return copied;
}

} // namespace

void EditJudge::TextCopied(const std::string& text) {
    LastCopied() = {text, ReadSoFar()};
}

void EditJudge::TextPasted(const std::string& text) {
    const CopiedText& copied = LastCopied();
    RadioDataImage* image = JudgedNow();
    if (image != nullptr && !copied.unheld.Empty() && text == copied.text)
        image->unheldSourceReads |= copied.unheld;
}

DataTypeSet EditJudge::ReadSoFarOf(const RadioDataImage* image) {
    DataTypeSet read;
    for (const Input& input : OpenInputs())
        if (input.reads)
            read |= input.reads->RecordedOf(image);
    return read;
}

RadioDataImage* EditJudge::JudgedNow() {
    const auto& inputs = OpenInputs();
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
        if (it->judge != nullptr)
            return it->judge->m_image;
    return nullptr;
}

namespace {

EditJudge::WriteWhileShowing& WriteHook() {
    static EditJudge::WriteWhileShowing hook;
    return hook;
}

// The judged images the showing under way stored into, and the blocks.
std::vector<std::pair<const RadioDataImage*, DataTypeSet>>& StoredWhileShown() {
    static std::vector<std::pair<const RadioDataImage*, DataTypeSet>> stored;
    return stored;
}

} // namespace

void EditJudge::OnWriteWhileShowing(WriteWhileShowing hook) {
    WriteHook() = std::move(hook);
}

void EditJudge::StoredWhileShowing(const RadioDataImage* image, std::uint16_t id) {
    // The document's data: a screen's copy is the screen's own to set up
    // (its reads before such a write count all the same, EditReads).
    const bool document = std::any_of(Judges().begin(), Judges().end(), [image](const EditJudge* judge) {
        return judge->m_image == image && judge->m_mainWindow;
    });
    if (!document || !WriteHook())
        return;
    auto& stored = StoredWhileShown();
    auto it = std::find_if(stored.begin(), stored.end(), [image](const auto& s) { return s.first == image; });
    if (it == stored.end())
        it = stored.insert(stored.end(), {image, DataTypeSet()});
    it->second.Add(id);
}

void EditJudge::ShowingEnds() {
    for (Input& input : OpenInputs())
        if (input.reads)
            input.reads->ShowingEnds();
    // Told once the showing ended, once for each image it stored into.
    const auto stored = std::exchange(StoredWhileShown(), {});
    for (const auto& [image, blocks] : stored)
        if (WriteHook())
            WriteHook()(image, blocks);
}
