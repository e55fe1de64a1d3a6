/*
 * Turns a stage number into the end of the progress bar, counted from the job's images, its fonts
 * and the radio's blocks. One range spans flashing and the block stage. The first image present
 * sets it, and later stages return nothing so the position is not reset.
 */
#include "writer/write/StageRange.h"

#include "writer/dialog/FileKindPage.h"

namespace zu7 {

namespace {

// The flash stages count the block stage's steps and a few more with them.
constexpr int kFlashStageExtra = 6;

int Pieces(const TargetImage& target) {
    // ClearTargets leaves the bytes behind, so an absent target must count 0; a present one of
    // 5000 bytes counts 3.
    return target.present ? BlocksOf2048(target.bytes.size()) : 0;
}

int AllPieces(const WriteJob& job) {
    int pieces = 0;
    for (const TargetImage& target : job.targets)
        pieces += Pieces(target);
    return pieces;
}

} // namespace

std::optional<int> StageRange(int stage, const StageFacts& facts) {
    const WriteJob& job = *facts.job;
    const auto present = [&](std::size_t target) { return job.targets[target].present != 0; };
    switch (stage) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 28:
    case 29:
    case 30:
    case 31: {
        int pages = 0;
        for (int page : {kCpuPage, kDspPage, kMemoryDataPage})
            pages += facts.pageTakesPart[static_cast<std::size_t>(page)] ? 1 : 0;
        return pages;
    }
    case 12:
        return AllPieces(job) + facts.blockCount + kFlashStageExtra;
    case 15:
        if (present(kBootTarget))
            return std::nullopt;
        return AllPieces(job) + facts.blockCount + kFlashStageExtra;
    case 18:
        if (present(kBootTarget) || present(kCpuTarget))
            return std::nullopt;
        // Reached with neither boot nor CPU image, so the DSP pieces are all that is left to
        // flash.
        return Pieces(job.targets[kDspTarget]) + facts.blockCount + kFlashStageExtra;
    case 22:
        return std::nullopt;
    case 25: {
        int pieces = 0;
        for (const std::vector<std::uint8_t>& font : job.fonts)
            pieces += static_cast<int>(font.size() / kFlashPieceSize);
        return pieces;
    }
    case 27:
        return 1;
    default:
        return facts.blockCount;
    }
}

} // namespace zu7
