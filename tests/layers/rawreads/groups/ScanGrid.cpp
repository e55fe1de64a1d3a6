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
// clang-format off
// Wrong as well, however written: the image's address cast to bytes, the
// bytes copied by a function that takes any address, the expression broken
// over lines, and GetDataAddr kept to be called elsewhere.
int WrongOtherwise(const RadioDataImage* image, RadioDataImage* copy) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(image);
    int flags = ((const unsigned char*)m_image)[kScanList];
    flags |= static_cast<const std::byte*>(static_cast<const void*>(copy)) != nullptr;
    std::uint32_t word = 0;
    std::memcpy(&word, image, sizeof word);
    flags |= image
                 ->bytes[kScanList + 1];
    flags |= Image()->
             bytes[2];
    const auto address = &GetDataAddr;
    return flags + raw[4] + static_cast<int>(word) + address(29, image)[0];
}

/* Nothing of this reads the image:
   image->bytes[5], memcpy(&word, image, 4) */
void Declared(char*) const;

// Right: the image of a field accessor, whatever its field and row, on one
// line or several; names that only look alike; texts that name the image.
int Right(const RadioDataImage* image, int row) {
    int value = ReadStoredField(kField_ScanListScanType, image->bytes, row);
    value += GetDirectField(RowOf(GetKind()).storedWord, c.image->bytes, Point(row, 2));
    WriteStoredField(row == 0 ? kField_ZoneGroupScan : kField_ZoneChAnnounce,
                     m_image->bytes,
                     value, row);
    value += ReadStoredField(kField_ScanListScanType, image
                                                          ->bytes,
                             row);
    const std::uint8_t* bytesRead = m_bytes[2] + GetDataAddress(row);
    Log("image->bytes[3] and memcpy(&word, image, 4); '\"'");
    return value + bytesRead[0] + ';';
}
