#pragma once
// A click whose press starts something that shows a modal box (a field the
// click leaves warns about its value) loses its release to the box: the
// window under the pointer is blocked while the box shows, and the control
// pressed would be left holding its press, a spin arrow stepping on by
// itself, a check box drawn pressed and never ticked. Work run through
// RunKeepingTheClickWhole may show such a box: once it is done, the control
// under the press gets the release the box took, after its press, so that
// the click acts once and whole after the box. A control the work made
// anew (its pane shown again) gets the whole click, press and release, in
// its place. A press whose button is still held, or work that showed no
// box, is left as it is.
#include <functional>

void RunKeepingTheClickWhole(const std::function<void()>& work);
