#pragma once
// Runs the chosen steps of an alignment command sequence in the order the
// screen calls them: a step runs only while every earlier chosen step
// succeeded, and the first failure is shown once ("Cmd Request Error!").
#include <functional>

class CWnd;

// "Cmd Request Error!" with the caption "Error" and an exclamation icon.
void ShowCommandRequestError(CWnd* owner);

class AlignmentStepRunner {
public:
    AlignmentStepRunner(CWnd* owner, unsigned chosenSteps) : m_owner(owner), m_chosen(chosenSteps) {}

    void Run(unsigned step, const std::function<bool()>& command);
    bool Succeeded() const { return !m_failed; }

private:
    CWnd* m_owner;
    unsigned m_chosen;
    bool m_failed = false;
};
