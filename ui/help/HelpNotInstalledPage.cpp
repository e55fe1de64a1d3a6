#include "ui/help/HelpNotInstalledPage.h"

#include "platform/win/windows/UiText.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "ui/help/DialogHelpPage.h"
#include "ui/help/HelpTopicMap.h"

#include <QStringList>

namespace {

constexpr unsigned kHelpNotInstalledText = IDS_HELP_NOT_INSTALLED;
constexpr const char* kUrlPrefix = "about:help-not-installed?";

// Each "%s" in turn takes the next value. A translated text is never a
// printf format: one with other or more conversions shows them as written.
QString FillIn(QString text, const QStringList& values) {
    const QString marker = QStringLiteral("%s");
    qsizetype at = 0;
    for (const QString& value : values) {
        at = text.indexOf(marker, at);
        if (at < 0)
            break;
        text.replace(at, marker.size(), value);
        // Moving past the inserted value keeps a "%s" inside it from being filled: "%s in %s" with
        // "a%s" and "b" gives "a%s in b".
        at += value.size();
    }
    return text;
}

} // namespace

std::string HelpPageOrNotInstalledUrl(const std::string& topic) {
    // An empty result means there is nothing to open; the help pane then keeps its current page.
    if (topic.empty() || GetHelpFolder().empty())
        return {};
    const std::string url = BuildHelpPageUrl(topic);
    return url.empty() ? HelpNotInstalledUrl(HelpPageName(topic)) : url;
}

std::string HelpNotInstalledUrl(const std::string& topic) {
    return kUrlPrefix + topic;
}

bool ReadHelpNotInstalledUrl(const std::string& url, std::string* topic) {
    const std::string prefix = kUrlPrefix;
    // A URL shorter than the prefix compares as different, and the caller's topic is left
    // untouched.
    if (url.compare(0, prefix.size(), prefix) != 0)
        return false;
    if (topic)
        *topic = url.substr(prefix.size());
    return true;
}

QString HelpNotInstalledHtml(const std::string& topic) {
    const QString folder = QString::fromStdString(GetHelpFolder());
    // Text and values are escaped separately before filling, so "<" in a topic or folder name
    // shows as a character.
    const QString text = FillIn(UiText::ToQt(LoadTranslatedString(kHelpNotInstalledText)).toHtmlEscaped(),
                                {UiText::ToQt(topic).toHtmlEscaped(), folder.toHtmlEscaped()});
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting always yields at least one line, so front() is valid even for an empty text.
    QString html = QStringLiteral("<html><body><h3>") + lines.front() + QStringLiteral("</h3>");
    for (qsizetype i = 1; i < lines.size(); ++i)
        html += QStringLiteral("<p>") + lines[i] + QStringLiteral("</p>");
    return html + QStringLiteral("</body></html>");
}
