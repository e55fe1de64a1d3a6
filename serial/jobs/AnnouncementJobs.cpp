// Jobs 15 and 16: the channel announcements of one set, written to the
// radio from a byte stream with its offset table, or read from the radio
// into a new stream and table.
#include "serial/jobs/HSCommunicationEvent.h"

#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"

#include <algorithm>

namespace {

constexpr int kCaptionUpload = 3;
constexpr int kCaptionDownload = 4;
// Both directions cut an announcement into pieces of at most this many bytes, one command for each
// piece.
constexpr std::uint32_t kChunk = HSComCommand::kMaxDataLength;
// The radio addresses an announcement's bytes with 16-bit offsets.
constexpr std::uint32_t kLargestAnnouncement = 0xFFFF;

// The table names, for every announcement it sends, bytes that lie within
// the data, and it ends within its entries: nothing is sent from a table
// that would lead the write past the data or past its own end.
bool IsSendableTable(const AnnouncementTransfer& transfer) {
    const std::vector<std::uint32_t>& offsets = *transfer.offsets;
    for (std::size_t k = 0; k < static_cast<std::size_t>(transfer.Count()); ++k) {
        // Announcement k is bounded by entries k and k + 1, so a full set needs Count() + 1
        // entries. A shorter table passes only when an end mark is met before the entries run out.
        if (k + 1 >= offsets.size())
            return false;
        const std::uint32_t start = offsets[k];
        const std::uint32_t end = offsets[k + 1];
        if (end == AnnouncementTransfer::kEndOfTable)
            return true;
        // Pairs with start >= end pass here because SendAnnouncements skips them; testing start <
        // end first also keeps end - start from wrapping below zero. With end inside the data,
        // start is inside it too.
        if (start < end && (end > transfer.data->size() || end - start > kLargestAnnouncement))
            return false;
    }
    return true;
}

} // namespace

// Both jobs run this right after the power-on, before any announcement command. The identity is
// read into the image first because the product test judges that image.
bool HSCommunicationEvent::CheckAnnouncementRadio(int job, RadioDataImage* image) {
    if (!ReadJobIdentity(job, image).complete)
        return false;
    if (!IsFamilyProduct(image)) {
        CommErrorEvent(kResultProductTypeMismatched);
        return false;
    }
    return true;
}

// ---- job 15: writing -------------------------------------------------------

bool HSCommunicationEvent::WriteAnnouncementData(AnnouncementTransfer* transfer) {
    m_dialog->SetCaption(kCaptionDownload);
    if (!cmd_PowerOn(kPowerOnForWrite, HSComCommand::kCloneMode)) {
        FinishJob(false, false, kResultNone);
        return false;
    }
    m_dialog->ShowStatus(kStatusDownloading);
    // From here the write runs through: unlike job 16, the sending loops do not ask for a cancel.
    m_dialog->ShowCancelButton(false);
    bool written = false;
    if (CheckAnnouncementRadio(kJobWriteAnnouncements, transfer->image)) {
        // This must come before SendAnnouncements, which indexes the table and the data without
        // bounds checks of its own.
        if (!IsSendableTable(*transfer)) {
            CommErrorEvent(kResultCommunicationError);
        } else {
            // Progress counts bytes here, and SendAnnouncement adds the length of each piece the
            // radio took.
            m_dialog->SetProgressRange(static_cast<int>(transfer->data->size()));
            m_dialog->SetProgressPosition(0);
            m_dialog->ShowProgressBar(true);
            written = SendAnnouncements(*transfer);
            if (written) {
                m_dialog->TransferSucceeded();
            } else {
                // The sending methods only return false, so the error is raised here; on the
                // reading side the receiving methods raise their own.
                CommErrorEvent(kResultCommunicationError);
                m_dialog->TransferFailed();
            }
            WaitProgressDrained();
        }
    }
    // The exchange ends after a successful write too.
    FinishJob(true, written, kResultDownloadCompleted);
    return written;
}

bool HSCommunicationEvent::SendAnnouncements(const AnnouncementTransfer& transfer) {
    const std::vector<std::uint32_t>& offsets = *transfer.offsets;
    for (int k = 0; k < transfer.Count(); ++k) {
        const std::uint32_t start = offsets[static_cast<std::size_t>(k)];
        const std::uint32_t end = offsets[static_cast<std::size_t>(k) + 1];
        if (end == AnnouncementTransfer::kEndOfTable)
            return true;
        // An empty announcement gets neither data nor a set request. With offsets 0, 100, 100, 250
        // the second is skipped and the third, 150 bytes from offset 100, still goes out under
        // FirstNumber() + 2.
        if (start >= end)
            continue;
        const auto number = static_cast<std::uint8_t>(transfer.FirstNumber() + k);
        if (!SendAnnouncement(number, transfer.data->data() + start, end - start))
            return false;
    }
    return true;
}

bool HSCommunicationEvent::SendAnnouncement(std::uint8_t number, const std::uint8_t* bytes,
                                            std::uint32_t size) {
    // The offset sent counts from the start of this announcement, not of the whole stream;
    // IsSendableTable's size limit makes it fit the 16-bit cast. A size of 2 * kChunk + 10 goes
    // out as two full pieces and one of 10 bytes.
    for (std::uint32_t at = 0; at < size; at += kChunk) {
        const std::uint32_t length = std::min(kChunk, size - at);
        if (!m_command->ChannelAnnounceDataWrite_Retry(static_cast<std::uint16_t>(at),
                                                       static_cast<std::uint16_t>(length), bytes + at))
            return false;
        m_dialog->AddProgress(static_cast<int>(length));
    }
    // The data writes carry no announcement number; it is given only here, so this request has to
    // follow the last piece and is not sent when a piece failed.
    return m_command->ChannelAnnounceDataSetRequest_Retry(number) != 0;
}

// ---- job 16: reading -------------------------------------------------------

bool HSCommunicationEvent::ReadAnnouncementData(AnnouncementTransfer* transfer) {
    m_refusalResult = kResultRadioRefusedData;
    m_dialog->SetCaption(kCaptionUpload);
    // The stream and table are built in locals and moved to the caller only after a complete read,
    // so a failed or cancelled job leaves the caller's copies as they were. The leading 0 is the
    // first announcement's start.
    std::vector<std::uint32_t> offsets{0};
    std::vector<std::uint8_t> data;
    bool read = false;
    if (cmd_PowerOn(kPowerOnForRead, HSComCommand::kCloneMode)) {
        m_dialog->ShowStatus(kStatusUploading);
        if (CheckAnnouncementRadio(kJobReadAnnouncements, transfer->image)) {
            // Progress counts announcements here, since their sizes are learned only one by one
            // during the read.
            m_dialog->SetProgressRange(transfer->Count());
            m_dialog->SetProgressPosition(0);
            m_dialog->ShowProgressBar(true);
            read = ReceiveAnnouncements(*transfer, offsets, data);
            // The entries behind the last end offset are filled with the end mark, the form in
            // which job 15 recognises the end of a table.
            if (read)
                offsets.resize(AnnouncementTransfer::kReadTableEntries, AnnouncementTransfer::kEndOfTable);
            if (read)
                m_dialog->TransferSucceeded();
            else
                m_dialog->TransferFailed();
            WaitProgressDrained();
        }
    }
    // This job leaves the exchange to the closing of the port.
    if (read) {
        *transfer->offsets = std::move(offsets);
        *transfer->data = std::move(data);
    }
    FinishJob(false, read, kResultUploadCompleted);
    return read;
}

bool HSCommunicationEvent::ReceiveAnnouncements(const AnnouncementTransfer& transfer,
                                                std::vector<std::uint32_t>& offsets,
                                                std::vector<std::uint8_t>& data) {
    for (int k = 0; k < transfer.Count(); ++k) {
        if (StopIfCancelled())
            return false;
        const auto number = static_cast<std::uint8_t>(transfer.FirstNumber() + k);
        std::uint16_t size = 0;
        if (!m_command->ChannelAnnounceDataSizeRead_Retry(number, &size)) {
            CommErrorEvent(kResultCommunicationError);
            return false;
        }
        // The end offset is taken before ReceiveAnnouncement grows the data, while data.size() is
        // still this announcement's start. Sizes 100, 0 and 150 give the table 0, 100, 100, 250; a
        // size of 0 repeats the offset and reads nothing.
        offsets.push_back(static_cast<std::uint32_t>(data.size()) + size);
        if (!ReceiveAnnouncement(number, size, data))
            return false;
        m_dialog->AddProgress(1);
    }
    return true;
}

bool HSCommunicationEvent::ReceiveAnnouncement(std::uint8_t number, std::uint16_t size,
                                               std::vector<std::uint8_t>& data) {
    const std::size_t start = data.size();
    // The buffer is grown once before the loop, so each piece is read straight into its final
    // place. After a failure the unfinished tail stays in it, and ReadAnnouncementData drops the
    // whole buffer.
    data.resize(start + size);
    // The 32-bit counter can step past a size near 65535 and end the loop, where a 16-bit one
    // could wrap round to the start.
    for (std::uint32_t at = 0; at < size; at += kChunk) {
        if (StopIfCancelled())
            return false;
        const std::uint32_t length = std::min<std::uint32_t>(kChunk, size - at);
        if (!m_command->ChannelAnnounceDataRead_Retry(number, static_cast<std::uint16_t>(at),
                                                      static_cast<std::uint16_t>(length),
                                                      data.data() + start + at)) {
            CommErrorEvent(kResultCommunicationError);
            return false;
        }
    }
    return true;
}
