// Wrong: the image's bytes taken by offset, kept in a pointer, handed to a
// function of the screen's own, and a block taken by its address. A comment
// naming image->bytes[3] or GetDataAddr reads nothing.
int Wrong(const RadioDataImage* image, std::size_t record) {
    const std::uint8_t* bytes = image->bytes + kScanList + record * 16;
    int flags = m_image->bytes[kScanList] & 1;
    flags |= Decode(Image()->bytes);
    const std::uint8_t* block = GetDataAddr(29, image);
    return flags + bytes[2] + block[0];
}

// Right: the image of a field accessor, whatever its field and row, on one
// line or several; names that only look alike.
int Right(const RadioDataImage* image, int row) {
    int value = ReadStoredField(kField_ScanListScanType, image->bytes, row);
    value += GetDirectField(RowOf(GetKind()).storedWord, c.image->bytes, Point(row, 2));
    WriteStoredField(row == 0 ? kField_ZoneGroupScan : kField_ZoneChAnnounce,
                     m_image->bytes,
                     value, row);
    const std::uint8_t* bytesRead = m_bytes[2] + GetDataAddress(row);
    return value + bytesRead[0];
}
