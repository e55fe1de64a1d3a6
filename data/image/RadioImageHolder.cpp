/*
 * Builds the image and tag buffer as a linked pair and copies them by contents, never by pointer.
 */
#include "data/image/RadioImageHolder.h"

RadioImageHolder::RadioImageHolder()
    : m_image(std::make_unique<RadioDataImage>()), m_tags(std::make_unique<TagDataBuffer>()) {
    m_image->tagBuffer = m_tags.get();
}

RadioImageHolder::RadioImageHolder(const RadioImageHolder& other) : RadioImageHolder() {
    CopyRadioImage(Image(), other.Image());
}

RadioImageHolder& RadioImageHolder::operator=(const RadioImageHolder& other) {
    if (this != &other) {
        // A moved-from holder has no blocks, so it gets fresh linked ones first.
        if (!m_image)
            *this = RadioImageHolder();
        CopyRadioImage(Image(), other.Image());
    }
    return *this;
}

RadioImageHolder::~RadioImageHolder() = default;
