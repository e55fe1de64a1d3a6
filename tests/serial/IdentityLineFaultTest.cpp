// What every job that reads the radio's identity first says when the line
// goes dead or silent at those reads, against the simulated radio.
#include "CloneCommandBytes.h"
#include "SimulatedLinkFixture.h"

#include "serial/plans/TransferResultTable.h"

#include <algorithm>
#include <string>

namespace {

class IdentityLineFaultTest : public SimulatedLinkFixture {
protected:
    bool RunJob(int job) {
        record = {};
        HSCommunicationEvent event(kPort, 460800);
        if (job != kJobWriteAnnouncements && job != kJobReadAnnouncements)
            return event.RunTransferJob(job, document.Image());
        std::vector<std::uint32_t> offsets = {0, AnnouncementTransfer::kEndOfTable};
        std::vector<std::uint8_t> data;
        AnnouncementTransfer transfer;
        transfer.image = document.Image();
        transfer.offsets = &offsets;
        transfer.data = &data;
        transfer.set = 0;
        return event.RunTransferJob(job, &transfer);
    }
};

// A read without an answer tells nothing of the product: it is the
// communication error in every job, and nothing reaches the radio.
TEST_F(IdentityLineFaultTest, ALineLostAtTheIdentityIsACommunicationErrorInEveryJob) {
    const int jobs[] = {kJobReadRadio,   kJobWriteRadio,         kJobSelectiveWrite,   kJobRadioDataRecovery,
                        kJobMaintenance, kJobWriteAnnouncements, kJobReadAnnouncements};
    for (const char* fault : {"cut:cmd=F3:id=1", "noanswer:cmd=F3:id=1"}) {
        for (int job : jobs) {
            SCOPED_TRACE(std::string(fault) + ", job " + std::to_string(job));
            StartRadio(InCloneMode({fault}));
            EXPECT_FALSE(RunJob(job));
            EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
            const std::vector<RequestRecord> all = FinalRequests(*simulator);
            EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const RequestRecord& r) {
                return r.command != kRead && r.command != kEndClone;
            }));
        }
    }
}

} // namespace
