#pragma once
// The display language of the channel grid's option tables: each table the
// grid shows is translated in place under its key of screen 134, after its
// English labels were kept as base texts.
constexpr int kChannelGridScreen = 134;

void TranslateChannelGridOptionTables();
