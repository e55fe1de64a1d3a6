#include "share/program/ExternalProgramRunner.h"

#include <memory>

namespace {

bool IsFirmwareWriter(ExternalProgramRunner::Variant variant) {
    return variant != ExternalProgramRunner::Variant::AnnouncementTool;
}

} // namespace

bool ExternalProgramRunner::Start(Variant variant, ProgramOwnerWindow* owner, const std::string& executable,
                                  const std::vector<std::string>& arguments) {
    if (m_runner.IsRunning())
        return false;
    auto started = std::make_shared<bool>(false);
    ProcessRunner::Hooks hooks;
    hooks.onStarted = [variant, owner, started](bool ok) {
        *started = ok;
        if (ok && variant == Variant::FirmwareWriter && owner != nullptr)
            owner->Minimize();
    };
    hooks.onEnded = [variant, owner, started](int) {
        if (*started && IsFirmwareWriter(variant) && owner != nullptr && owner->IsMinimized())
            owner->Restore();
    };
    return m_runner.Start(executable, arguments, std::move(hooks));
}
