#pragma once
// The names a resource script may use in place of numbers: window, dialog
// and control styles, the dialog command ids and the virtual keys.
#include <optional>
#include <string_view>

class RcSymbols {
public:
    static std::optional<long> Lookup(std::string_view name);
};
