/*
 * Builds the head of the document in the cache text and appends a copy of it to the caller's
 * output. While the cache is valid, the font and charset of the Header at hand are not looked at,
 * so a change of either shows only after the cache has been made invalid.
 */
#include "ui/print/Header.h"

#include "ui/print/HtmlTag.h"

namespace {

// The style sheet's lines; the blanks inside them pad the selectors to one column.
std::string StyleLines(const std::string& font) {
    // The font name goes unchanged between double quotes in two rules, p and table, so it must not
    // hold a quote itself. The two 49% columns float side by side, and the footer class carries
    // the page break.
    return std::string(
               R"css(div.container {  width: 100%; margin-left:auto; margin-right:auto; text-align:left; }
div.first  { float: left; width: 49%; }
div.second { float: right; width: 49%; }
div.full   { clear: both; width: 100%; }
div.footer { clear: both; width: 100%; page-break-after: always; }
p       { font-family: ")css") +
           font + R"css("; font-size: 6pt; word-break: break-all; mso-number-format:"\@"; 
          margin-bottom: 3px ; margin-top: 3px ; padding-bottom:0px ; padding-top:0px }
p.title { font-size: 9pt; text-align: center; }
table   { font-family: ")css" +
           font +
           R"css("; font-size: 6pt; text-align: left; word-break: break-all; mso-number-format:"\@";  border: 1px #000000 solid; }
caption { text-align: left; }
th      { font-weight: normal; mso-number-format:"\@"; border: 2px #999999 solid; text-align:center; }
th.borderless { border: 0px; }
td      { font-weight: normal; mso-number-format:"\@"; border: 1px #aaaaaa solid; }
td.borderless { font-weight: normal; mso-number-format:"\@"; border: 0px;}
)css";
}

} // namespace

Header::Header(std::string fontFamily, std::string charset)
    : ClassHtmlCache<Header>(0, nullptr), fontFamily(std::move(fontFamily)), charset(std::move(charset)) {}

void Header::BuildHeadHtml(std::string& out, RadioDataImage*, void*) {
    HtmlClassCache& cache = Cache();
    if (!cache.IsValid()) {
        std::string& head = cache.text;
        head.clear();
        {
            HtmlTag headTag(&head, "head");
            {
                HtmlTag title(&head, "title");
                head += kPrintTitle;
            }
            head += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset + "\">\n";
            head += "<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">\n";
            // Declared after headTag, so it closes first; both closing tags reach the cache text
            // at the end of this block, before the text is marked valid and copied.
            HtmlTag style(&head, "style", "type=\"text/css\"");
            // The HTML comment around the rules keeps a reader that does not know style elements
            // from showing them as text.
            head += "<!--\n" + StyleLines(fontFamily) + "-->\n";
        }
        cache.valid = true;
    }
    out += cache.text;
}
