#pragma once
// A sample firmware container, for trying the firmware writer with the
// simulated radio. The maker's containers hold the radio's firmware and are
// not part of this program; the sample's CPU and DSP images are a few
// kilobytes of text that say what they are, each with the header record
// that carries its version, so that the writer takes them and the simulated
// radio reports that version once they are flashed. Its information block
// says that it is a sample. The build names it SAMPLE_KPR-480_V0102.zu7: a
// name that does not begin with a product name, so that HS730 never offers
// it as newer firmware after a Download.
#include <string>

// The container's text, the same at every call.
std::string SampleFirmwareContainerText();
