#include "data/image/EditJudge.h"

#include "data/image/EditReads.h"

#include <algorithm>
#include <vector>

// One piece of input under way: its level and its scope on the image judged.
struct EditJudge::Input {
    int level;
    EditJudge* judge;
    std::unique_ptr<EditReads> reads;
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

} // namespace

EditJudge::EditJudge(RadioDataImage* image, Inputs inputs)
    : m_image(image), m_fromLevel(inputs == Inputs::MainWindow ? 0 : LevelOverCurrentInput()) {
    Judges().push_back(this);
}

EditJudge::~EditJudge() {
    auto& judges = Judges();
    judges.erase(std::remove(judges.begin(), judges.end(), this), judges.end());
    // An input still open on this image ends without it.
    for (Input& input : OpenInputs())
        if (input.judge == this)
            input.judge = nullptr;
}

void EditJudge::InputBegins(int level) {
    EditJudge* judge = nullptr;
    for (auto it = Judges().rbegin(); it != Judges().rend() && judge == nullptr; ++it)
        if ((*it)->Covers(level))
            judge = *it;
    Input input{level, judge, nullptr};
    if (judge != nullptr)
        input.reads = std::make_unique<EditReads>(judge->m_image, nullptr, EditReads::Kind::Input);
    OpenInputs().push_back(std::move(input));
}

void EditJudge::InputEnds(int level) {
    auto& inputs = OpenInputs();
    if (inputs.empty() || inputs.back().level != level)
        return;
    Input input = std::move(inputs.back());
    inputs.pop_back();
    if (input.judge != nullptr && input.reads)
        input.judge->m_image->unheldReads |= input.reads->ReadBeforeAChange();
}

void EditJudge::CountOpenReads(RadioDataImage* image) {
    for (const Input& input : OpenInputs())
        if (input.judge != nullptr && input.judge->m_image == image && input.reads)
            image->unheldReads |= input.reads->TakeReadBeforeAChange();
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

RadioDataImage* EditJudge::JudgedNow() {
    const auto& inputs = OpenInputs();
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
        if (it->judge != nullptr)
            return it->judge->m_image;
    return nullptr;
}
