#pragma once
// Several alignment screens share one template and differ by their kind;
// their display-language texts and help topics are keyed by a screen id of
// their own, which every alignment screen asks for here before it
// translates its controls and for its help calls.
class CObject;

// The screen id of the dialog's class and kind; defaultId (the caller's own
// template id) for a kind the class's row has no id for, a kind outside
// 0-5 and a class without a row. The class test follows the class records
// up to the base, as an "is kind of" test does.
int GetAlignmentScreenId(const CObject* dialog, int kind, int defaultId);
