/*
 * Fills a message-box request whose four button captions are common words in the display language,
 * then hands it to the message-box service; the shorter overload passes on an empty caption.
 */
#include "share/language/MessageBoxWithCaptions.h"

#include "share/language/Translation.h"

int MessageBoxWithCaptions(const std::string& text, unsigned style, unsigned helpId) {
    return MessageBoxWithCaptions(text, "", style, helpId);
}

int MessageBoxWithCaptions(const std::string& text, const std::string& caption, unsigned style,
                           unsigned helpId) {
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    request.style = style;
    request.helpId = helpId;
    // A word without a translation comes back in English.
    request.buttonCaptions = {{IDOK, GetCommonWordText("OK")},
                              {IDCANCEL, GetCommonWordText("Cancel")},
                              {IDYES, GetCommonWordText("&Yes")},
                              {IDNO, GetCommonWordText("&No")}};
    return ShowMessageBox(request);
}
