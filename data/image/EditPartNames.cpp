/*
 * Keeps one list for the whole program, each entry tying a name to an image by address and to a
 * rising number. A caller takes a mark, names parts, then asks which blocks were claimed since.
 * Taking an image's names also removes them.
 */
#include "data/image/EditPartNames.h"

#include <algorithm>
#include <utility>

namespace {

struct GivenName {
    const RadioDataImage* image;
    std::size_t order;
    EditPartName name;
};

struct Names {
    std::vector<GivenName> given;
    std::size_t next = 0;
};

Names& AllNames() {
    static Names names;
    return names;
}

} // namespace

void NameEditPart(const RadioDataImage* image, EditPartName part) {
    if (image == nullptr || part.blocks.Empty())
        return;
    Names& names = AllNames();
    names.given.push_back({image, names.next++, std::move(part)});
}

std::size_t EditPartNamesMark() {
    // Numbers are not reused after names are forgotten, so older marks stay valid: after five
    // names the mark is 5, which the sixth name carries and so counts.
    return AllNames().next;
}

DataTypeSet EditPartBlocksSince(const RadioDataImage* image, std::size_t mark, EditPartName::Side side) {
    DataTypeSet blocks;
    for (const GivenName& given : AllNames().given)
        if (given.image == image && given.order >= mark && given.name.side == side)
            blocks |= given.name.blocks;
    return blocks;
}

std::vector<EditPartName> TakeEditPartNames(const RadioDataImage* image) {
    std::vector<EditPartName> taken;
    for (GivenName& given : AllNames().given)
        if (given.image == image)
            taken.push_back(std::move(given.name));
    // The moved-from entries still carry their image pointer, which is all the erase needs.
    ForgetEditPartNames(image);
    return taken;
}

void ForgetEditPartNames(const RadioDataImage* image) {
    std::vector<GivenName>& given = AllNames().given;
    given.erase(std::remove_if(given.begin(), given.end(),
                               [image](const GivenName& name) { return name.image == image; }),
                given.end());
}
