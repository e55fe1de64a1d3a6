// In this test program a screen fault fails the test that meets it.
#include "support/ScreenFaultsFailTests.h"

namespace {

[[maybe_unused]] const bool kScreenFaultsFailTests = FailTestsOnScreenFaults();

} // namespace
