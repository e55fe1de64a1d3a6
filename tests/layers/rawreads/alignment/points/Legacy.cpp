// Allowed in this file: the legacy image, where the allow-list names it.
std::uint8_t* Channel(LegacyDataImage* legacy, int n) {
    return legacy->bytes + 1024 + 64 * n;
}

std::uint8_t* Point(LegacyDataImage* legacy, int n) {
    return legacy->bytes + 4096 + 2 * n;
}
