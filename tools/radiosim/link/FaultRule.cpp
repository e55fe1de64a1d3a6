/*
 * Turns the text form of a fault into a FaultRule and a kind back into its name, both through one
 * table. Parse takes the kind up to the first colon, then walks the key=value items; each key is
 * checked against the kind before its value is converted and stored. The caller's rule is written
 * only when the whole text is accepted, and each refusal quotes the full text in its error.
 */
#include "tools/radiosim/link/FaultRule.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

struct KindRow {
    FaultKind kind;
    const char* name;
};

constexpr std::array<KindRow, 8> kKinds{{
    {FaultKind::NoAnswer, "noanswer"},
    {FaultKind::Nak, "nak"},
    {FaultKind::BadSum, "badsum"},
    {FaultKind::BadEcho, "badecho"},
    {FaultKind::DropByte, "dropbyte"},
    {FaultKind::Slow, "slow"},
    {FaultKind::Cut, "cut"},
    {FaultKind::NoPowerOn, "nopoweron"},
}};

// Takes the number only when it fills the whole text, so "12x", "-1" and an empty value fail, as
// does one too large for unsigned long. The 0x prefix is dropped first because from_chars does not
// accept it.
bool ParseNumber(std::string_view text, unsigned base, unsigned long& value) {
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value, static_cast<int>(base));
    return !text.empty() && problem == std::errc() && stop == end;
}

// Which keys a kind accepts besides skip and times.
bool KeyAllowed(FaultKind kind, std::string_view key) {
    if (key == "skip" || key == "times")
        return true;
    if (key == "cmd" || key == "id")
        return kind != FaultKind::NoPowerOn;
    if (key == "ms")
        return kind == FaultKind::Slow;
    if (key == "after")
        return kind == FaultKind::Cut;
    if (key == "at")
        return kind == FaultKind::BadEcho || kind == FaultKind::DropByte;
    return false;
}

bool SetKey(FaultRule& rule, std::string_view key, std::string_view value, std::string& error) {
    unsigned long number = 0;
    if (key == "times" && value == "always") {
        rule.times = FaultRule::kAlways;
        return true;
    }
    const unsigned base = key == "cmd" ? 16 : 10;
    // The limits keep the casts below from cutting a value short: cmd=1FF is 511, above 0xFF, and
    // is refused. times=0 is refused because 0 is kAlways, which is spelled "always".
    const unsigned long limit = key == "cmd" ? 0xFF : (key == "id" ? 0x7FFFFFFF : 0xFFFFFFFF);
    if (!ParseNumber(value, base, number) || number > limit || (key == "times" && number == 0)) {
        error = "bad value '" + std::string(value) + "' for " + std::string(key);
        return false;
    }
    if (key == "cmd")
        rule.command = static_cast<std::uint8_t>(number);
    else if (key == "id")
        rule.id = static_cast<int>(number);
    else if (key == "skip")
        rule.skip = static_cast<unsigned>(number);
    else if (key == "times")
        rule.times = static_cast<unsigned>(number);
    else if (key == "ms")
        rule.milliseconds = static_cast<unsigned>(number);
    else if (key == "after")
        rule.cutAfter = static_cast<unsigned>(number);
    else
        rule.byteAt = number;
    return true;
}

} // namespace

const char* FaultRule::KindName(FaultKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind)
            return row.name;
    return "";
}

bool FaultRule::Parse(std::string_view spec, FaultRule& rule, std::string& error) {
    const std::string whole(spec);
    const std::string_view kindName = spec.substr(0, spec.find(':'));
    const KindRow* kind = nullptr;
    for (const KindRow& row : kKinds)
        if (kindName == row.name)
            kind = &row;
    if (kind == nullptr) {
        error = "unknown fault kind '" + std::string(kindName) + "' in '" + whole + "'";
        return false;
    }
    FaultRule parsed;
    parsed.kind = kind->kind;
    bool hasMs = false;
    // start stands on the colon before an item. In "slow:ms=50:skip=2" it goes 4, 10, 17, giving
    // "ms=50" and "skip=2"; a trailing colon gives an empty item, which is refused. A repeated key
    // overwrites the earlier value.
    for (std::size_t start = kindName.size(); start < spec.size();) {
        const std::size_t next = std::min(spec.find(':', start + 1), spec.size());
        const std::string_view item = spec.substr(start + 1, next - start - 1);
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        if (equals == std::string_view::npos || !KeyAllowed(parsed.kind, key)) {
            error = "'" + std::string(item) + "' is not a setting of a " + kind->name + " fault in '" +
                    whole + "'";
            return false;
        }
        if (!SetKey(parsed, key, item.substr(equals + 1), error)) {
            error += " in '" + whole + "'";
            return false;
        }
        // Tells a missing ms from ms=0, since both leave milliseconds at 0.
        hasMs = hasMs || key == "ms";
        start = next;
    }
    if (parsed.kind == FaultKind::Slow && !hasMs) {
        error = "a slow fault needs ms=N in '" + whole + "'";
        return false;
    }
    rule = parsed;
    return true;
}
