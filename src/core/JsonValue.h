#pragma once
/** @brief A decoded JSON value whose arrays and objects can be changed in place. */

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace core {

// Arrays and objects are shared: copying a JsonValue copies a reference to the same container,
// so a change made through one copy is seen through every other (the entry editor relies on it).
class JsonValue
{
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using ArrayData = std::vector<JsonValue>;
    using ObjectData = QMap<QString, JsonValue>;

    JsonValue() = default; // null
    static JsonValue null() { return {}; }
    static JsonValue boolean(bool b);
    static JsonValue number(double d);
    static JsonValue integer(qint64 i);
    static JsonValue string(const QString &s);
    static JsonValue array(ArrayData items = {});
    static JsonValue object(ObjectData members = {});

    // Decodes a document; nothing for a buffer that is not JSON or whose top level is
    // neither an array nor an object.
    static std::optional<JsonValue> parse(const QByteArray &bytes);
    QByteArray serialize() const;

    // The alternatives of the value, in the order of Type.
    Type type() const { return isInteger() ? Type::Number : Type(m_value.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool toBool() const;
    double toDouble() const;
    bool isInteger() const { return m_value.index() == integerIndex; }
    qint64 toInteger() const;
    const QString &toString() const;

    // Array access; out-of-range reads give nothing, never a crash.
    qsizetype size() const;
    std::optional<JsonValue> at(qsizetype i) const;
    void set(qsizetype i, const JsonValue &v); // i within size, otherwise ignored
    void append(const JsonValue &v);
    void removeAt(qsizetype i);
    ArrayData *arrayData() const;
    ObjectData *objectData() const;

    // Same container (arrays, objects) or equal scalar.
    bool sameAs(const JsonValue &other) const;

private:
    // Whole numbers that fit 64 bits keep their integer, after the others so that the first six follow Type.
    // A value is 32 bytes: a status of many short numbers costs a few times its text, not tens of times.
    using Value = std::variant<std::monostate, bool, double, QString, std::shared_ptr<ArrayData>,
                               std::shared_ptr<ObjectData>, qint64>;
    static constexpr std::size_t integerIndex = 6;

    Value m_value;
};

} // namespace core
