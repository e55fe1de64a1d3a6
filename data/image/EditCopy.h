#pragma once
// A screen's private copy of the data, with a copy of the tags and the
// flags: the screen edits the copy, and only a commit (CommitRadioImage)
// puts what it changed back. While the copy lives, every input of the
// windows opened over it is judged on it (EditJudge): its dialog's fields,
// grids and buttons, its OK, and the dialogs and boxes it opens in turn.
// The names its edits were given (EditPartNames) go with it.
#include "data/image/EditJudge.h"
#include "data/image/RadioImageHolder.h"

class EditCopy {
public:
    explicit EditCopy(const RadioDataImage* source);
    ~EditCopy();
    EditCopy(const EditCopy&) = delete;
    EditCopy& operator=(const EditCopy&) = delete;

    RadioDataImage* Image() { return m_holder.Image(); }
    const RadioDataImage* Image() const { return m_holder.Image(); }
    TagDataBuffer* Tags() { return m_holder.Tags(); }

private:
    RadioImageHolder m_holder;
    EditJudge m_judge;
};
