#include "data/files/FixedDataIniPart.h"

#include "data/files/FixedDataSettings.h"
#include "platform/sys/core/TextUtil.h"

void FixedDataIniPart::Line(std::string_view line) {
    const std::string text = TrimBlanks(line);
    const std::size_t close = text.find(']');
    if (text.size() >= 2 && text.front() == '[' && close != std::string::npos) {
        Section(TrimBlanks(std::string_view(text).substr(1, close - 1)));
        return;
    }
    const std::size_t equals = text.find('=');
    if (!m_reading || equals == std::string::npos)
        return;
    std::string key = ToLowerAscii(TrimBlanks(std::string_view(text).substr(0, equals)));
    if (FixedDataSettings::ReadsKey(key) && m_keys.insert(std::move(key)).second) {
        m_kept += text;
        m_kept += '\n';
    }
}

void FixedDataIniPart::Section(std::string_view name) {
    std::string lower = ToLowerAscii(name);
    m_keys.clear();
    m_reading = FixedDataSettings::ReadsSection(lower) && m_sections.insert(lower).second;
    if (m_reading)
        m_kept += "[" + lower + "]\n";
}

IniDocument FixedDataIniPart::Document() const {
    IniDocument ini;
    ini.LoadText(m_kept);
    return ini;
}
