/*
 * Decides module by module what a write applies and which number the radio keeps.
 * ChosenModuleCandidate gathers the facts of one module; Take, called in ascending order of
 * number, applies it, counts it as considered or passes it over. The first pass over that holds
 * the number down ends all applying, and later modules are merely noted. NumberToStore and Notices
 * draw on that shared state, so their answers are final only after the last Take.
 */
#include "data/radio/ModuleNumberRecord.h"

#include "data/radio/FixedDataModuleEntry.h"
#include "data/radio/FixedDataModuleFile.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// An error while looking, such as a folder that cannot be reached, counts as not gone, so a file
// is reported removed only when its absence is certain.
bool IsGone(const std::string& path) {
    std::error_code ec;
    return !std::filesystem::exists(path, ec) && !ec;
}

// Whether the module's checks (product, versions, production date) can be
// made: the radio gave every type they compare.
bool ChecksCanBeMade(const FixedDataModuleFile& module, const DataTypeSet& refused) {
    const std::vector<std::uint16_t> types = ModuleIdentityTypes(module);
    return std::none_of(types.begin(), types.end(), [&refused](std::uint16_t id) { return refused.Has(id); });
}

} // namespace

bool ModuleNumberTooLarge(std::int64_t number) {
    return number > kMostModuleNumber;
}

ModuleCandidate ChosenModuleCandidate(const std::string& fileName, std::int64_t number,
                                      const FixedDataModuleFile& module, const DataTypeSet& refused,
                                      const std::function<bool()>& takesPart) {
    const bool read = module.IsRead();
    // Checks made on what the radio gave decide first: a module they leave
    // out is none of this radio's, whatever else it would read, so no
    // refusal holds it back for a later write.
    const bool checked = read && ChecksCanBeMade(module, refused);
    const bool passes = checked && takesPart();
    // Three cases: checks that cannot be made leave the refused data to decide; checks that pass
    // do so too, for the entries; checks that fail give false here, and the module simply takes no
    // part.
    const bool needsRefused = read && (!checked || passes) && ModuleNeedsRefused(module, refused);
    return {fileName, number, read, passes && !needsRefused, needsRefused, IsGone(module.Path())};
}

ModuleNumberRecord::ModuleNumberRecord(std::int64_t radioNumber)
    : m_radioNumber(radioNumber), m_highest(radioNumber) {}

void ModuleNumberRecord::Take(const ModuleCandidate& module, const std::function<ModuleBlocksRead()>& apply) {
    // Comes before everything else, so such a module neither raises the number nor ends the
    // application, even when forced.
    if (ModuleNumberTooLarge(module.number)) {
        Note(ModuleNoticeKind::NumberTooLarge, module);
        return;
    }
    const bool applies = module.read && module.takesPart;
    if (!Applying()) {
        // Removal is tested first because a vanished file may also be unread or need refused data,
        // and must not be promised to the next write. A module its checks leave out matches
        // neither branch and stays unmentioned.
        if (module.removed)
            Note(ModuleNoticeKind::RemovedAfter, module, ModuleBlocksRead::Removed);
        else if (!module.read || applies || module.needsRefused)
            Note(ModuleNoticeKind::HeldBack, module);
        return;
    }
    if (!module.read) {
        Note(ModuleNoticeKind::NotRead, module);
    } else if (module.needsRefused) {
        return PassOver(module, ModuleBlocksRead::Refused);
    } else if (applies) {
        const ModuleBlocksRead read = apply();
        if (read != ModuleBlocksRead::Whole)
            return PassOver(module, read);
        // emplace keeps the first name under a number, so a later twin does not replace it.
        m_taken.emplace(module.number, module.fileName);
    }
    // Reached by a module that applied, was unread or was left out by its checks; the pass over
    // branches return before it.
    Considered(module);
}

void ModuleNumberRecord::Note(ModuleNoticeKind kind, const ModuleCandidate& module, ModuleBlocksRead why,
                              const std::string& sameNumber) {
    m_notices.push_back({kind, module.fileName, why, sameNumber, module.number,
                         module.removed || why == ModuleBlocksRead::Removed});
}

void ModuleNumberRecord::Considered(const ModuleCandidate& module) {
    m_highest = std::max(m_highest, module.number);
}

void ModuleNumberRecord::PassOver(const ModuleCandidate& module, ModuleBlocksRead why) {
    const auto taken = m_taken.find(module.number);
    // A forced module at or below the radio's number skips this branch, since it cannot hold the
    // number down anyway.
    if (module.number > m_radioNumber && taken != m_taken.end()) {
        Note(ModuleNoticeKind::SameNumber, module, why, taken->second);
        Considered(module);
        return;
    }
    Note(ModuleNoticeKind::PassedOver, module, why);
    m_passedOver = true;
    m_passedOverNumber = module.number;
}

std::int64_t ModuleNumberRecord::NumberToStore() const {
    if (Applying() || m_passedOverNumber <= m_radioNumber)
        return m_highest;
    // With radio number 5, an unread module 9 raises the highest to 9; if its twin 9 is then
    // passed over, min(9, 8) stores 8. The result never drops below the radio's number, as the one
    // passed over is above it here.
    return std::min(m_highest, m_passedOverNumber - 1);
}

std::vector<ModuleNotice> ModuleNumberRecord::Notices() const {
    // Worked out here and not in Note, because a later module can change it: the unread 9 above
    // gets TriesAgain with 8 stored, but OnlyIfForced had 9 been stored.
    const std::int64_t stored = NumberToStore();
    std::vector<ModuleNotice> notices = m_notices;
    for (ModuleNotice& notice : notices) {
        const bool promises = !notice.fileGone && (notice.kind == ModuleNoticeKind::NotRead ||
                                                   notice.kind == ModuleNoticeKind::PassedOver ||
                                                   notice.kind == ModuleNoticeKind::SameNumber);
        if (promises)
            notice.next =
                notice.number > stored ? ModuleNextWrite::TriesAgain : ModuleNextWrite::OnlyIfForced;
    }
    return notices;
}
