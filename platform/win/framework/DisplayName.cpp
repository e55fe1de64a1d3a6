/*
 * Names the display by asking Qt which platform plugin runs and reading the environment variable
 * that belongs to it; names are compared only after both are reduced to the same short form.
 */
#include "platform/win/framework/DisplayName.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives a null pointer, from which no string may be built.
    return value ? value : "";
}

std::string NonEmpty(const std::string& text, const std::string& otherwise) {
    return text.empty() ? otherwise : text;
}

// ":0.0" and "unix:0" as ":0".
std::string DisplayOnly(std::string name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos)
        return name;
    // Searched from the colon on, so dots in a host name stay: "my.host:1.0" becomes "my.host:1".
    if (const std::size_t dot = name.find('.', colon); dot != std::string::npos)
        name.erase(dot);
    if (name.compare(0, colon, "unix") == 0)
        name.erase(0, colon);
    return name;
}

} // namespace

std::string ThisDisplayName() {
    const std::string platform = QGuiApplication::platformName().toStdString();
    if (platform == "xcb")
        return NonEmpty(Environment("DISPLAY"), platform);
    if (platform == "wayland")
        return NonEmpty(Environment("WAYLAND_DISPLAY"), "wayland-0"); // the one a client takes without it
    return platform;
}

bool IsVisibleDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool IsSameDisplay(const std::string& one, const std::string& other) {
    return DisplayOnly(one) == DisplayOnly(other);
}
