/*
 * Builds a message box request from translated string resources and passes it to ShowMessageBox,
 * whose result it returns.
 */
#include "ui/language/TranslatedMessageBox.h"

#include "platform/sys/core/MessageBoxService.h"
#include "share/language/Translation.h"

int TranslatedMessageBox(UINT captionId, CWnd* /*parent: the box is modal to the window on top*/, UINT textId,
                         UINT style) {
    MessageBoxRequest request;
    request.text = LoadTranslatedString(textId);
    if (captionId != 0)
        request.caption = LoadTranslatedString(captionId);
    request.style = style;
    // All four captions go along whatever the style; buttons with other ids get no caption from
    // here.
    request.buttonCaptions = {{IDOK, TranslateCommonWord("OK")},
                              {IDCANCEL, TranslateCommonWord("Cancel")},
                              {IDYES, TranslateCommonWord("&Yes")},
                              {IDNO, TranslateCommonWord("&No")}};
    return ShowMessageBox(request);
}
