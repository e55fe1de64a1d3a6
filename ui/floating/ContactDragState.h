#pragma once
// The contacts being dragged from the contact list of the floating Contact
// List screen to its RX group list: the numbers of the dragged rows in
// selection order. The drag's own data object carries nothing the views
// read; the screen holds this state for both of them. Zeroed when no drag
// is under way.
struct ContactDragState {
    int active = 0;
    int numbers[128] = {};
    int count = 0;
};
