// Not read: the data layer keeps the image's bytes.
const std::uint8_t* Block(const RadioDataImage* image) {
    return image->bytes + kDataTypesOffset + GetDataAddr(3, image)[0];
}
