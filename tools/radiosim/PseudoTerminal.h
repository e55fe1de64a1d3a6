#pragma once
// The simulated radio's end of the cable: the master side of a
// pseudo-terminal. HS730 opens the slave side's path as if it were a serial
// port. The slave is put into raw mode at once, so that nothing the radio
// sends is echoed or changed by the line discipline before HS730 sets its
// own mode.
#include <string>

class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Creates the pair; on failure error says why.
    bool Open(std::string& error);
    void Close();

    // Non-blocking master descriptor; -1 while closed.
    int MasterFd() const { return m_master; }
    // The path HS730 opens, e.g. /dev/pts/3.
    const std::string& SlavePath() const { return m_slavePath; }
    // True while some program holds the slave side open.
    bool FarEndOpen() const;

private:
    int m_master = -1;
    std::string m_slavePath;
};
