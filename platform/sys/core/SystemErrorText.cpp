#include "platform/sys/core/SystemErrorText.h"

#include <cstring>

std::string SystemErrorText(int error) {
    if (error == 0)
        return {};
    char buffer[256] = {};
    // The GNU form returns the text, which may or may not lie in the buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}
