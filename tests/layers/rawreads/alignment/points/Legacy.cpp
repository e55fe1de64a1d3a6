// Allowed in this folder: the legacy image.
std::uint8_t* Channel(LegacyDataImage* legacy, int n) {
    return legacy->bytes + 1024 + 64 * n;
}
