#include "app/document/DocumentImages.h"

#include "data/image/EditJudge.h"
#include "data/image/RadioImageCommit.h"
#include "data/image/ShowingData.h"
#include "platform/win/messages/MessageDispatch.h"

namespace {

// Every piece of input the window layer runs is one edit for the judge; a
// window that initialises only shows the data.
void JudgeEveryInput() {
    static const bool installed = [] {
        MessageDispatch::SetInputHooks(EditJudge::InputBegins, EditJudge::InputEnds);
        MessageDispatch::SetShowingHooks(ShowingData::Begin, ShowingData::End);
        return true;
    }();
    (void)installed;
}

} // namespace

DocumentImages::DocumentImages() : m_legacy(std::make_unique<LegacyDataImage>()) {
    JudgeEveryInput();
    ResetRadioImage(m_working.Image());
    Settle();
}

bool DocumentImages::DiffersFromReference() const {
    return CompareRadioImages(m_working.Image(), m_reference.Image(), 1) != 0;
}

void DocumentImages::TakeReference() {
    CopyRadioImage(m_reference.Image(), m_working.Image());
}

void DocumentImages::SetWorking(const RadioDataImage* source) {
    CopyRadioImage(m_working.Image(), source);
    Settle();
    ++m_content;
}

EditRefusal DocumentImages::SettleEdits() {
    RadioDataImage* working = m_working.Image();
    EditJudge::CountOpenReads(working);
    EditRefusal refused{working->unheldReads, working->unheldSourceReads};
    if (refused.Empty() && CompareRadioImages(working, m_settled.Image(), 1) == 0)
        return refused;
    const DataTypeSet edited = ChangedDataTypes(m_settled.Image(), working, true);
    for (std::uint16_t id : edited.Ids())
        if (!working->Holds(id))
            refused.notHeld.Add(id);
    if (!refused.Empty()) {
        // Back to the document's own data; nothing else is taken with them.
        CopyRadioImage(working, m_settled.Image());
        TakenAsItStands();
        return refused;
    }
    for (std::uint16_t id : edited.Ids())
        working->MarkEdited(id);
    Settle();
    return refused;
}

void DocumentImages::Settle() {
    TakenAsItStands();
    CopyRadioImage(m_settled.Image(), m_working.Image());
}

void DocumentImages::TakenAsItStands() {
    // What the image holds now is the document's own, no change of the
    // input under way: its reads count only where the image changes later.
    EditJudge::ImageTaken(m_working.Image());
    m_working.Image()->unheldReads = DataTypeSet();
    m_working.Image()->unheldSourceReads = DataTypeSet();
}
