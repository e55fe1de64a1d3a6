// Allowed in this file: the record got through the accessor, read once
// where the allow-list names it. A second use beside it is not, nor the
// same statement written again, nor the image.
std::uint32_t Bits(const RadioDataImage* image, int channel) {
    const ChannelRecord* record = GetChannelRecord(image, channel);
    const std::uint32_t low = record->bytes[8];
    return low | record->bytes[9] | image->bytes[kChannelArea];
}

std::uint32_t Low(const ChannelRecord* record) {
    const std::uint32_t low = record->bytes[8];
    return low;
}
