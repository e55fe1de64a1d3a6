/*
 * Turns the program's arguments into one CommandLineSettings, or into a message about the first
 * one that does not fit. Parse walks the list, sets the plain flags itself and hands each name and
 * value to ApplyValue, which converts the text with the small strict parsers and stores the
 * result. Names that FirmwareOptions claims are passed on to that class. Everything gathers in a
 * local settings object, which replaces the caller's only after the last check.
 */
#include "tools/radiosim/link/SimulatorCommandLine.h"

#include <cctype>
#include <charconv>

namespace {

// The whole text has to be one decimal number within the inclusive range. from_chars skips no
// space, takes no sign here, stops at the first character that is no digit and reports overflow,
// so "19200x", "+5" and "" all fail. After a false answer value may already hold the rejected
// number.
bool ParseUnsigned(const std::string& text, unsigned long low, unsigned long high, unsigned long& value) {
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return !text.empty() && problem == std::errc() && stop == end && value >= low && value <= high;
}

bool ParsePassword(const std::string& text,
                   std::array<std::uint8_t, SimulatedRadio::kPasswordDigits>& digits) {
    // One character fills one array element, so the lengths must agree before text[i] is read.
    if (text.size() != digits.size())
        return false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The character tests are undefined for negative values, which a plain char above 0x7F can
        // be.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c))
            return false;
        // Each element holds the value of one digit, not a packed pair: '7' gives 7, and 'B' gives
        // 'b' - 'a' + 10 = 11.
        digits[i] = static_cast<std::uint8_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return true;
}

// "0x209=0xA7FF": two hexadecimal numbers of up to 16 bits, each with or
// without its "0x".
bool ParseHex16(std::string text, std::uint16_t& value) {
    // from_chars accepts no "0x" in base 16, so the prefix has to go first. A bare "0x" is left as
    // it is: the 0 is read, the x stops the parse and the text is refused.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.erase(0, 2);
    unsigned long number = 0;
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, number, 16);
    // The limit is tested on the wider type, because the cast below would turn 0x10000 into 0.
    if (text.empty() || problem != std::errc() || stop != end || number > 0xFFFF)
        return false;
    value = static_cast<std::uint16_t>(number);
    return true;
}

// Splits at the first '=', so a second one ends up in the value and makes ParseHex16 refuse it, as
// does an empty side. The map changes only when both halves are good, and a register given twice
// keeps its last value.
bool ParseRegister(const std::string& text, std::map<std::uint16_t, std::uint16_t>& registers) {
    const std::size_t equals = text.find('=');
    std::uint16_t reg = 0, value = 0;
    if (equals == std::string::npos || !ParseHex16(text.substr(0, equals), reg) ||
        !ParseHex16(text.substr(equals + 1), value))
        return false;
    registers[reg] = value;
    return true;
}

struct NumberOption {
    const char* name;
    unsigned long low;
    unsigned long high;
};

// The bounds are inclusive and also keep the casts in ApplyValue lossless: a destination of at
// most 255 fits its 8 bits.
constexpr NumberOption kBaud{"--baud", 50, 4000000};
constexpr NumberOption kLatency{"--latency", 0, 60000};
constexpr NumberOption kPowerOnAfter{"--power-on-after", 0, 3600000};
constexpr NumberOption kDestination{"--destination", 0, 255};

bool Number(const NumberOption& option, const std::string& value, unsigned long& number, std::string& error) {
    if (ParseUnsigned(value, option.low, option.high, number))
        return true;
    error = std::string("bad value '") + value + "' for " + option.name + " (a number from " +
            std::to_string(option.low) + " to " + std::to_string(option.high) + ")";
    return false;
}

// Tells Parse whether a name consumes a value. Each name listed here needs its own branch in
// ApplyValue, except "--fault": the last else there takes whatever is left, so a name added only
// here would be read as a fault rule.
bool TakesValue(const std::string& name) {
    for (const char* option : {"--image", "--baud", "--latency", "--power-on-after", "--password",
                               "--destination", "--register", "--fault", "--save"})
        if (name == option)
            return true;
    return FirmwareOptions::Takes(name);
}

// Converts one value and stores it. Returns false with error set at the first problem;
// powerOnGiven is only ever set, never cleared.
bool ApplyValue(const std::string& name, const std::string& value, CommandLineSettings& settings,
                bool& powerOnGiven, std::string& error) {
    // Catches both "--image=" and an empty separate argument. An empty path would otherwise look
    // the same as an option that was not given.
    if (value.empty()) {
        error = "empty value for " + name;
        return false;
    }
    if (FirmwareOptions::Takes(name))
        return settings.firmware.Set(name, value, error);
    unsigned long number = 0;
    SimulatorOptions& options = settings.options;
    if (name == "--image")
        settings.imagePath = value;
    else if (name == "--save")
        settings.savePath = value;
    else if (name == "--baud") {
        if (!Number(kBaud, value, number, error))
            return false;
        options.baud = static_cast<unsigned>(number);
    } else if (name == "--latency") {
        if (!Number(kLatency, value, number, error))
            return false;
        options.latencyMs = static_cast<unsigned>(number);
    } else if (name == "--power-on-after") {
        if (!Number(kPowerOnAfter, value, number, error))
            return false;
        options.powerOnAfterMs = static_cast<unsigned>(number);
        powerOnGiven = true;
    } else if (name == "--destination") {
        if (!Number(kDestination, value, number, error))
            return false;
        settings.destination = static_cast<std::uint8_t>(number);
    } else if (name == "--password") {
        // Parsed into a local array, since ParsePassword may fail halfway; the optional stays
        // unset unless all the digits were good.
        std::array<std::uint8_t, SimulatedRadio::kPasswordDigits> digits{};
        if (!ParsePassword(value, digits)) {
            error = "bad value '" + value + "' for --password (six hexadecimal digits)";
            return false;
        }
        settings.password = digits;
    } else if (name == "--register") {
        if (!ParseRegister(value, settings.registers)) {
            error =
                "bad value '" + value + "' for --register (REG=VALUE, both hexadecimal, e.g. 0x209=0xA7FF)";
            return false;
        }
    } else {
        // Unlike the single-valued options, where the last one wins, each fault adds a rule, in
        // command-line order.
        FaultRule rule;
        if (!FaultRule::Parse(value, rule, error)) {
            error = "--fault: " + error;
            return false;
        }
        options.faults.push_back(rule);
    }
    return true;
}

} // namespace

bool SimulatorCommandLine::Parse(std::span<const std::string> arguments, CommandLineSettings& settings,
                                 std::string& error) {
    // Filled in place of settings, so a failure at any argument leaves the caller's object
    // untouched.
    CommandLineSettings parsed;
    bool powerOnGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        // Without an '=' the position is npos, and substr then yields the whole argument as the
        // name.
        const std::string name = argument.substr(0, equals);
        // Flags are compared with the whole argument, so "--pace=1" does not count as "--pace".
        // "--help" does not end the loop: a bad argument after it still makes Parse fail.
        if (argument == "--pace")
            parsed.options.pace = true;
        else if (argument == "--in-clone-mode")
            parsed.options.inCloneMode = true;
        else if (argument == "--help")
            parsed.showHelp = true;
        else if (TakesValue(name)) {
            if (equals == std::string::npos && i + 1 >= arguments.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // The text after the first '=' is the value, so "--register=0x209=0xA7FF" passes on
            // "0x209=0xA7FF". Otherwise the next argument is consumed, even if it begins with a
            // dash; the check above guarantees that it exists.
            const std::string value =
                equals != std::string::npos ? argument.substr(equals + 1) : arguments[++i];
            if (!ApplyValue(name, value, parsed, powerOnGiven, error))
                return false;
        } else {
            error =
                (argument.starts_with("-") ? "unknown option '" : "unexpected argument '") + argument + "'";
            return false;
        }
    }
    // Tested after the loop so that the order of the two options does not matter. The separate
    // flag is needed because powerOnAfterMs has a default of 1000, which looks no different from a
    // given 1000.
    if (parsed.options.inCloneMode && powerOnGiven) {
        error = "--in-clone-mode and --power-on-after exclude each other";
        return false;
    }
    settings = parsed;
    return true;
}

// main prints this to standard error after a bad command line and to standard output for "--help".
// The defaults quoted here, such as 115200 and 1000, repeat the initial values in SimulatorOptions
// and have to be changed together with them.
const char* SimulatorCommandLine::Usage() {
    return "usage: radiosim [--image FILE] [--baud N] [--pace] [--latency MS]\n"
           "                [--in-clone-mode | --power-on-after MS] [--password HEX6]\n"
           "                [--destination N] [--register REG=VALUE]... [--fault SPEC]...\n"
           "                [--save FILE] [--versions B/C/D] [--product-code HEX]\n"
           "                [--save-flash DIR]\n"
           "\n"
           "A simulated KPR-480 on a pseudo-terminal. Prints the terminal's path, then\n"
           "serves until it is stopped (Ctrl+C), printing one line per request to\n"
           "standard error.\n"
           "\n"
           "  --image FILE         radio memory to load: a data file (.H730, .K482,\n"
           "                       .h615) or a raw image (any other name: the 251,064\n"
           "                       image bytes, then the 169,984 tag bytes); default a\n"
           "                       blank radio\n"
           "  --baud N --pace      send no faster than N baud allows (default 115200)\n"
           "  --latency MS         hold back everything sent by MS, as a USB cable does\n"
           "  --in-clone-mode      the radio is in clone mode whenever the port opens\n"
           "  --power-on-after MS  the radio switches on (sends \"P\") MS after the port\n"
           "                       opens (default 1000)\n"
           "  --password HEX6      set the radio password, e.g. 12AB34\n"
           "  --destination N      set the destination code (0-255)\n"
           "  --register REG=VALUE start with this value in an alignment register (what\n"
           "                       VarnokeGet reads), both hexadecimal, e.g. 0x209=0xA7FF\n"
           "  --fault SPEC         script a fault: KIND[:key=value]...\n"
           "                       kinds: noanswer nak badsum badecho dropbyte slow cut\n"
           "                              nopoweron\n"
           "                       keys: cmd=HEX id=N skip=N times=N|always ms=N\n"
           "                             after=N at=N\n"
           "                       e.g. --fault nak:cmd=F3:id=24 --fault slow:cmd=F4:ms=3000\n"
           "  --save FILE          write the radio memory on exit, in the form its name\n"
           "                       gives (as for --image)\n"
           "  --versions B/C/D     the boot, CPU and DSP versions the radio reports to\n"
           "                       the firmware writer, each up to four hexadecimal\n"
           "                       bytes joined by '.', e.g. 01.00.00/01.05.00/01.06.00;\n"
           "                       after a CPU or DSP flash the radio reports the\n"
           "                       version in the new image's header record\n"
           "  --product-code HEX   byte 4 of the CPU version (default 3A, ':')\n"
           "  --save-flash DIR     write the flashed images (boot.bin, cpu.bin,\n"
           "                       dsp.bin) and fonts (font0.bin ...) into DIR on exit\n";
}
