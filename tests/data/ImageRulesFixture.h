/*
 * Builds a radio image in memory, so that rules depending on band, date and warning texts run
 * under fixed conditions. SetUp installs a string loader and writes the radio's limits; a test
 * then places channels with SetChannel and SetTxSpl and reads them back with Bandwidth and TxSpl.
 * The loader is not tied to the fixture's lifetime, so TearDown replaces it with an empty one.
 */
#pragma once
// A zero-filled image of a home-market radio with 1,024 channels and 32
// zones, a band of 136-174 MHz, the string resources of the warnings, a
// scripted message box and a wall clock fixed in 2013.
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "share/language/StringResources.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

inline const std::string kOutOfRangeText = "Out of Frequency Range!";
inline const std::string kCautionText =
    "FCC Rule Caution!\nYour Data includes some Wide bandwidth CHs in 150 - 174 MHz or 421 - 470 MHz band.\n"
    "After Jan.1, 2013, You must change their CHs to Narrow bandwidth.\nSo, the Wide bandwidth CHs in your "
    "data was changed to Narrow bandwidth automatically.\n";

class ImageRulesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Knows two ids; for another it returns false and leaves the text untouched.
        SetStringResourceLoader([](unsigned id, std::string* text) {
            if (id == 109)
                *text = kOutOfRangeText;
            else if (id == 33025)
                *text = kCautionText;
            else
                return false;
            return true;
        });
        SetRadioInfoMaxCh(image, 1024);
        SetRadioInfoMaxGroup(image, 32);
        // The limits are in tenths of a megahertz, so 1360 is 136 MHz, whereas channel frequencies
        // are stored in hertz.
        SetRadioInfoMinFrequency(image, 1360);
        SetRadioInfoMaxFrequency(image, 1740);
        SetRadioInfoBandType(image, 2);
        SetYear(2013);
    }
    void TearDown() override { SetStringResourceLoader({}); }

    // A test may call this again to move the clock to another year; the day stays June 1.
    void SetYear(int year) { ASSERT_TRUE(clock.clock.SetLocalDate(year, 6, 1)); }
    void SetDestination(std::uint8_t code) { image->bytes[119240] = code; }
    // A channel with both frequencies and a bandwidth.
    void SetChannel(int n, double mhz, std::uint32_t bandwidth) {
        // Rounds because the product may land just below a whole number, which a plain cast would
        // cut to one hertz less. 150.0125 MHz becomes 150012500.
        const auto hz = static_cast<std::uint32_t>(std::llround(mhz * 1000000.0));
        SetChannelRxFrequency(image, n, hz);
        SetChannelTxFrequency(image, n, hz);
        WriteStoredField(kField_ChannelWn, image->bytes, bandwidth, static_cast<std::uint32_t>(n));
    }
    std::uint32_t Bandwidth(int n) const {
        return ReadStoredField(kField_ChannelWn, image->bytes, static_cast<std::uint32_t>(n));
    }
    void SetTxSpl(int n, std::uint32_t value) {
        WriteStoredField(kField_ChannelTxSpl, image->bytes, value, static_cast<std::uint32_t>(n));
    }
    std::uint32_t TxSpl(int n) const {
        return ReadStoredField(kField_ChannelTxSpl, image->bytes, static_cast<std::uint32_t>(n));
    }

    // Declared before image, which is initialized from it.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    ScriptedMessageBox box;
    ScopedFixedWallClock clock;
};
