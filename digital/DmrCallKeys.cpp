#include "digital/DmrCallKeys.h"

#include "data/fields/signalling/DigitalFields.h"
#include "data/radio/RadioVariantRules.h"

const DmrCallKey kDmrCallKeys[kDmrCallKeyCount] = {
    {1, 2009, 2304, 2104, 2314, &kField_DmrCommonCall1ContactNo, GetDmrCommonCall1Type, SetDmrCommonCall1Type,
     GetDmrCommonCall1TextMessage, SetDmrCommonCall1TextMessage},
    {2, 2010, 2305, 2105, 2315, &kField_DmrCommonCall2ContactNo, GetDmrCommonCall2Type, SetDmrCommonCall2Type,
     GetDmrCommonCall2TextMessage, SetDmrCommonCall2TextMessage},
    {3, 2011, 2306, 2106, 2316, &kField_DmrCommonCall3ContactNo, GetDmrCommonCall3Type, SetDmrCommonCall3Type,
     GetDmrCommonCall3TextMessage, SetDmrCommonCall3TextMessage},
    {4, 2018, 2307, 2111, 2317, &kField_DmrCommonCall4ContactNo, GetDmrCommonCall4Type, SetDmrCommonCall4Type,
     GetDmrCommonCall4TextMessage, SetDmrCommonCall4TextMessage},
    {5, 2019, 2308, 2112, 2318, &kField_DmrCommonCall5ContactNo, GetDmrCommonCall5Type, SetDmrCommonCall5Type,
     GetDmrCommonCall5TextMessage, SetDmrCommonCall5TextMessage},
};

const DmrCallKey* FindDmrCallKey(int controlId) {
    for (const DmrCallKey& key : kDmrCallKeys)
        if (controlId == key.label || controlId == key.contactField || controlId == key.typeCombo ||
            controlId == key.messageField)
            return &key;
    return nullptr;
}

std::uint32_t StoredCallKeyContact(const RadioDataImage* image, const DmrCallKey& key) {
    return ReadStoredField(*key.contact, image->bytes);
}

void StoreCallKeyContact(RadioDataImage* image, const DmrCallKey& key, std::uint32_t contact) {
    WriteStoredField(*key.contact, image->bytes, contact);
}

bool HasCallKeyTextMessages(const RadioDataImage* image) {
    return !IsLcdTypeGroupB(image, 0);
}
