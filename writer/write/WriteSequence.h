#pragma once
// The write thread's work: a numbered state machine, one state per turn,
// that flashes the job's boot, CPU and DSP images into the radio through the
// writer's link (or the boot image through the outside flash tool), reads
// the versions before and after, lets the fixed-data modules read back and
// write their blocks, writes the display font and its file information, and
// tells the main dialog (and in an unattended run the progress window) how
// it goes, only by posted messages. It ends with the first result code that
// is not 0: 193 after a normal end, else the failure's code.
#include "writer/link/HSComCommand.h"
#include "writer/write/BootFlashTool.h"
#include "writer/write/FixedDataModuleHost.h"
#include "writer/write/VersionRecord.h"
#include "writer/write/WriteJob.h"

#include <cstdint>

namespace zu7 {

class CDownloadProgress;
class CZU4Dlg;

class WriteSequence {
public:
    static constexpr int kStateCount = 36;

    // progress: the unattended run's progress window, else null.
    WriteSequence(CZU4Dlg& dialog, CDownloadProgress* progress);

    // Runs the states from 0 to the end and posts WM_WRITER_FINISHED; returns 0.
    int RunWriteSequence();

    // The steps the progress window counts in an unattended run: the flash
    // pieces of the present targets and the whole font pieces.
    int CountWritePieces() const;

    // Reads the version of the kind (data type 1 CPU, 2 DSP, 0 anything
    // else) into the record: 0 or the link's code, in either kind of run
    // (the states decide what a failure costs); the record is empty after a
    // failure.
    int ReadRadioVersion(std::uint16_t kind, VersionRecord& record);
    // The product data (data type 3) and its bytes 28-31 as the record: 0,
    // or the link's code (255 when the radio refused it); after a failure
    // the product data is as it was and the record empty.
    int ReadProductInfo(ProductData& productData, VersionRecord& record);
    // The next piece (at most 2048 bytes) of the target at the offset; the
    // offset moves past it.
    int WriteTargetPiece(std::size_t target, std::uint32_t& offset);
    // Data types 3, 4 and 5 into the read-back image: 0 or the first
    // failure. A type the radio refuses goes into the job's refused ids.
    int ReadSettingTypes();
    // One data type between the radio and the read-back (write) image; 0
    // without an exchange for a type the list lacks or does not select.
    int ReadDataType(std::uint16_t id);
    int WriteDataType(std::uint16_t id);
    // The font data in 2048-byte pieces and its set request: 0, or the
    // link's failure (a piece or request not acknowledged, one try each).
    int WriteFontData();
    // The file-information entries of the loaded fonts into type 0xC2 of the image.
    void BuildFileInfoData(int kind, CADJFileInfo& image) const;

    const VersionTable& Versions() const { return m_versions; }

private:
    void Turn();
    void Next(int state) { m_state = state; }
    void Fail(int result) { m_result = result; }
    void Finish();

    // States.
    void DecideBootPath();
    void RunBootTool(BootFlashRun run);
    void OpenPort();
    void WaitPowerOn();
    void ChangeMode();
    void ReadVersionBefore();
    void ReadProductData();
    void FindBootForRadio();
    void CheckProduct();
    void FlashStart(std::size_t target);
    void FlashPiece(std::size_t target);
    void FlashEnd(std::size_t target);
    void PrepareModules();
    void StartBlockStage();
    void ReadBackBlock();
    void WriteBlock();
    void WriteFont();
    void WriteFileInformation();
    void ReadVersionAfter();
    void Complete();

    // Helpers.
    bool Interactive() const;
    bool PageChecked(int page) const;
    bool BootByTool() const;
    bool SkipsFlash(std::size_t target) const;
    int BlockCount() const;
    // Whether ReadDataType / WriteDataType exchange the type with the radio:
    // the list has it enabled and selected and the image a block for it.
    static bool Exchanges(std::uint16_t id, const CADJFileInfo& image);
    // Puts with the refused types every type the modules write or read that
    // this write does not exchange with the radio.
    void RefuseUnexchangedTypes();
    void Post(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    // To the progress window in an unattended run, else to the dialog.
    void PostProgress(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    void VersionMessagesOnce(bool& posted, int stage);
    void StepAndPause();

    CZU4Dlg& m_dialog;
    CDownloadProgress* m_progress;
    WriteJob& m_job;
    HSComCommand m_link;
    VersionTable m_versions{};
    ProductData m_productData{};
    int m_state = 0;
    int m_lastState = 0;
    int m_result = 0;
    int m_block = 0;
    std::uint32_t m_offset = 0;
    bool m_modules = false;
    bool m_noProductData = false;
    // The radio gave its CPU version in this run.
    bool m_cpuVersionRead = false;
    bool m_versionMessagesBefore = false;
    bool m_versionMessagesAfter = false;
};

} // namespace zu7
