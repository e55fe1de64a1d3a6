#pragma once
// A tag name both as the program shows it and as the radio stores it, coded
// through the tag-character rule in force when the object is built. Later
// language switches do not change an object already built.
#include <cstdint>
#include <string>
#include <vector>

class QVTagString {
public:
    // Filters and codes the text, cuts or pads the bytes with blanks to
    // length, then shows exactly what the radio will show.
    QVTagString(const std::string& text, int length);
    virtual ~QVTagString() = default;

    // The natural length (one byte per coded character); the text stays the
    // filtered text.
    static QVTagString FromText(const std::string& text);
    // The text of radio bytes.
    static QVTagString FromRadioBytes(int length, const std::uint8_t* bytes);

    const std::string& GetText() const { return text; }

    std::string text;
    std::vector<std::uint8_t> radioBytes;
    int length = -1;

private:
    QVTagString() = default;
    static std::string FilterText(const std::string& text);
    static std::vector<std::uint8_t> Encode(const std::string& filtered);
};

// The text padded with blanks to 8 characters (longer texts unchanged).
std::string PadTagText(const std::string& text);
