#pragma once
// The rows the field tables declare, counted from the lists of every table
// (AllFields.inc, AllAreaFields.inc) without the catalogues: a catalogue that
// lost its rows no longer matches them.
#include <cstddef>

std::size_t ListedDirectFieldRows();
std::size_t ListedAreaFieldRows();
