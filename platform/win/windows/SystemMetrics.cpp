#include "platform/win/windows/SystemMetrics.h"

#include <QApplication>
#include <QStyle>

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CYVSCROLL:
        // The toolkit's scroll bars are as wide as their arrows are high.
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    default:
        return 0;
    }
}
