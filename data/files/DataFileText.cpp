#include "data/files/DataFileText.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/AtomicFileWriter.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

// Cuts pieces of a text into the lines of ForEachTextLine. A line that lies
// whole in one piece is handed where it stands; only a line that spans
// pieces is gathered, and of that no more than the visitor may see.
class LineGatherer {
public:
    LineGatherer(std::size_t longestLine, const TextLineVisit& visit)
        : m_longest(longestLine), m_visit(visit) {}

    // Hands every line the piece ends; false once the visitor stopped.
    bool Take(std::string_view piece) {
        for (std::size_t end = piece.find('\n'); end != std::string_view::npos; end = piece.find('\n')) {
            const std::string_view part = piece.substr(0, end);
            piece.remove_prefix(end + 1);
            bool goOn = true;
            if (m_line.empty() && !m_cut) {
                goOn = Hand(part, true, false);
            } else {
                Gather(part);
                goOn = Hand(m_line, true, m_cut);
                m_line.clear();
                m_cut = false;
            }
            if (!goOn)
                return false;
        }
        Gather(piece);
        return true;
    }

    // The last line, which no LF ended: it counts when it is not empty.
    void End() {
        if (!m_line.empty())
            Hand(m_line, false, m_cut);
    }

private:
    // Room for the longest line the visitor takes, one character more to
    // show a longer one, and its CR.
    void Gather(std::string_view part) {
        const std::size_t room = m_longest + 2 - std::min(m_line.size(), m_longest + 2);
        if (part.size() > room)
            m_cut = true;
        m_line.append(part.substr(0, room));
    }

    bool Hand(std::string_view line, bool ended, bool cut) {
        if (ended && !cut && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return m_visit(line.substr(0, m_longest + 1));
    }

    std::size_t m_longest;
    const TextLineVisit& m_visit;
    std::string m_line; // the start of a line that spans pieces
    bool m_cut = false; // the line went on past what m_line holds
};

} // namespace

bool ReadFileText(const std::string& path, std::size_t limit, std::string& text) {
    return ReadRegularFile(ToNativePath(path), limit, text).Ok();
}

TextFileRead ReadTextFileLines(const std::string& path, std::size_t limit, std::size_t longestLine,
                               const TextLineVisit& visit) {
    const int fd = OpenRegularFile(ToNativePath(path));
    if (fd < 0)
        return TextFileRead::CannotRead;
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return known ? TextFileRead::TooLarge : TextFileRead::CannotRead;
    }
    LineGatherer lines(longestLine, visit);
    std::vector<char> piece(kReadPiece);
    std::size_t total = 0;
    TextFileRead result = TextFileRead::Read;
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0)
                result = TextFileRead::CannotRead;
            else
                lines.End();
            break;
        }
        total += static_cast<std::size_t>(got);
        if (total > limit) {
            result = TextFileRead::TooLarge;
            break;
        }
        if (!lines.Take(std::string_view(piece.data(), static_cast<std::size_t>(got))))
            break;
    }
    ::close(fd);
    return result;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachTextLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

bool SaveTextFile(const std::string& path, std::string_view text) {
    return DefaultFileWriter().Save(ToNativePath(path), text);
}

std::string GetFileExtension(const std::string& path) {
    std::string ext = PathExtension(GetActualFileName(path));
    return ToLowerAscii(ext.empty() ? ext : ext.substr(1));
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return SaveTextFile(path, out);
}
