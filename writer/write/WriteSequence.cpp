#include "writer/write/WriteSequence.h"

#include "data/types/IdLists.h"
#include "platform/sys/devices/Clock.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"
#include "writer/dialog/CDownloadProgress.h"
#include "writer/dialog/CZU4Dlg.h"
#include "writer/dialog/WriterResults.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterCancelFlag.h"
#include "writer/link/WriterHelpers.h"
#include "writer/write/PowerSupplyControl.h"
#include "writer/write/WriterMessages.h"

#include <algorithm>

namespace zu7 {

namespace {

// Names of the steps in the status field.
constexpr UINT kBootEraseStep = IDS_ZU7_BOOT_ERASE;
constexpr UINT kBootWriteStep = IDS_ZU7_BOOT_WRITE;
constexpr UINT kModeChangeStep = IDS_ZU7_MODE_CHANGE;
constexpr UINT kVersionCheckStep = IDS_ZU7_VERSION_CHECK;
constexpr UINT kWritingStep = IDS_ZU7_WRITING_NOW;
constexpr UINT kFontDataStep = IDS_ZU7_FONT_DATA;
constexpr UINT kFileInfoStep = IDS_ZU7_FILE_INFORMATION_DATA;
constexpr const char* kSessionEndNotSentText = "The end of the session could not be sent to the radio.";

constexpr std::uint32_t kAfterVersionMs = 100;
constexpr std::uint32_t kAfterModeByteMs = 100;
constexpr std::uint32_t kBeforeFontMs = 1000;

constexpr std::uint16_t kBootVersionType = 0;
constexpr std::uint16_t kCpuVersionType = 1;
constexpr std::uint16_t kDspVersionType = 2;
constexpr std::uint16_t kProductDataType = 3;
constexpr std::uint16_t kSettingTypes[] = {3, 4, 5};
// The PC programming information, whose module number says which modules the radio has taken.
constexpr std::uint16_t kPcProgrammingType = 6;
constexpr std::uint16_t kFileInfoType = 0xC2;
constexpr int kFirstBlock = 3;
// A module may check or copy from the CPU and DSP versions as well, which
// the read-back then takes as the radio has them now.
constexpr int kFirstReadBackBlock = 1;
// Written after the last block: the radio takes the other blocks as they are only once it has this one.
constexpr std::uint16_t kHeldBackBlock = 6;

constexpr std::size_t kProductRecordFrom = 28;
constexpr std::size_t kProductRecordBytes = 4;
constexpr int kDestinationOfKnownModel = 311;
constexpr int kNoDestination = -1;

constexpr std::size_t kFileInfoFirstEntry = 32;
constexpr std::size_t kFileInfoEntrySize = 32;
constexpr std::size_t kFileInfoNameBytes = 28;
constexpr std::size_t kFileInfoNumberDigits = 8;
constexpr std::uint16_t kFontSetKind = 1;

struct FlashTarget {
    std::uint8_t byte; // of the flash start command
    int page;
};
constexpr FlashTarget kFlashTargets[] = {
    {HSComCommand::kTargetCpu, kCpuPage},
    {HSComCommand::kTargetDsp, kDspPage},
    {HSComCommand::kTargetBoot, kBootPage},
};

// What a failed read the write rests on ends it with: a refusal has its own
// message, any other failure `failed`.
int RefusalOr(int result, int failed) {
    return result == kResultNak ? kResultRadioRefused : failed;
}

// "01" as 00 00 00 01; nothing when the text is not up to 8 digits.
std::optional<std::array<std::uint8_t, 4>> PackedBcd(const std::string& digits) {
    if (digits.empty() || digits.size() > kFileInfoNumberDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::string padded = std::string(kFileInfoNumberDigits - digits.size(), '0') + digits;
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((padded[2 * i] - '0') << 4 | (padded[2 * i + 1] - '0'));
    return bytes;
}

} // namespace

WriteSequence::WriteSequence(CZU4Dlg& dialog, CDownloadProgress* progress)
    : m_dialog(dialog), m_progress(progress), m_job(dialog.Job()) {
    m_link.port = dialog.m_comPort;
    m_link.baud = dialog.m_baudRate;
    m_link.connectType = dialog.m_connectType;
    m_link.FollowDialog(&dialog.m_radioVariant, &dialog.m_echoCheck);
    m_link.SetPowerSupplyCommand(SendPowerSupplyCommand);
}

int WriteSequence::RunWriteSequence() {
    if (m_progress)
        m_progress->SetTotalPieces(CountWritePieces());
    m_modules = Interactive();
    m_job.modulesWithheld = ModulesWithheld::No;
    m_job.readBackImage.Clear();
    m_state = 0;
    while (m_result == 0) {
        m_lastState = m_state;
        Turn();
    }
    Finish();
    return 0;
}

void WriteSequence::Turn() {
    switch (m_state) {
    case 0:
        return DecideBootPath();
    case 1:
        return RunBootTool(BootFlashRun::Erase);
    case 2:
        return RunBootTool(BootFlashRun::Write);
    case 3:
        return OpenPort();
    case 4:
        return WaitPowerOn();
    case 5:
        return ChangeMode();
    case 6:
    case 7:
    case 8:
        return ReadVersionBefore();
    case 9:
        return ReadProductData();
    case 10:
        return FindBootForRadio();
    case 11:
        return CheckProduct();
    case 12:
        return FlashStart(kBootTarget);
    case 13:
        return FlashPiece(kBootTarget);
    case 14:
        return FlashEnd(kBootTarget);
    case 15:
        return FlashStart(kCpuTarget);
    case 16:
        return FlashPiece(kCpuTarget);
    case 17:
        return FlashEnd(kCpuTarget);
    case 18:
        return FlashStart(kDspTarget);
    case 19:
        return FlashPiece(kDspTarget);
    case 20:
        return FlashEnd(kDspTarget);
    case 21:
        return PrepareModules();
    case 22:
        return StartBlockStage();
    case 23:
        return ReadBackBlock();
    case 24:
        return WriteBlock();
    case 25:
        return WriteFont();
    case 27:
        return WriteFileInformation();
    case 28:
    case 29:
    case 30:
        return ReadVersionAfter();
    case 33:
        Post(WM_WRITER_POWER_PROMPT, 1);
        return Next(34);
    case 35:
        return Complete();
    default: // 26, 31, 32 and 34 pass on
        return Next(m_state + 1);
    }
}

void WriteSequence::Finish() {
    if (m_result != kResultCompleted)
        SendPowerSupplyCommand(kPowerWriteFailed);
    if (m_lastState > 0)
        m_link.Close();
    // The unattended program ends once the dialog has taken the result.
    if (!Interactive())
        g_WriterCancelFlag = kWriteQuit;
    Post(WM_WRITER_FINISHED, static_cast<std::uintptr_t>(m_result & 0xFFFF));
}

// ---- The states ----------------------------------------------------------------

void WriteSequence::DecideBootPath() {
    Next(BootByTool() ? 1 : 3);
}

void WriteSequence::RunBootTool(BootFlashRun run) {
    Post(WM_WRITER_STEP_NAME, run == BootFlashRun::Erase ? kBootEraseStep : kBootWriteStep);
    BootFlashRequest request{run, m_dialog.m_programFolder, m_dialog.m_comPort, m_job.bootFile,
                             SendPowerSupplyCommand};
    if (const int result = RunBootFlashTool(request))
        return Fail(result);
    Next(m_state + 1);
}

void WriteSequence::OpenPort() {
    if (!m_link.Open())
        return Fail(kResultPortOpen);
    Post(WM_WRITER_STEP_NAME, kModeChangeStep);
    bool anyPage = false;
    for (int page = 0; page < kPageCount; ++page)
        anyPage = anyPage || PageChecked(page);
    Next(anyPage ? 4 : 32);
}

void WriteSequence::WaitPowerOn() {
    if (Interactive())
        Post(WM_WRITER_POWER_PROMPT, 0);
    if (m_link.WaitPowerOnByte())
        return Next(5);
    Fail(kResultPowerOn);
    if (Interactive())
        Post(WM_WRITER_POWER_PROMPT, 1);
}

void WriteSequence::ChangeMode() {
    const bool changed = m_link.SendModeByte();
    Sleep(kAfterModeByteMs);
    Post(WM_WRITER_POWER_PROMPT, 1);
    if (!changed)
        return Fail(kResultPowerOn);
    Next(6);
}

void WriteSequence::ReadVersionBefore() {
    const int state = m_state;
    Next(state + 1);
    if (state == 6) {
        if (!Interactive() || BootByTool())
            return;
        VersionMessagesOnce(m_versionMessagesBefore, state);
        if (const int result = ReadRadioVersion(kBootVersionType, m_versions[kBootBefore]))
            return Fail(RefusalOr(result, kResultBootVersionRead));
        return StepAndPause();
    }
    const int page = state == 7 ? kCpuPage : kDspPage;
    if (!PageChecked(page) || BootByTool())
        return;
    VersionMessagesOnce(m_versionMessagesBefore, state);
    const std::uint16_t kind = state == 7 ? kCpuVersionType : kDspVersionType;
    VersionRecord& record = m_versions[state == 7 ? kCpuBefore : kDspBefore];
    // A read that fails says the link or the radio is not sound, and a
    // refusal leaves nothing to decide on: an interactive write flashes
    // nothing then. An unattended run cannot do without its CPU read either,
    // for the product check rests on it: without it firmware for another
    // product would go in unchecked. Nothing checks the DSP version there; a
    // DSP read that fails leaves that record empty.
    const int result = ReadRadioVersion(kind, record);
    if (result != kResultOk && (Interactive() || kind == kCpuVersionType))
        return Fail(RefusalOr(result, result));
    (state == 7 ? m_job.cpuVersion : m_job.dspVersion) = record;
    StepAndPause();
}

void WriteSequence::ReadProductData() {
    const int state = m_state;
    Next(10);
    if (!Interactive() || BootByTool())
        return;
    VersionMessagesOnce(m_versionMessagesBefore, state);
    // A radio without product data says so (NAK) and is written as one;
    // a read that fails otherwise ends the write before anything is flashed.
    const int result = ReadProductInfo(m_productData, m_versions[kProductRecord]);
    if (result == kResultNak)
        m_noProductData = true;
    else if (result != kResultOk)
        return Fail(result);
    m_job.productRecord = m_versions[kProductRecord];
    StepAndPause();
}

void WriteSequence::FindBootForRadio() {
    Next(11);
    FixedDataModuleHost* host = m_dialog.Modules();
    if (!Interactive() || !host)
        return;
    TargetImage& boot = m_job.targets[kBootTarget];
    bool found;
    if (m_noProductData) {
        // Without product data a known model is taken to be the home destination.
        ProductData assumed{};
        const int destination = m_versions[kCpuBefore][kProductCodeByte] == kKnownModelCode
                                    ? kDestinationOfKnownModel
                                    : kNoDestination;
        assumed[2] = static_cast<std::uint8_t>(destination & 0xFF);
        assumed[3] = static_cast<std::uint8_t>((destination >> 8) & 0xFF);
        found = host->FindBootFileForRadio(m_dialog.m_programFolder, VersionRecord{}, assumed, boot.bytes);
        // Such a radio takes the boot image without the modules; the result
        // says so when there were modules to apply.
        if (found) {
            m_modules = false;
            host->WithholdModules(m_dialog.m_programFolder, m_job, ModulesWithheld::BootWithoutProductData);
        }
    } else {
        found = host->FindBootFileForRadio(m_dialog.m_programFolder, m_versions[kBootBefore], m_productData,
                                           boot.bytes);
    }
    if (found) {
        boot.present = 1;
        m_dialog.Page(kBootPage).selectedForWrite = 1;
    }
}

void WriteSequence::CheckProduct() {
    Next(12);
    if (!PageChecked(kCpuPage))
        return;
    // The empty record of a version that was not read has the code 0x00,
    // which would pass: the check is made only on a version the radio gave.
    // A failed read has ended the write by now; an interactive write never
    // goes on without one, while an unattended run that put its boot image
    // in through the flash tool asked for none and has no code to check.
    if (!m_cpuVersionRead) {
        if (Interactive())
            Fail(kResultProduct);
        return;
    }
    const std::uint8_t code = m_versions[kCpuBefore][kProductCodeByte];
    const std::uint8_t firmwareCode = m_job.header[kFirmwareHeaderVersionOffset + kProductCodeByte];
    if (code != kKnownModelCode && code != 0x00 && code != 0xFF && code != firmwareCode)
        Fail(kResultProduct);
}

void WriteSequence::FlashStart(std::size_t target) {
    if (!Interactive() && m_state == 12)
        PostProgress(WM_WRITER_STAGE, 12);
    const int state = m_state;
    Next(state + 1);
    if (SkipsFlash(target))
        return;
    PostProgress(WM_WRITER_STAGE, static_cast<std::uintptr_t>(state));
    if (Interactive())
        Post(WM_WRITER_STEP_NAME, kWritingStep);
    m_offset = 0;
    if (const int result = m_link.FlashWriteStart(kFlashTargets[target].byte))
        Fail(result);
}

void WriteSequence::FlashPiece(std::size_t target) {
    if (SkipsFlash(target) || m_offset >= m_job.targets[target].bytes.size())
        return Next(m_state + 1);
    if (const int result = WriteTargetPiece(target, m_offset))
        return Fail(result);
    PostProgress(WM_WRITER_STEP, target);
    if (m_offset >= m_job.targets[target].bytes.size())
        Next(m_state + 1);
}

void WriteSequence::FlashEnd(std::size_t target) {
    const int state = m_state;
    if (!SkipsFlash(target))
        if (const int result = m_link.FlashWriteEnd())
            return Fail(result);
    Next(state + 1);
    if (state == 20)
        SendPowerSupplyCommand(kPowerFlashed);
}

void WriteSequence::PrepareModules() {
    Next(22);
    m_job.writeIds.clear();
    m_job.wholeBlockIds.clear();
    m_job.refusedIds = DataTypeSet{};
    m_job.readIds.clear();
    m_job.moduleNotices.clear();
    if (!Interactive() || !m_modules)
        return;
    // Settings the radio fails to give leave every module unapplied, and the
    // result says so; those it refuses leave out the modules that read them.
    if (ReadSettingTypes() != kResultOk) {
        m_modules = false;
        if (FixedDataModuleHost* host = m_dialog.Modules())
            host->WithholdModules(m_dialog.m_programFolder, m_job, ModulesWithheld::SettingsNotRead);
        return;
    }
    // The product record the modules' version windows compare was read
    // before the flash: a radio that refused it then gave none of it.
    if (m_noProductData)
        m_job.refusedIds.Add(kProductDataType);
    InitDataTypeTable(m_dialog.m_radioVariant);
    FixedDataModuleHost* host = m_dialog.Modules();
    m_modules = host != nullptr;
    if (!host)
        return;
    const bool numberRead = ReadDataType(kPcProgrammingType) == kResultOk;
    // The radio gave its own block, after the flash: should it refuse the
    // block when the modules read it back, those are passed over, but the
    // number counting the files considered still goes back into these bytes.
    if (numberRead && Exchanges(kPcProgrammingType, m_job.readBackImage))
        m_job.readIds.push_back(kPcProgrammingType);
    m_modules = host->ApplyFixedDataModules(m_dialog.m_programFolder, m_job);
    // Without the radio's module number every module would count as new
    // and apply again at every write: none applies, and the result says so.
    if (m_modules && !numberRead) {
        m_modules = false;
        m_job.modulesWithheld = ModulesWithheld::WithoutNumber;
    }
}

void WriteSequence::StartBlockStage() {
    if (m_modules) {
        Post(WM_WRITER_STEP_NAME, kWritingStep);
        Post(WM_WRITER_STAGE, 22);
    }
    m_block = kFirstReadBackBlock;
    Next(23);
}

void WriteSequence::ReadBackBlock() {
    if (!m_modules) {
        m_block = kFirstBlock;
        return Next(24);
    }
    const int block = m_block;
    const bool wanted = (ListHoldsId(m_job.writeIds, block) && !ListHoldsId(m_job.wholeBlockIds, block)) ||
                        ListHoldsId(m_job.checkIds, block);
    if (wanted) {
        const auto id = static_cast<std::uint16_t>(block);
        const int result = ReadDataType(id);
        if (result == kResultNak)
            m_job.refusedIds.Add(id);
        else if (result != kResultOk)
            return Fail(result);
        else if (Exchanges(id, m_job.readBackImage))
            m_job.readIds.push_back(id);
    }
    Post(WM_WRITER_STEP);
    if (++m_block < BlockCount())
        return;
    m_block = kFirstBlock;
    RefuseUnexchangedTypes();
    if (FixedDataModuleHost* host = m_dialog.Modules()) {
        host->ApplyFixedDataFile(m_job);
        host->RestorePreservedBlocks(m_job);
    }
    Next(24);
}

void WriteSequence::WriteBlock() {
    const int block = m_block;
    const bool last = block >= BlockCount() - 1;
    if (!m_modules) {
        if (!Interactive())
            return Next(25);
        // The bar still walks over every block.
        Post(WM_WRITER_STEP);
    } else {
        if (block != kHeldBackBlock && ListHoldsId(m_job.writeIds, block))
            if (const int result = WriteDataType(static_cast<std::uint16_t>(block)))
                return Fail(result);
        if (last && ListHoldsId(m_job.writeIds, kHeldBackBlock))
            if (const int result = WriteDataType(kHeldBackBlock))
                return Fail(result);
        PostProgress(WM_WRITER_STEP);
    }
    ++m_block;
    if (last)
        Next(25);
}

void WriteSequence::WriteFont() {
    Next(26);
    if (!PageChecked(kFontPage))
        return;
    if (Interactive()) {
        PostProgress(WM_WRITER_STAGE, 25);
        Post(WM_WRITER_STEP_NAME, kFontDataStep);
    }
    Sleep(kBeforeFontMs);
    if (const int result = WriteFontData())
        Fail(result);
}

void WriteSequence::WriteFileInformation() {
    Next(28);
    if (!PageChecked(kFontPage))
        return;
    if (Interactive()) {
        PostProgress(WM_WRITER_STAGE, 27);
        Post(WM_WRITER_STEP_NAME, kFileInfoStep);
    }
    // The entries are put into the radio's own block, so it is written only
    // around the bytes the radio gave: a read that fails or is refused ends
    // the write before the block goes back. A write the radio refuses or
    // does not answer leaves the radio without the entries: the write failed.
    std::uint8_t* block = m_job.readBackImage.GetDataAddr(kFileInfoType);
    const _address_t* row = FindDataType(kFileInfoType);
    if (block && row) {
        const auto size = static_cast<std::uint16_t>(row->size);
        if (const int result = m_link.DataSpecialRead(block, kFileInfoType, size))
            return Fail(RefusalOr(result, result));
        BuildFileInfoData(kFontPage, m_job.readBackImage);
        if (const int result = m_link.DataSpecialWrite(kFileInfoType, block, size))
            return Fail(result);
    }
    Post(WM_WRITER_STEP);
}

void WriteSequence::ReadVersionAfter() {
    struct After {
        int page;
        std::uint16_t kind;
        std::size_t record;
    };
    static constexpr After kAfter[] = {
        {kBootPage, kBootVersionType, kBootAfter},
        {kCpuPage, kCpuVersionType, kCpuAfter},
        {kDspPage, kDspVersionType, kDspAfter},
    };
    const int state = m_state;
    const After& after = kAfter[state - 28];
    Next(state + 1);
    if (!PageChecked(after.page) || (state == 28 && !m_dialog.IsFirstWriteMode()))
        return;
    VersionMessagesOnce(m_versionMessagesAfter, state);
    // The firmware is in by now: an unattended run does not hold a failed
    // read against the write. A radio that answers, if only to refuse, runs
    // after the flash, and its version is one not known ("Ver.*.**.**");
    // one that no longer answers may not have taken the firmware.
    const int result = ReadRadioVersion(after.kind, m_versions[after.record]);
    if (result != kResultOk && result != kResultNak && Interactive())
        return Fail(result);
    StepAndPause();
}

void WriteSequence::Complete() {
    if (Interactive()) {
        // Everything is in the radio by now, and the radio answers no end of
        // the session: the write is complete whether or not the end went out,
        // and the log says when it did not.
        if (!m_link.SendSessionEnd())
            WriteWriterLog(kSessionEndNotSentText);
        m_dialog.SendMessage(WM_WRITER_COMPLETE, 0, reinterpret_cast<LPARAM>(&m_versions));
        Post(WM_WRITER_STEP_NAME, 0);
        SendPowerSupplyCommand(kPowerWriteEnded);
    }
    Fail(kResultCompleted);
}

// ---- Operations ------------------------------------------------------------------

int WriteSequence::ReadRadioVersion(std::uint16_t kind, VersionRecord& record) {
    const std::uint16_t type = kind == kCpuVersionType || kind == kDspVersionType ? kind : kBootVersionType;
    if (const int result =
            m_link.DataSpecialRead(record.data(), type, static_cast<std::uint16_t>(record.size()))) {
        record = VersionRecord{};
        return result;
    }
    if (type == kCpuVersionType)
        m_cpuVersionRead = true;
    if (Interactive() && type == kCpuVersionType && record[kProductCodeByte] == kKnownModelCode)
        m_dialog.m_radioVariant = 0;
    return kResultOk;
}

int WriteSequence::ReadProductInfo(ProductData& productData, VersionRecord& record) {
    record = VersionRecord{};
    ProductData read{};
    if (const int result = m_link.DataSpecialRead(read.data(), kProductDataType, kProductDataSize))
        return result;
    productData = read;
    std::copy_n(read.begin() + kProductRecordFrom, kProductRecordBytes, record.begin());
    return kResultOk;
}

int WriteSequence::WriteTargetPiece(std::size_t target, std::uint32_t& offset) {
    const std::vector<std::uint8_t>& bytes = m_job.targets[target].bytes;
    const auto length = static_cast<int>(std::min<std::size_t>(kFlashPieceSize, bytes.size() - offset));
    const int result = m_link.FlashWrite(bytes.data(), offset, length);
    offset += static_cast<std::uint32_t>(length);
    return result;
}

int WriteSequence::ReadSettingTypes() {
    for (std::uint16_t id : kSettingTypes) {
        _address_t row{};
        std::uint8_t* block = m_job.readBackImage.GetDataAddr(id);
        if (GetDataTypeInfo(id, &row, 0) == 0 || !block)
            continue;
        const int result = m_link.DataSpecialRead(block, id, static_cast<std::uint16_t>(row.size));
        if (result == kResultNak)
            m_job.refusedIds.Add(id);
        else if (result != kResultOk)
            return result;
        Post(WM_WRITER_STEP);
    }
    return kResultOk;
}

int WriteSequence::ReadDataType(std::uint16_t id) {
    if (!Exchanges(id, m_job.readBackImage))
        return kResultOk;
    return m_link.DataSpecialRead(m_job.readBackImage.GetDataAddr(id), id,
                                  static_cast<std::uint16_t>(FindDataType(id)->size));
}

int WriteSequence::WriteDataType(std::uint16_t id) {
    if (!Exchanges(id, m_job.writeImage))
        return kResultOk;
    return m_link.DataSpecialWrite(id, m_job.writeImage.GetDataAddr(id),
                                   static_cast<std::uint16_t>(FindDataType(id)->size));
}

bool WriteSequence::Exchanges(std::uint16_t id, const CADJFileInfo& image) {
    const _address_t* row = FindDataType(id);
    return row && row->enabled && row->selected && image.GetDataAddr(id);
}

// The read-back image holds its blank where the write read nothing, and a
// block the write does not exchange never reaches the radio: a module that
// writes, copies or checks such a type cannot reach the radio whole, so it
// is passed over as one reading a refused type, and tried again later.
void WriteSequence::RefuseUnexchangedTypes() {
    for (const std::vector<std::uint16_t>* ids : {&m_job.writeIds, &m_job.checkIds})
        for (std::uint16_t id : *ids)
            if (id >= BlockCount() || !Exchanges(id, m_job.readBackImage))
                m_job.refusedIds.Add(id);
}

int WriteSequence::WriteFontData() {
    // Only the first font file is loaded and written.
    const std::vector<std::uint8_t>& font = m_job.fonts[0];
    for (std::size_t offset = 0; offset < font.size(); offset += kFlashPieceSize) {
        const auto length = static_cast<int>(std::min(kFlashPieceSize, font.size() - offset));
        if (!m_link.ChannelAnnounceDataWrite(static_cast<std::uint32_t>(offset), length,
                                             font.data() + offset))
            return kResultCommError;
        PostProgress(WM_WRITER_STEP, 6);
    }
    return m_link.ChannelAnnounceDataSetRequest(kFontSetKind, 0) ? kResultOk : kResultCommError;
}

void WriteSequence::BuildFileInfoData(int, CADJFileInfo& image) const {
    std::uint8_t* block = image.GetDataAddr(kFileInfoType);
    const std::size_t blockSize = CADJFileInfo::BlockSize(kFileInfoType);
    if (!block)
        return;
    for (std::size_t i = 0; i < m_job.fontNames.size(); ++i) {
        const std::size_t at = kFileInfoFirstEntry + kFileInfoEntrySize * i;
        if (at + kFileInfoEntrySize > blockSize)
            break;
        std::uint8_t* entry = block + at;
        const std::string& fileName = m_job.fontNames[i];
        const std::string name = fileName.substr(0, fileName.find('.'));
        std::fill_n(entry, kFileInfoEntrySize, 0xFF);
        std::copy_n(name.begin(), std::min(name.size(), kFileInfoNameBytes), entry);
        const std::size_t underscore = name.rfind('_');
        if (underscore == std::string::npos)
            continue;
        if (const auto number = PackedBcd(name.substr(underscore + 1)))
            std::copy(number->begin(), number->end(), entry + kFileInfoNameBytes);
    }
}

int WriteSequence::CountWritePieces() const {
    int pieces = 0;
    for (const TargetImage& target : m_job.targets)
        if (target.present)
            pieces += BlocksOf2048(target.bytes.size());
    if (PageChecked(kFontPage))
        for (const std::vector<std::uint8_t>& font : m_job.fonts)
            pieces += static_cast<int>(font.size() / kFlashPieceSize);
    return pieces;
}

// ---- Helpers -------------------------------------------------------------------------

bool WriteSequence::Interactive() const {
    return m_dialog.m_runMode == kRunInteractive;
}

bool WriteSequence::PageChecked(int page) const {
    return m_dialog.Page(page).selectedForWrite != 0;
}

bool WriteSequence::BootByTool() const {
    return PageChecked(kBootPage) && m_dialog.IsFirstWriteMode();
}

bool WriteSequence::SkipsFlash(std::size_t target) const {
    return !m_job.targets[target].present || (target == kBootTarget && m_dialog.IsFirstWriteMode());
}

int WriteSequence::BlockCount() const {
    return GetDataBlockCount(m_dialog.m_radioVariant);
}

void WriteSequence::Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    m_dialog.PostMessage(message, wParam, lParam);
}

void WriteSequence::PostProgress(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    CWnd* target = m_progress ? static_cast<CWnd*>(m_progress) : &m_dialog;
    target->PostMessage(message, wParam, lParam);
}

void WriteSequence::VersionMessagesOnce(bool& posted, int stage) {
    if (posted)
        return;
    posted = true;
    Post(WM_WRITER_STAGE, static_cast<std::uintptr_t>(stage));
    Post(WM_WRITER_STEP_NAME, kVersionCheckStep);
}

void WriteSequence::StepAndPause() {
    Post(WM_WRITER_STEP);
    Sleep(kAfterVersionMs);
}

} // namespace zu7
