#pragma once
// Wrong: a field accessor handed the bytes past an offset, and a write into
// them by index.
inline void Store(RadioDataImage* image, int row) {
    WriteStoredField(kField_ChannelWn, image->bytes + 64, 1, row);
    image->bytes[kChannelArea + row] = 0;
}
