// The walks' check of a program's error output: each fault a program reports
// there as the libraries write it fails the walk, and the failure shows the
// report from its first line; ordinary output is no fault.
#include "display/support/FaultReport.h"
#include "display/support/TestProcess.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(FaultReport, EveryFaultAProgramReportsIsFound) {
    const struct {
        const char* fault;
        const char* report; // what the report's first line holds; null: no report
    } cases[] = {
        {"assert", "Assertion `fault.empty()' failed."},
        {"library-check", "Assertion '__n < this->size()' failed."},
        {"uncaught", "terminate called after throwing an instance of 'std::runtime_error'"},
        {"terminate", "terminate called without an active exception"},
        {"none", nullptr},
    };
    ASSERT_EQ(std::size(cases), 5u);
    TempDir dir;
    for (const auto& c : cases) {
        TestProcess::Options options;
        options.errorFile = dir.File(std::string(c.fault) + ".err");
        TestProcess program;
        ASSERT_TRUE(program.Start(FAULT_PROGRAM, {c.fault}, options)) << c.fault;
        ASSERT_TRUE(program.WaitForExit(60000).has_value()) << c.fault;
        const std::string errors = TempDir::Read(options.errorFile);
        const std::string report = FaultReport(errors);
        if (!c.report) {
            EXPECT_EQ(report, "") << errors;
            continue;
        }
        const std::string firstLine = report.substr(0, report.find('\n'));
        EXPECT_NE(firstLine.find(c.report), std::string::npos) << c.fault << ":\n" << errors;
        EXPECT_EQ(report.find("an ordinary line"), std::string::npos) << report;
    }
}

} // namespace
