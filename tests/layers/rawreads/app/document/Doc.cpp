// Wrong: two images compared and copied whole.
bool Changed(const RadioImageHolder& copy, RadioDataImage* working) {
    const bool changed = std::memcmp(copy.Image()->bytes, working->bytes, kSize) != 0;
    std::memcpy(working->bytes, copy.Image()->bytes, kSize);
    return changed;
}
