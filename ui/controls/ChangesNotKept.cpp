#include "ui/controls/ChangesNotKept.h"

#include "data/types/DataTypeNames.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "ui/controls/NamedDirectEdit.h"

#include <optional>

void TellChangesNotKept(const RadioDataImage* image, const DataTypeSet& refused) {
    const std::optional<std::string> named = TakeDirectEditName(image, refused);
    if (image == nullptr || refused.Empty())
        return;
    TellChangesNotKept(image, named ? *named : DataTypeNames(refused));
}

void TellChangesNotKept(const RadioDataImage* image, const std::string& setting) {
    if (image == nullptr)
        return;
    const std::string text = image->origin == ImageOrigin::Upload
                                 ? LoadTranslatedString(IDS_CHANGES_NOT_KEPT_UPLOAD)
                                 : LoadTranslatedString(IDS_CHANGES_NOT_KEPT_FILE);
    HSMessageBox(FormatString(text.c_str(), setting.c_str()), "", MB_OK | MB_ICONEXCLAMATION);
}
