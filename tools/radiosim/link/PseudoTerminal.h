#pragma once
// The simulated radio's end of the cable: the master side of a
// pseudo-terminal. HS730 opens the slave side's path as if it were a serial
// port. The slave is put into raw mode at once, so that nothing the radio
// sends is echoed or changed by the line discipline before HS730 sets its
// own mode.
//
// Whether HS730 holds the port open is seen two ways: the master reports a
// hang-up while no one holds the slave, and a watch on the slave's path
// reports every open and close as it happens, so that a close followed at
// once by an open (as a port reset does) is not missed. The watch counts
// the holders: another program that opens the path and closes it again
// while HS730 holds the port (a second open is refused only to others than
// root) has not closed HS730's port.
#include <string>

class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Creates the pair; on failure error says why. With packetMode the
    // master tells what HS730 does to its line as well (see MasterFd).
    bool Open(std::string& error, bool packetMode = false);
    void Close();

    // Non-blocking master descriptor; -1 while closed. A read gives the
    // bytes HS730 wrote; in packet mode it gives kData before them, or one
    // byte of TIOCPKT_ flags instead that tells what HS730 did to its line
    // (TIOCPKT_FLUSHREAD: it cleared its input).
    int MasterFd() const { return m_master; }
    bool PacketMode() const { return m_packetMode; }
    static constexpr unsigned char kData = 0;
    // The path HS730 opens, e.g. /dev/pts/3.
    const std::string& SlavePath() const { return m_slavePath; }
    // True while some program holds the slave side open.
    bool FarEndOpen() const;
    // Readable when the slave was opened or closed; -1 when the watch could
    // not be set up (then only FarEndOpen tells).
    int WatchFd() const { return m_watch; }
    // Takes the watch's pending events; true when the last holder closed
    // the slave since the last call.
    bool FarEndWasClosed();
    // True when the watch has seen the slave opened again since its last
    // holder closed it.
    bool ReopenedSinceClosed() const { return m_holders > 0; }

private:
    int m_master = -1;
    int m_watch = -1;
    int m_holders = 0; // opens less closes the watch has seen
    bool m_packetMode = false;
    std::string m_slavePath;
};
