/*
 * Checks how command-line words become simulator settings and how mistakes are reported. Each test
 * hands a list of arguments to one small wrapper and looks at the filled settings, or at the exact
 * error text when parsing fails. The firmware test goes a step further and applies the parsed
 * options to a radio, to see the values arrive in its data blocks. A failed parse must leave the
 * settings it was given unchanged.
 */
#include "tools/radiosim/link/SimulatorCommandLine.h"

#include <gtest/gtest.h>

namespace {

// The lists begin with the first option, so no program name is expected in front.
bool Parse(std::vector<std::string> arguments, CommandLineSettings& settings, std::string& error) {
    return SimulatorCommandLine::Parse(arguments, settings, error);
}

TEST(SimulatorCommandLineTest, TakesEveryOption) {
    CommandLineSettings settings;
    std::string error;
    // Mixes both spellings, a separate value and one joined with '='. Only the first '=' splits
    // option from value: "--register=4a=12" has the value "4a=12", which sets register 0x4A to
    // 0x12. The 0x prefix may be left out.
    ASSERT_TRUE(Parse({"--image",          "in.img",        "--baud=460800",
                       "--pace",           "--latency",     "16",
                       "--power-on-after", "2500",          "--password",
                       "12aB3F",           "--destination", "28",
                       "--fault",          "nak:id=24",     "--fault=slow:cmd=F4:ms=3000",
                       "--register",       "0x209=0xA7FF",  "--register=4a=12",
                       "--save",           "out.img"},
                      settings, error))
        << error;
    EXPECT_EQ(settings.imagePath, "in.img");
    EXPECT_EQ(settings.savePath, "out.img");
    EXPECT_EQ(settings.options.baud, 460800u);
    EXPECT_TRUE(settings.options.pace);
    EXPECT_EQ(settings.options.latencyMs, 16u);
    // Giving a power-on delay leaves clone mode off; the two are alternatives.
    EXPECT_FALSE(settings.options.inCloneMode);
    EXPECT_EQ(settings.options.powerOnAfterMs, 2500u);
    // Stops the test here if the password is missing, because the next line dereferences the
    // optional.
    ASSERT_TRUE(settings.password.has_value());
    // Each hexadecimal digit becomes a byte of its own, in either letter case: "12aB3F" gives 1,
    // 2, 0xA, 0xB, 3, 0xF.
    EXPECT_EQ(*settings.password, (std::array<std::uint8_t, 6>{1, 2, 0xA, 0xB, 3, 0xF}));
    EXPECT_EQ(settings.destination, 28);
    ASSERT_EQ(settings.options.faults.size(), 2u);
    // Repeated --fault options add up in the order given, so the slow rule is at index 1.
    EXPECT_EQ(settings.options.faults[1].milliseconds, 3000u);
    EXPECT_EQ(settings.registers, (std::map<std::uint16_t, std::uint16_t>{{0x209, 0xA7FF}, {0x4A, 0x12}}));
}

TEST(SimulatorCommandLineTest, TakesTheFirmwareWritersOptions) {
    CommandLineSettings settings;
    std::string error;
    ASSERT_TRUE(Parse({"--versions", "1.2.3/02.10/3.0.1.FF", "--product-code=41", "--save-flash", "flash"},
                      settings, error))
        << error;
    using Version = FirmwareOptions::Version;
    // Slashes separate the three versions and dots their parts, which are read as hexadecimal and
    // filled up with zeros. "02.10" becomes 2, 0x10, 0, 0, and "3.0.1.FF" uses the full four
    // parts.
    EXPECT_EQ(settings.firmware.versions,
              (std::array<Version, 3>{Version{1, 2, 3, 0}, Version{2, 0x10, 0, 0}, Version{3, 0, 1, 0xFF}}));
    EXPECT_EQ(settings.firmware.productCode, 0x41);
    EXPECT_EQ(settings.firmware.saveFlashFolder, "flash");

    SimulatedRadio radio;
    // Parsing only collects the firmware options; they reach a radio when they are applied.
    settings.firmware.ApplyTo(radio);
    // The versions go to blocks 0, 1 and 2 in the order BOOT, CPU, DSP, one part to a byte. Byte 2
    // of block 0 is therefore the 3 of "1.2.3".
    EXPECT_EQ(radio.DataBlock(0)[2], 3);
    EXPECT_EQ(radio.DataBlock(1)[1], 0x10);
    // The product code takes the byte after the four version bytes, the one that holds ':' in a
    // blank radio.
    EXPECT_EQ(radio.DataBlock(1)[4], 0x41);
    EXPECT_EQ(radio.DataBlock(2)[3], 0xFF);
}

TEST(SimulatorCommandLineTest, DefaultsMakeABlankRadioThatSwitchesOnAfterASecond) {
    CommandLineSettings settings;
    std::string error;
    // An empty argument list is valid and not an error.
    ASSERT_TRUE(Parse({}, settings, error));
    EXPECT_TRUE(settings.imagePath.empty());
    EXPECT_FALSE(settings.options.pace);
    EXPECT_FALSE(settings.options.inCloneMode);
    EXPECT_EQ(settings.options.powerOnAfterMs, 1000u);
    EXPECT_FALSE(settings.password.has_value());
    EXPECT_FALSE(settings.destination.has_value());
    // The settings already hold the default delay of 1000 ms, yet this is accepted: the exclusion
    // goes by the options given, not by the value stored.
    ASSERT_TRUE(Parse({"--in-clone-mode"}, settings, error));
    EXPECT_TRUE(settings.options.inCloneMode);
}

TEST(SimulatorCommandLineTest, ExplainsWhatIsWrong) {
    // Pairs an argument list with the complete message, so a change of wording in the parser has
    // to be repeated here.
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // Several values lie just past a limit: 256 for a byte, 0x10000 for a 16-bit register value,
    // and "100", which is read as hexadecimal 0x100. "-1" is taken as the value of --latency and
    // not as another option. The version cases cover too few versions, too many, too many parts
    // and an empty part.
    const Case cases[] = {
        {{"--speed", "9600"}, "unknown option '--speed'"},
        {{"radio.img"}, "unexpected argument 'radio.img'"},
        {{"--image"}, "option --image needs a value"},
        {{"--image="}, "empty value for --image"},
        {{"--baud", "fast"}, "bad value 'fast' for --baud (a number from 50 to 4000000)"},
        {{"--latency", "-1"}, "bad value '-1' for --latency (a number from 0 to 60000)"},
        {{"--destination", "256"}, "bad value '256' for --destination (a number from 0 to 255)"},
        {{"--password", "12345"}, "bad value '12345' for --password (six hexadecimal digits)"},
        {{"--password", "12345G"}, "bad value '12345G' for --password (six hexadecimal digits)"},
        {{"--fault", "lost"}, "--fault: unknown fault kind 'lost' in 'lost'"},
        {{"--register", "0x209"},
         "bad value '0x209' for --register (REG=VALUE, both hexadecimal, e.g. 0x209=0xA7FF)"},
        {{"--register", "0x209=0x10000"},
         "bad value '0x209=0x10000' for --register (REG=VALUE, both hexadecimal, e.g. 0x209=0xA7FF)"},
        {{"--register", "209=A7FG"},
         "bad value '209=A7FG' for --register (REG=VALUE, both hexadecimal, e.g. 0x209=0xA7FF)"},
        {{"--versions", "1.0/2.0"},
         "bad value '1.0/2.0' for --versions (BOOT/CPU/DSP, e.g. 01.00.00/01.05.00/01.06.00)"},
        {{"--versions", "1/2/3/4"},
         "bad value '1/2/3/4' for --versions (BOOT/CPU/DSP, e.g. 01.00.00/01.05.00/01.06.00)"},
        {{"--versions", "1.2.3.4.5/2/3"},
         "bad value '1.2.3.4.5/2/3' for --versions (BOOT/CPU/DSP, e.g. 01.00.00/01.05.00/01.06.00)"},
        {{"--versions", "1..2/2/3"},
         "bad value '1..2/2/3' for --versions (BOOT/CPU/DSP, e.g. 01.00.00/01.05.00/01.06.00)"},
        {{"--product-code", "100"}, "bad value '100' for --product-code (one hexadecimal byte, e.g. 3A)"},
        {{"--in-clone-mode", "--power-on-after", "10"},
         "--in-clone-mode and --power-on-after exclude each other"},
    };
    for (const Case& c : cases) {
        CommandLineSettings settings;
        // A marker that differs from the default, so a parser that resets the settings before
        // failing is caught.
        settings.imagePath = "kept";
        std::string error;
        // The expected message names the failing case, and the loop goes on to the remaining ones.
        EXPECT_FALSE(Parse(c.arguments, settings, error)) << c.error;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(settings.imagePath, "kept");
    }
}

} // namespace
