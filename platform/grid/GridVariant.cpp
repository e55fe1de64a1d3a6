/*
 * Converts the value held in a GridVariant to the type a caller asks for, without ever failing:
 * what has no sensible reading comes back as 0, an empty string or null. ToLong is the common
 * base, to which the float and string conversions hand the types they don't treat themselves.
 */
#include "platform/grid/GridVariant.h"

#include <cstdlib>

GridVariant GridVariant::FromColor(GridColor color) {
    return GridVariant(ColorValue{color});
}

std::int32_t GridVariant::ToLong() const {
    switch (GetType()) {
    case Type::Long:
        return std::get<std::int32_t>(m_value);
    case Type::Bool:
        // True is -1, all bits set, so ToString gives "-1" for it as well.
        return std::get<bool>(m_value) ? -1 : 0;
    case Type::Float:
        // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<std::int32_t>(std::get<float>(m_value));
    case Type::Color:
        // A system colour has bit 31 set and turns negative here; ToColor casts it back to the
        // same bits.
        return static_cast<std::int32_t>(std::get<ColorValue>(m_value).value);
    case Type::Window:
        return std::get<WindowValue>(m_value).value != nullptr ? 1 : 0;
    case Type::String:
        // Reads up to the first character that doesn't fit: "12abc" gives 12, "abc" gives 0.
        return static_cast<std::int32_t>(std::strtol(std::get<std::string>(m_value).c_str(), nullptr, 10));
    default:
        return 0;
    }
}

float GridVariant::ToFloat() const {
    switch (GetType()) {
    case Type::Float:
        return std::get<float>(m_value);
    case Type::String:
        return std::strtof(std::get<std::string>(m_value).c_str(), nullptr);
    default:
        return static_cast<float>(ToLong());
    }
}

std::string GridVariant::ToString() const {
    switch (GetType()) {
    case Type::String:
        return std::get<std::string>(m_value);
    case Type::Float:
        // Always six decimals: 1.5 becomes "1.500000".
        return std::to_string(std::get<float>(m_value));
    case Type::Empty:
    case Type::Picture:
    case Type::Window:
        return {};
    case Type::Color:
        // Printed unsigned, unlike ToLong, so a system colour doesn't appear as a negative number.
        return std::to_string(std::get<ColorValue>(m_value).value);
    default:
        return std::to_string(ToLong());
    }
}

QPixmap GridVariant::ToPicture() const {
    if (GetType() == Type::Picture)
        return std::get<QPixmap>(m_value);
    return {};
}

QWidget* GridVariant::ToWindow() const {
    if (GetType() == Type::Window)
        return std::get<WindowValue>(m_value).value;
    return nullptr;
}

bool GridVariant::operator==(const GridVariant& other) const {
    // No conversion takes place: the integer 1 and the float 1 are unequal.
    if (GetType() != other.GetType())
        return false;
    return std::visit(
        [&](const auto& mine) {
            using T = std::decay_t<decltype(mine)>;
            // Pictures compare by identity, not by pixels: copies sharing the same data are equal,
            // two separately loaded ones are not.
            if constexpr (std::is_same_v<T, QPixmap>)
                return mine.cacheKey() == std::get<QPixmap>(other.m_value).cacheKey();
            else
                return mine == std::get<T>(other.m_value);
        },
        m_value);
}
