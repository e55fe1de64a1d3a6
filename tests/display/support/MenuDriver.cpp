#include "display/support/MenuDriver.h"

#include "display/support/ScreenImage.h"
#include "display/support/Waiting.h"

#include <algorithm>
#include <stdexcept>

namespace {

// As generous as the display tests' other waits: a loaded machine only makes a
// menu slower to open.
constexpr int kMenuTimeoutMs = 30000;
// The menu bar lies in this many pixels at the top of a window.
constexpr int kBarDepth = 40;
// Letters of one title stand closer than this; titles stand further apart.
constexpr int kTitleGap = 6;
// A menu's frame, left out when its rows are read.
constexpr int kMenuFrame = 3;

} // namespace

MenuDriver::MenuDriver(const XDisplay& display, const XInput& input) : m_display(display), m_input(input) {}

std::vector<QRect> MenuDriver::BarTitles(XWindowId window) const {
    m_display.WaitUntilIdle(window, kMenuTimeoutMs);
    const QRect area = m_display.Area(window);
    const QImage image =
        ScreenImage::Settled(m_display, QRect(area.x(), area.y(), area.width(), kBarDepth), kMenuTimeoutMs);
    const std::vector<InkBand> rows = ScreenImage::InkRows(image, image.rect(), 1, 5);
    if (rows.empty())
        return {};
    const QRect line(0, rows.front().start, image.width(), rows.front().Size());
    std::vector<QRect> titles;
    for (const InkBand& column : ScreenImage::InkColumns(image, line, kTitleGap, 2))
        titles.emplace_back(area.x() + column.start, area.y() + line.y(), column.Size(), line.height());
    return titles;
}

XWindowId MenuDriver::WaitForNewMenu(const std::vector<XWindowId>& before, const std::string& step) const {
    XWindowId opened = 0;
    const bool open = WaitUntil(
        [&] {
            for (XWindowId menu : m_display.OpenMenus())
                if (std::find(before.begin(), before.end(), menu) == before.end())
                    opened = menu;
            return opened != 0;
        },
        kMenuTimeoutMs);
    if (!open)
        throw std::runtime_error(step + ": no menu opened");
    return opened;
}

XWindowId MenuDriver::OpenByMouse(XWindowId window, int index) const {
    const std::vector<QRect> titles = BarTitles(window);
    if (index < 0 || index >= static_cast<int>(titles.size()))
        throw std::runtime_error("the menu bar shows " + std::to_string(titles.size()) +
                                 " titles, not title " + std::to_string(index));
    const std::vector<XWindowId> before = m_display.OpenMenus();
    m_input.Click(titles[static_cast<std::size_t>(index)].center());
    return WaitForNewMenu(before, "click on menu title " + std::to_string(index));
}

XWindowId MenuDriver::OpenByKey(char letter) const {
    WaitUntilProgramIdle();
    const std::vector<XWindowId> before = m_display.OpenMenus();
    m_input.Key(std::string("alt+") + letter);
    return WaitForNewMenu(before, std::string("Alt+") + letter);
}

QImage MenuDriver::Shown(XWindowId menu) const {
    const QImage image = ScreenImage::Drawn(m_display, menu, kMenuTimeoutMs);
    if (image.isNull())
        throw std::runtime_error("the open menu was never drawn");
    return image;
}

std::vector<QRect> MenuDriver::ItemRows(XWindowId menu) const {
    // A menu that fills or moves as it opens can hold still for a moment on
    // a busy machine: its rows count once two readings agree that have its
    // program's handling of everything before the second between them.
    std::vector<QRect> rows = ReadRows(menu);
    WaitUntil(
        [&] {
            WaitUntilProgramIdle();
            std::vector<QRect> again = ReadRows(menu);
            std::swap(rows, again);
            return rows == again;
        },
        kMenuTimeoutMs);
    return rows;
}

std::vector<QRect> MenuDriver::WaitForItemRows(XWindowId menu, std::size_t count) const {
    std::vector<QRect> rows;
    WaitUntil(
        [&] {
            rows = ItemRows(menu);
            return rows.size() == count;
        },
        kMenuTimeoutMs);
    return rows;
}

void MenuDriver::WaitUntilProgramIdle() const {
    // An open menu keeps the window it belongs to active.
    if (const std::optional<XWindowId> active = m_display.ActiveWindow())
        m_display.WaitUntilIdle(*active, kMenuTimeoutMs);
}

std::vector<QRect> MenuDriver::ReadRows(XWindowId menu) const {
    const QRect area = m_display.Area(menu);
    const QImage image = Shown(menu);
    const QRect inside = image.rect().adjusted(kMenuFrame, kMenuFrame, -kMenuFrame, -kMenuFrame);
    std::vector<QRect> rows;
    // Text is at least 5 pixels high; a separator is a thin line.
    for (const InkBand& band : ScreenImage::InkRows(image, inside, 2, 5))
        rows.emplace_back(area.x() + kMenuFrame, area.y() + band.start, inside.width(), band.Size());
    return rows;
}

void MenuDriver::ClickItem(XWindowId menu, int row) const {
    // A menu still being filled can hold still with fewer rows for a moment.
    std::vector<QRect> rows;
    WaitUntil(
        [&] {
            rows = ItemRows(menu);
            return row < static_cast<int>(rows.size());
        },
        kMenuTimeoutMs);
    if (row < 0 || row >= static_cast<int>(rows.size()))
        throw std::runtime_error("the menu shows " + std::to_string(rows.size()) + " items, not item " +
                                 std::to_string(row));
    const QRect item = rows[static_cast<std::size_t>(row)];
    m_input.Click(QPoint(item.left() + item.width() / 3, item.center().y()));
}

void MenuDriver::CloseAll() const {
    for (int presses = 0; presses < 8 && !m_display.OpenMenus().empty(); ++presses) {
        const std::size_t open = m_display.OpenMenus().size();
        m_input.Key("Escape");
        WaitUntil([&] { return m_display.OpenMenus().size() < open; }, kMenuTimeoutMs);
    }
    std::string left;
    for (XWindowId menu : m_display.OpenMenus()) {
        const QRect area = m_display.Area(menu);
        left += " " + std::to_string(area.width()) + "x" + std::to_string(area.height()) + "+" +
                std::to_string(area.x()) + "+" + std::to_string(area.y());
    }
    if (!left.empty())
        throw std::runtime_error("Escape did not close the open menus:" + left);
}
