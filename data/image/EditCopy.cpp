/*
 * Fills a private image from the source and forgets its edit names before that image goes.
 */
#include "data/image/EditCopy.h"

#include "data/image/EditPartNames.h"

namespace {

RadioImageHolder CopyOf(const RadioDataImage* source) {
    RadioImageHolder holder;
    CopyRadioImage(holder.Image(), source);
    return holder;
}

} // namespace

// The judge registers on the holder's image, so m_holder must stay declared before m_judge.
EditCopy::EditCopy(const RadioDataImage* source)
    : m_holder(CopyOf(source)), m_judge(m_holder.Image(), EditJudge::Inputs::WindowsOpenedNow) {}

EditCopy::~EditCopy() {
    ForgetEditPartNames(Image());
}
