#include "platform/win/testing/OffscreenScreen.h"

#include "platform/win/testing/TestApplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// The size the application's screen was given as it started; empty when
// it has the platform's own.
QSize& StartedWith() {
    static QSize size;
    return size;
}

std::string Text(QSize size) {
    return size.isEmpty() ? "the platform's own screen"
                          : std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The platform's configuration: one screen of the size.
QByteArray Configuration(QSize size) {
    const QJsonObject screen{{"name", "test"}, {"width", size.width()}, {"height", size.height()}};
    return QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson();
}

} // namespace

OffscreenScreen::OffscreenScreen(QSize size) : m_size(size) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (QCoreApplication::instance() != nullptr || size.isEmpty() || platform != "offscreen")
        return;
    QTemporaryDir folder;
    QFile file(folder.filePath("screens.json"));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(Configuration(size)) < 0)
        return;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    TestApplication::Ensure();
    // The programs a test starts get the platform as the test program got it.
    qputenv("QT_QPA_PLATFORM", platform);
    StartedWith() = size;
}

std::string OffscreenScreen::Mismatch() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize shown = screen != nullptr ? screen->size() : QSize();
    if (m_size.isEmpty() ? StartedWith().isEmpty() : shown == m_size)
        return {};
    return "the screen is " + Text(shown) + " where this test wants " + Text(m_size) +
           " (QT_QPA_PLATFORM=offscreen when the application starts): run it in a process of its own "
           "(ctest does, or --gtest_filter)";
}
