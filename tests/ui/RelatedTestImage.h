#pragma once
// A radio image for the related-items tests: every byte erased as on a new
// radio, blank tags, and setters for what the tests vary. A host hands it to
// the related-items tables as the document's working image.
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariant.h"
#include "ui/related/RelatedItemsHost.h"

#include <cstdint>
#include <cstring>
#include <string>

class RelatedTestImage {
public:
    RelatedTestImage() {
        std::memset(holder.Image()->bytes, 0xFF, RadioDataImage::kSize);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    }
    RadioDataImage* Image() { return holder.Image(); }

    void SetByte(std::size_t offset, std::uint8_t value) { holder.Image()->bytes[offset] = value; }
    void SetWord(std::size_t offset, std::uint16_t value) {
        SetByte(offset, static_cast<std::uint8_t>(value));
        SetByte(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }
    // Radio variants 0-2 are portables with 3, 7 or 9 keys, 3 and 4 mobiles.
    void SetVariant(int variant) {
        struct Model {
            std::uint8_t product, display, key;
        };
        const Model models[] = {{1, 0, 0}, {2, 4, 1}, {2, 4, 2}, {0, 3, 0}, {0, 5, 0}};
        SetByte(kVariantProductTypeOffset, models[variant].product);
        SetByte(kVariantDisplayTypeOffset, models[variant].display);
        SetByte(kVariantKeypadOffset, models[variant].key);
    }
    void SetTag(int tag, const std::string& text) {
        std::uint8_t bytes[kTagNameSize];
        EncodeTagText(text, bytes);
        SetCustomTagText(Image(), tag, bytes, static_cast<int>(text.size()));
    }
    // The channel's receive and transmit Dig/Ana bits (set for analog).
    void SetChannelAnalog(int channel, bool analog) {
        SetChannelDigAna(Image(), channel, analog ? 1 : 0);
        SetChannelDigAnaBit1(Image(), channel, analog ? 1 : 0);
    }

private:
    RadioImageHolder holder;
};

// The main window's part for the tests: the image and the View > Related Item flag.
class TestRelatedItemsHost : public RelatedItemsHost {
public:
    explicit TestRelatedItemsHost(const RadioDataImage* image) : image(image) { SetRelatedItemsHost(this); }
    ~TestRelatedItemsHost() override { SetRelatedItemsHost(nullptr); }
    const RadioDataImage* WorkingImage() override { return image; }
    bool IsRelatedPaneShown() override { return shown; }

    const RadioDataImage* image;
    bool shown = true;
};
