/*
 * Holds one table row per call key, tying the key's controls on the page to the fields that store
 * its settings. A caller finds the row from a control id with FindDmrCallKey, then reads or writes
 * the type and message through the row's function pointers and the contact through the two contact
 * functions.
 */
#include "digital/DmrCallKeys.h"

#include "data/fields/signalling/DigitalFields.h"
#include "data/radio/RadioVariantRules.h"
#include "resources/ResourceIds.h"

// The key number is one more than the array index: call 3 is kDmrCallKeys[2]. The initializers are
// positional, so they must follow the order of the struct's members.
const DmrCallKey kDmrCallKeys[kDmrCallKeyCount] = {
    {1, IDC_DMR_COMMON_PAGE1_CALL_1_LABEL, IDC_DMR_COMMON_PAGE1_CALL_1_CONTACT_NO,
     IDC_DMR_COMMON_PAGE1_CALL_1_TYPE, IDC_DMR_COMMON_PAGE1_CALL_1_TEXT_MESSAGE,
     &kField_DmrCommonCall1ContactNo, GetDmrCommonCall1Type, SetDmrCommonCall1Type,
     GetDmrCommonCall1TextMessage, SetDmrCommonCall1TextMessage},
    {2, IDC_DMR_COMMON_PAGE1_CALL_2_LABEL, IDC_DMR_COMMON_PAGE1_CALL_2_CONTACT_NO,
     IDC_DMR_COMMON_PAGE1_CALL_2_TYPE, IDC_DMR_COMMON_PAGE1_CALL_2_TEXT_MESSAGE,
     &kField_DmrCommonCall2ContactNo, GetDmrCommonCall2Type, SetDmrCommonCall2Type,
     GetDmrCommonCall2TextMessage, SetDmrCommonCall2TextMessage},
    {3, IDC_DMR_COMMON_PAGE1_CALL_3_LABEL, IDC_DMR_COMMON_PAGE1_CALL_3_CONTACT_NO,
     IDC_DMR_COMMON_PAGE1_CALL_3_TYPE, IDC_DMR_COMMON_PAGE1_CALL_3_TEXT_MESSAGE,
     &kField_DmrCommonCall3ContactNo, GetDmrCommonCall3Type, SetDmrCommonCall3Type,
     GetDmrCommonCall3TextMessage, SetDmrCommonCall3TextMessage},
    {4, IDC_DMR_COMMON_PAGE1_CALL_4_LABEL, IDC_DMR_COMMON_PAGE1_CALL_4_CONTACT_NO,
     IDC_DMR_COMMON_PAGE1_CALL_4_TYPE, IDC_DMR_COMMON_PAGE1_CALL_4_TEXT_MESSAGE,
     &kField_DmrCommonCall4ContactNo, GetDmrCommonCall4Type, SetDmrCommonCall4Type,
     GetDmrCommonCall4TextMessage, SetDmrCommonCall4TextMessage},
    {5, IDC_DMR_COMMON_PAGE1_CALL_5_LABEL, IDC_DMR_COMMON_PAGE1_CALL_5_CONTACT_NO,
     IDC_DMR_COMMON_PAGE1_CALL_5_TYPE, IDC_DMR_COMMON_PAGE1_CALL_5_TEXT_MESSAGE,
     &kField_DmrCommonCall5ContactNo, GetDmrCommonCall5Type, SetDmrCommonCall5Type,
     GetDmrCommonCall5TextMessage, SetDmrCommonCall5TextMessage},
};

// Any of a row's four controls leads to the same row. The pointer refers to the static table, so
// it stays valid for the whole run and must not be freed.
const DmrCallKey* FindDmrCallKey(int controlId) {
    for (const DmrCallKey& key : kDmrCallKeys)
        if (controlId == key.label || controlId == key.contactField || controlId == key.typeCombo ||
            controlId == key.messageField)
            return &key;
    return nullptr;
}

// The stored value comes back unchecked, so compare it with kNoCallKeyContact before using it as a
// record index.
std::uint32_t StoredCallKeyContact(const RadioDataImage* image, const DmrCallKey& key) {
    return ReadStoredField(*key.contact, image->bytes);
}

void StoreCallKeyContact(RadioDataImage* image, const DmrCallKey& key, std::uint32_t contact) {
    WriteStoredField(*key.contact, image->bytes, contact);
}

bool HasCallKeyTextMessages(const RadioDataImage* image) {
    return !IsLcdTypeGroupB(image, 0);
}
