/*
 * Converts text between code pages and UTF-8 with iconv, opening one converter for each call.
 * CodePageToUtf8 and Utf8ToCodePage consume their whole input and put a substitute for what cannot
 * be converted, while CharsetToUtf8 gives up at the first such place. The system code page is a
 * process-wide setting that callers pass in themselves; here only IsDBCSLeadByte reads it.
 */
#include "platform/sys/core/CodePage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iconv.h>

namespace {

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : m_cd(iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (Valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // iconv_open reports failure as -1, not as null.
    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts one step; returns false when the next input unit cannot be
    // converted (the caller decides what stands for it).
    bool Step(const char*& in, std::size_t& inLeft, std::string& out) {
        // Output passes through this small buffer. When it fills up, iconv stops with E2BIG, which
        // counts as success: in and inLeft have moved on, and the caller's loop steps again for
        // the rest.
        char buffer[256];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        char* inPtr = const_cast<char*>(in);
        std::size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Saved at once, because the append may allocate and change errno.
        int err = errno;
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        in = inPtr;
        return rc != static_cast<std::size_t>(-1) || err == E2BIG;
    }

private:
    iconv_t m_cd;
};

// The two-byte form reaches only to 0x7FF, enough for the single bytes passed here: 0xE9 becomes
// C3 A9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // A continuation byte or an invalid lead counts as one byte, so a caller skipping by this
    // length always moves forward.
    return 1;
}

} // namespace

std::string CodePageCharsetName(int codePage) {
    switch (codePage) {
    case 936:
        return "GBK";
    case 950:
        return "BIG5";
    default:
        return "CP" + std::to_string(codePage);
    }
}

std::string CodePageToUtf8(std::string_view bytes, int codePage) {
    std::string out;
    Converter conv("UTF-8", CodePageCharsetName(codePage));
    if (!conv.Valid()) {
        // Without a converter each byte becomes the code point of the same number, as in Latin-1.
        for (unsigned char c : bytes)
            AppendUtf8(out, c);
        return out;
    }
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // Step leaves in at the input it could not convert, including a lead byte cut off at the
        // end. One byte is replaced by the code point of its value, and conversion resumes at the
        // next.
        if (!conv.Step(in, left, out)) {
            AppendUtf8(out, static_cast<unsigned char>(*in));
            ++in;
            --left;
        }
    }
    return out;
}

std::string Utf8ToCodePage(std::string_view utf8, int codePage) {
    std::string out;
    Converter conv(CodePageCharsetName(codePage), "UTF-8");
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    while (left > 0) {
        if (conv.Valid() && conv.Step(in, left, out))
            continue;
        // A whole character gives one '?', not one for each byte. The minimum guards a cut-off
        // end: a three-byte lead with 1 byte left skips 1. Without a converter every character,
        // ASCII included, ends up here.
        std::size_t skip = std::min(left, Utf8SequenceLength(static_cast<unsigned char>(*in)));
        out += '?';
        in += skip;
        left -= skip;
    }
    return out;
}

namespace {
std::atomic<int> g_systemCodePage{kDefaultCodePage};
}

int GetSystemCodePage() {
    return g_systemCodePage.load();
}

void SetSystemCodePage(int codePage) {
    g_systemCodePage.store(codePage);
}

bool IsDBCSLeadByte(unsigned char byte) {
    switch (GetSystemCodePage()) {
    case 932:
        // The gap from 0xA0 to 0xDF holds the single-byte half-width katakana, which must not be
        // taken for lead bytes.
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

bool CharsetToUtf8(std::string_view bytes, const std::string& charset, std::string* utf8) {
    Converter conv("UTF-8", charset);
    if (!conv.Valid())
        return false;
    // Gathered apart from the caller's string, which stays untouched when the conversion fails
    // halfway.
    std::string out;
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0)
        if (!conv.Step(in, left, out))
            return false;
    *utf8 = std::move(out);
    return true;
}
