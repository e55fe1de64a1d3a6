#pragma once
// Sample alignment templates, for trying the alignment screens with the
// simulated radio. The factory's templates hold the alignment channels the
// radio is aligned on and are not part of this program; a sample holds, for
// each template name of the template table, alignment channels evenly
// spread over a band of that template's band and frequency type, and says
// in its first lines that it is a sample.
#include <string>
#include <vector>

struct SampleAlignmentTemplate {
    std::string fileName;
    std::string text;
};

// One sample per file name of the template table, in the table's order.
std::vector<SampleAlignmentTemplate> BuildSampleAlignmentTemplates();
