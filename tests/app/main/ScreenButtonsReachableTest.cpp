// On a screen narrower than several screens were drawn for (the test
// platform's, 800 pixels wide), every settings screen shows each of its buttons
// (OK, Cancel, Help, Relation and the others) whole inside its window, also
// one made smaller to fit the screen.
#include "ProgramScreensFixture.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <string>

namespace {

class ScreenButtonsReachableTest : public ProgramScreensFixture {};

TEST_F(ScreenButtonsReachableTest, EveryButtonOfEveryScreenLiesInsideItsWindow) {
    const QSize screenSize = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_LE(screenSize.width(), 800);
    int shrunk = 0;
    ForEachSettingsScreen([&](UINT command, CDialog& screen) {
        const std::string where = std::to_string(command) + " " + screen.GetWindowText();
        const QWidget* window = screen.GetWidget();
        int buttons = 0;
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window))
                continue;
            ++buttons;
            const QRect placed(button->mapTo(window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(window->rect().contains(placed))
                << where << ": \"" << button->text().toStdString() << "\" at " << placed.x() << ","
                << placed.y() << " in a window of " << window->width() << " x " << window->height();
        }
        EXPECT_GE(buttons, 2) << where << ": OK and Cancel at least";
        if (window->width() >= screenSize.width() || window->height() >= screenSize.height())
            ++shrunk;
    });
    // Emergency, the 2-Tone, 5-Tone and SDL1200 system lists and the 5-Tone
    // Table are drawn larger than the screen.
    EXPECT_GE(shrunk, 5);
}

} // namespace
