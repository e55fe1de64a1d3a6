#pragma once
// One argument or result of the grid's automation interface: empty, a 32-bit
// integer, a boolean, a float, a colour, a string (bytes in the grid's code
// page), a picture or a window. Conversions follow what callers of such an interface
// expect: a number read as a string gives its decimal text, a string read as a
// number gives its leading decimal value, a picture reads as 0 and a window as 1
// (0 when there is none).
#include "platform/grid/GridColor.h"

#include <QPixmap>
#include <cstdint>
#include <string>
#include <variant>

class QWidget;

class GridVariant {
public:
    enum class Type { Empty, Long, Bool, Float, Color, String, Picture, Window };

    GridVariant() = default;
    GridVariant(int value) : m_value(static_cast<std::int32_t>(value)) {}
    GridVariant(long value) : m_value(static_cast<std::int32_t>(value)) {}
    GridVariant(bool value) : m_value(value) {}
    GridVariant(float value) : m_value(value) {}
    GridVariant(double value) : m_value(static_cast<float>(value)) {}
    GridVariant(std::string value) : m_value(std::move(value)) {}
    GridVariant(const char* value) : m_value(std::string(value)) {}
    GridVariant(const QPixmap& picture) : m_value(picture) {}
    GridVariant(QWidget* window) : m_value(WindowValue{window}) {}

    static GridVariant FromColor(GridColor color);

    Type GetType() const { return static_cast<Type>(m_value.index()); }
    bool IsEmpty() const { return GetType() == Type::Empty; }

    std::int32_t ToLong() const;
    bool ToBool() const { return ToLong() != 0; }
    float ToFloat() const;
    GridColor ToColor() const { return static_cast<GridColor>(ToLong()); }
    std::string ToString() const;
    QPixmap ToPicture() const;
    // A window (the grid's cell editor); nullptr for any other value.
    QWidget* ToWindow() const;

    bool operator==(const GridVariant& other) const;

private:
    struct ColorValue {
        GridColor value;
        bool operator==(const ColorValue&) const = default;
    };
    struct WindowValue {
        QWidget* value;
        bool operator==(const WindowValue&) const = default;
    };
    using Value = std::variant<std::monostate, std::int32_t, bool, float, ColorValue, std::string, QPixmap,
                               WindowValue>;
    explicit GridVariant(ColorValue color) : m_value(color) {}

    Value m_value;
};
