#pragma once
/** @brief A decoded JSON value whose arrays and objects can be changed in place. */

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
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

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool toBool() const { return m_bool; }
    double toDouble() const { return m_number; }
    bool isInteger() const { return m_isInteger; }
    qint64 toInteger() const { return m_integer; }
    const QString &toString() const { return m_string; }

    // Array access; out-of-range reads give nothing, never a crash.
    qsizetype size() const;
    std::optional<JsonValue> at(qsizetype i) const;
    void set(qsizetype i, const JsonValue &v); // i within size, otherwise ignored
    void append(const JsonValue &v);
    void removeAt(qsizetype i);
    ArrayData *arrayData() const { return m_array.get(); }
    ObjectData *objectData() const { return m_object.get(); }

    // Same container (arrays, objects) or equal scalar.
    bool sameAs(const JsonValue &other) const;

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    bool m_isInteger = false;
    double m_number = 0;
    qint64 m_integer = 0;
    QString m_string;
    std::shared_ptr<ArrayData> m_array;
    std::shared_ptr<ObjectData> m_object;
};

} // namespace core
