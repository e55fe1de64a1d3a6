#pragma once
// The window an outside program is started for: the firmware writer's runs
// minimise and restore it around themselves. The runner calls these from its
// own thread; an implementation over a real window hands each request to the
// window's thread.
class ProgramOwnerWindow {
public:
    virtual ~ProgramOwnerWindow() = default;
    virtual void Minimize() = 0;
    virtual bool IsMinimized() const = 0;
    virtual void Restore() = 0;
};
