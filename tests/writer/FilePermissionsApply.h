#pragma once
// Root reads a file whatever its permissions say, so a file without read
// permission is unreadable only to other users. While this lives, the
// calling thread is held to file permissions as any other user is: root's
// capabilities that override them leave its effective set (they stay
// permitted, and come back at the end). A user who is not root is held to
// them already.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class FilePermissionsApply {
public:
    FilePermissionsApply() {
        if (::geteuid() != 0) {
            m_held = true;
            return;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        m_lowered = ::syscall(SYS_capset, &header, lowered) == 0;
        m_held = m_lowered;
    }
    ~FilePermissionsApply() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (m_lowered)
            ::syscall(SYS_capset, &header, m_saved);
    }
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

    // Whether file permissions now hold for the thread.
    bool Held() const { return m_held; }

private:
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
    bool m_held = false;
};
