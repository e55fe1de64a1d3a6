#pragma once
// Owns one RadioDataImage together with its own TagDataBuffer, linked to
// each other, and frees both together. A copy is a deep copy: the copy's
// image refers to the copy's own tag buffer. Both blocks start zero-filled;
// callers reset or fill them as they need.
#include "data/image/RadioDataImage.h"

#include <memory>

class RadioImageHolder {
public:
    RadioImageHolder();
    RadioImageHolder(const RadioImageHolder& other);
    RadioImageHolder& operator=(const RadioImageHolder& other);
    RadioImageHolder(RadioImageHolder&&) noexcept = default;
    RadioImageHolder& operator=(RadioImageHolder&&) noexcept = default;
    ~RadioImageHolder();

    RadioDataImage* Image() { return m_image.get(); }
    const RadioDataImage* Image() const { return m_image.get(); }
    TagDataBuffer* Tags() { return m_tags.get(); }
    const TagDataBuffer* Tags() const { return m_tags.get(); }

private:
    std::unique_ptr<RadioDataImage> m_image;
    std::unique_ptr<TagDataBuffer> m_tags;
};
