#pragma once
// The column tables of the contact list (grid 1013 of view 651) and the RX
// group list (grid 1014 of view 652), and the input rules of their editors.
#include "share/tables/GridColumnDesc.h"
#include "ui/edits/HEditFormat.h"

// Column kinds and the actions of their double-click and Enter.
enum ContactColumnKind { kColumnFixedText = 0, kColumnPicture = 1, kColumnText = 2, kColumnList = 3 };
enum ContactColumnAction {
    kActionNone = 0,
    kActionPlay = 1,
    kActionEdit = 2,
    kActionGridList = 3,
    kActionPick = 6
};

constexpr int kContactListColumns = 6;
constexpr int kContactNumberColumn = 0;
constexpr int kContactNameColumn = 1;
constexpr int kContactTypeColumn = 2;
constexpr int kContactCallIdColumn = 3;
constexpr int kContactToneColumn = 4;
constexpr int kContactPlayColumn = 5;

constexpr int kRxGroupColumns = 3;
constexpr int kRxGroupMemberColumn = 1;
constexpr int kRxGroupNameColumn = 2;

// Six rows in column order (the option tables bound at first use).
const GridColumnDesc* ContactListColumnTable();
const char* ContactListHeader(int column);
// The editor's rule of a column: the name (8 tag characters), the call ID
// (1-16776415), none for the others.
const HEditFormat& ContactListEditFormat(int column);

const GridColumnDesc* RxGroupListColumnTable();
const HEditFormat& RxGroupListEditFormat();
