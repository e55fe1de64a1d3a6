#include "ui/controls/ChangesNotKept.h"

#include "data/types/DataTypeNames.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"

void TellChangesNotKept(const RadioDataImage* image, const DataTypeSet& refused) {
    if (image == nullptr || refused.Empty())
        return;
    const std::string text = image->origin == ImageOrigin::Upload
                                 ? LoadTranslatedString(IDS_CHANGES_NOT_KEPT_UPLOAD)
                                 : LoadTranslatedString(IDS_CHANGES_NOT_KEPT_FILE);
    HSMessageBox(FormatString(text.c_str(), DataTypeNames(refused).c_str()), "", MB_OK | MB_ICONEXCLAMATION);
}
