/*
 * Scales a by b / c through a 64-bit product, so that two large ints do not overflow before the
 * division.
 */
#include "platform/win/messages/WinTypes.h"

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    long long product = static_cast<long long>(a) * b;
    // Half the divisor is added to the magnitude before the division cuts off: 5 * 1 / 2 gives (5
    // + 1) / 2 = 3, and -5 gives -3.
    long long half = (c < 0 ? -c : c) / 2;
    bool negative = (product < 0) != (c < 0);
    long long magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}
