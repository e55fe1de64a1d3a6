#pragma once
// The five call keys of the DMR common settings and the controls of their
// rows on the Common page: each key calls a contact (a contact record index,
// 0xFFFF for none, written by the page's contact chooser) with a call type
// and, on radios that show them, a text message.
#include "data/fields/DirectField.h"
#include "settings/SettingsTables.h"

#include <cstdint>

constexpr std::uint32_t kNoCallKeyContact = 0xFFFF;
constexpr int kDmrCallKeyCount = 5;

struct DmrCallKey {
    int number; // 1-5
    int label;
    int contactField;
    int typeCombo;
    int messageField;
    const DirectField* contact;
    FieldGetter getType;
    FieldSetter setType;
    FieldGetter getMessage;
    FieldSetter setMessage;
};

extern const DmrCallKey kDmrCallKeys[kDmrCallKeyCount];

// The key whose row holds the control (its label, contact field, type
// combo or text message field); null for any other control.
const DmrCallKey* FindDmrCallKey(int controlId);
std::uint32_t StoredCallKeyContact(const RadioDataImage* image, const DmrCallKey& key);
void StoreCallKeyContact(RadioDataImage* image, const DmrCallKey& key, std::uint32_t contact);
// The radio shows the call keys' text messages: a 13-segment, 5x7 dot or
// full dot display.
bool HasCallKeyTextMessages(const RadioDataImage* image);
