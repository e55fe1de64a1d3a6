/*
 * Finds the image bytes behind a setting by using its getter's function pointer as the key. Both
 * field catalogs are merged into one map on the first lookup.
 */
#include "data/fields/GetterFields.h"

#include "data/fields/AreaFieldCatalog.h"
#include "data/fields/DirectFieldCatalog.h"

#include <map>

bool FillsItsBytes(const DirectField& field) {
    return field.width == FieldWidth::Byte || field.width == FieldWidth::Word ||
           field.width == FieldWidth::Dword;
}

// A field of several bytes counts as whole whatever its mask; a single byte must have mask 0xFF
// and no value mask.
bool FillsItsBytes(const AreaField& field) {
    return field.byteCount > 1 || (field.mask == 0xFF && field.valueMask == 0);
}

namespace {

// The map is never changed once built, so returned pointers stay valid. Area fields are added last
// and win over a direct field with the same getter.
const std::map<FieldValueGetter, GetterField>& Fields() {
    static const std::map<FieldValueGetter, GetterField> fields = [] {
        std::map<FieldValueGetter, GetterField> all;
        for (const NamedDirectField& named : AllDirectFields())
            if (named.get != nullptr)
                all[named.get] = {named.field.offset, named.field.ByteCount(), FillsItsBytes(named.field)};
        for (const NamedAreaField& named : AllAreaFields())
            if (named.get != nullptr)
                all[named.get] = {named.field.ImageOffset(0), named.field.byteCount,
                                  FillsItsBytes(named.field)};
        return all;
    }();
    return fields;
}

} // namespace

const GetterField* FindGetterField(FieldValueGetter get) {
    const auto found = Fields().find(get);
    return found != Fields().end() ? &found->second : nullptr;
}
