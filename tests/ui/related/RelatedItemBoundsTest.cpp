// A damaged or crafted data file, or a screen's context out of range, must
// never make a related value read outside the image. The image here ends
// right before 64 MB that nobody may read, so such a read ends the test
// program instead of passing unseen.
#include "RelatedTestImage.h"

#include "data/fields/DirectField.h"
#include "support/TableRows.h"
#include "ui/options/RelatedItemTables.h"
#include "ui/related/RelatedItemFill.h"
#include "ui/related/RelatedItemRegistry.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <random>

namespace {

class GuardedImage {
public:
    GuardedImage() {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        m_used = (sizeof(RadioDataImage) + page - 1) / page * page;
        m_base = static_cast<std::uint8_t*>(
            mmap(nullptr, m_used + kGuard, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (m_base == MAP_FAILED)
            throw std::bad_alloc();
        mprotect(m_base + m_used, kGuard, PROT_NONE);
        m_image = new (m_base + m_used - sizeof(RadioDataImage)) RadioDataImage;
        m_image->tagBuffer = m_tags.Tags();
    }
    ~GuardedImage() { munmap(m_base, m_used + kGuard); }
    GuardedImage(const GuardedImage&) = delete;
    GuardedImage& operator=(const GuardedImage&) = delete;

    RadioDataImage* Image() { return m_image; }
    // Every byte one of the values at the edges of the fields, chosen by
    // the same random numbers on every run, so that small numbers (which
    // make a list exist) and large ones (which name no record) both occur.
    void FillRandomly(unsigned seed) {
        static constexpr std::uint8_t kEdges[] = {0, 1, 2, 3, 16, 31, 32, 33, 0x7F, 0x80, 0xFE, 0xFF};
        std::mt19937 random(seed);
        for (std::uint8_t& byte : m_image->bytes)
            byte = kEdges[random() % std::size(kEdges)];
    }

private:
    static constexpr std::size_t kGuard = 64u << 20;
    std::uint8_t* m_base = nullptr;
    std::size_t m_used = 0;
    RadioDataImage* m_image = nullptr;
    RadioImageHolder m_tags;
};

// The context values screens could hand over, in and out of range.
struct HostileContext {
    int channel;
    int list;
    int code;
};
const HostileContext kContexts[] = {
    {0, 0, 0},    {1023, 31, 127},    {0xFFFF, 255, 0xFFFE},
    {-1, -1, -1}, {1024, 32, 0xFFFF}, {70000, 70000, 70000},
};

void FillEverySetting(RadioDataImage* image) {
    for (const RelatedItemTypeRow& row : RelatedItemTypeRows()) {
        for (const HostileContext& values : kContexts) {
            RelatedItemContext context;
            context.cellState = 1;
            context.currentChannel = values.channel;
            context.currentList = values.list;
            context.currentCode = values.code;
            for (int& value : context.dmrContext)
                value = values.code;
            ComputeRelatedItems(image, context, row.rid);
        }
    }
}

TEST(RelatedItemBounds, EverySettingOnRandomImagesWithContextsOutOfRange) {
    ASSERT_EQ(RelatedItemTypeRows().size() + 1, kRelatedItemTypeRows); // no end row
    GuardedImage image;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        image.FillRandomly(seed);
        FillEverySetting(image.Image());
    }
}

// The numbers the image itself holds at their worst.
TEST(RelatedItemBounds, NumbersStoredInTheImageThatNameNoRecord) {
    GuardedImage image;
    std::memset(image.Image()->bytes, 0xFF, RadioDataImage::kSize);
    constexpr int kChannel = 1023;
    std::uint8_t* record = image.Image()->bytes + 126432 + 64 * kChannel;
    record[33] = 31; // RX group list 31 ...
    std::uint8_t* members = image.Image()->bytes + 214912 + 32 * 31;
    members[0] = 1, members[1] = 0;       // ... has a member
    members[2] = 0xFE, members[3] = 0xFF; // and a member 0xFFFE
    record[11] = 32;                      // emergency record 32
    record[44] = 0, record[45] = 0xFF;    // auto search list 255
    RelatedItemContext context;
    context.cellState = 1;
    context.currentChannel = kChannel;
    const RelatedItemRows members7 = ComputeRelatedItems(image.Image(), context, 141341063);
    EXPECT_EQ(members7.rows.size(), 1u);
    const RelatedItemRows emergency = ComputeRelatedItems(image.Image(), context, 341341063);
    EXPECT_EQ(emergency.rows.size(), 1u); // the key row only
    record[33] = 255;
    EXPECT_TRUE(ComputeRelatedItems(image.Image(), context, 141341063).rows.empty());
    FillEverySetting(image.Image());
}

} // namespace
