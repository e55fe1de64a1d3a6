// Allowed by name in this file: a record got through the accessor. The
// image beside it is not.
std::uint32_t Bits(const RadioDataImage* image, int channel) {
    const ChannelRecord* record = GetChannelRecord(image, channel);
    return record->bytes[8] | image->bytes[kChannelArea];
}
