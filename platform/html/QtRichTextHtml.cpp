/*
 * Rewrites HTML by plain text search in two passes: the first cleans the style sheets, the second
 * turns column blocks into table rows. Both passes copy what they don't recognise unchanged, and
 * both stop rewriting at the first element that is never closed, passing the rest through.
 * Matching is exact, so a tag with other spacing, letter case or attribute order is not found.
 */
#include "platform/html/QtRichTextHtml.h"

#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kFirstOpen = "<div class=\"first\">";
constexpr std::string_view kSecondOpen = "<div class=\"second\">";
// Left without its closing bracket so that nested blocks with attributes are counted too.
constexpr std::string_view kDivOpen = "<div";
constexpr std::string_view kDivClose = "</div>";
constexpr std::string_view kPairOpen =
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-width: 0px;\"><tr>"
    "<td width=\"49%\" valign=\"top\" style=\"border-width: 0px;\">";
constexpr std::string_view kPairMiddle = "</td><td width=\"2%\" style=\"border-width: 0px;\"></td>"
                                         "<td width=\"49%\" valign=\"top\" style=\"border-width: 0px;\">";
constexpr std::string_view kPairClose = "</td></tr></table>\n";
constexpr std::string_view kStyleOpen = "<style";
constexpr std::string_view kStyleClose = "</style>";
constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";
// Only this spelling is removed; a blank after the colon would keep the margin in the sheet.
constexpr std::string_view kAutoMargins[] = {"margin-left:auto;", "margin-right:auto;"};

// One block: its content lies between the opening tag and its own closing
// tag (blocks inside it are counted), end is past that closing tag.
struct Block {
    std::string_view content;
    std::size_t end;
};

// Expects openTag to stand at begin. For the text "a<div>b</div>c</div>" after the opening tag,
// depth runs 1, 2, 1, 0, and the content is "a<div>b</div>c". Gives nothing when the closing tags
// run out first.
std::optional<Block> BlockAt(std::string_view html, std::size_t begin, std::string_view openTag) {
    const std::size_t contentBegin = begin + openTag.size();
    std::size_t at = contentBegin;
    int depth = 1;
    while (depth > 0) {
        const std::size_t open = html.find(kDivOpen, at);
        const std::size_t close = html.find(kDivClose, at);
        if (close == std::string_view::npos)
            return std::nullopt;
        // With no opening tag left, open is npos, the largest value, so the closing branch is
        // taken.
        if (open < close) {
            ++depth;
            at = open + kDivOpen.size();
        } else {
            --depth;
            at = close + kDivClose.size();
        }
    }
    return Block{html.substr(contentBegin, at - kDivClose.size() - contentBegin), at};
}

// Writes found only on success; the caller's value stays as it was otherwise.
bool StartsWithAfterBlanks(std::string_view html, std::size_t at, std::string_view tag, std::size_t* found) {
    const std::size_t next = html.find_first_not_of(" \t\r\n", at);
    if (next == std::string_view::npos || html.substr(next, tag.size()) != tag)
        return false;
    *found = next;
    return true;
}

void AppendPair(std::string& out, std::string_view left, std::string_view right) {
    out.append(kPairOpen).append(left).append(kPairMiddle).append(right).append(kPairClose);
}

void EraseAll(std::string& text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

} // namespace

std::string ToQtRichText(const std::string& html) {
    return LayColumnPairsSideBySide(StyleSheetsForQt(html));
}

std::string StyleSheetsForQt(const std::string& html) {
    std::string out;
    out.reserve(html.size());
    std::size_t at = 0;
    for (std::size_t style = html.find(kStyleOpen); style != std::string::npos;
         style = html.find(kStyleOpen, at)) {
        // The sheet is taken up to its closing tag but not with it; that tag is copied with the
        // next stretch, because at is set to its start. Comment markers outside style sheets are
        // therefore kept.
        const std::size_t end = html.find(kStyleClose, style);
        if (end == std::string::npos)
            break;
        std::string sheet = html.substr(style, end - style);
        EraseAll(sheet, kCommentOpen);
        EraseAll(sheet, kCommentClose);
        for (std::string_view margin : kAutoMargins)
            EraseAll(sheet, margin);
        out.append(html, at, style - at).append(sheet);
        at = end;
    }
    out.append(html, at, std::string::npos);
    return out;
}

std::string LayColumnPairsSideBySide(const std::string& text) {
    const std::string_view html = text;
    std::string out;
    out.reserve(html.size() + html.size() / 8);
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t first = html.find(kFirstOpen, at);
        const std::size_t second = html.find(kSecondOpen, at);
        // A missing tag gives npos, which loses against a real position, so begin is npos only
        // when neither tag is left.
        const std::size_t begin = first < second ? first : second;
        if (begin == std::string_view::npos)
            break;
        const bool isFirst = begin == first;
        // On an unclosed block at has not moved yet, so the final append copies the block and all
        // that follows as it stands.
        const std::optional<Block> block = BlockAt(html, begin, isFirst ? kFirstOpen : kSecondOpen);
        if (!block)
            break;
        out.append(html.substr(at, begin - at));
        std::size_t partnerBegin = 0;
        std::optional<Block> partner;
        // Only blanks may stand between the two blocks. If the second one is never closed, partner
        // stays empty and the first gets a row of its own; the next round then stops at the
        // second.
        if (isFirst && StartsWithAfterBlanks(html, block->end, kSecondOpen, &partnerBegin))
            partner = BlockAt(html, partnerBegin, kSecondOpen);
        if (partner) {
            AppendPair(out, block->content, partner->content);
            at = partner->end;
        } else {
            AppendPair(out, isFirst ? block->content : "", isFirst ? "" : block->content);
            // The search goes on behind the whole block, so column blocks nested in its content
            // are copied without being rewritten.
            at = block->end;
        }
        // AppendPair has already written a line end, so the one behind the block is skipped to
        // avoid doubling it.
        if (at < html.size() && html[at] == '\n')
            ++at;
    }
    out.append(html.substr(at));
    return out;
}
