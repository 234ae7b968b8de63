/*
 * Converts between JSON bytes and a tree of JsonValue, with Qt's JSON classes in between: parse
 * decodes through fromQt, and serialize goes back through toQt. The tree is edited through set,
 * append and removeAt, which act on a container shared by its copies, so an edit to a nested array
 * needs no writing back into its parent. The factories set the type together with the fields that
 * belong to it, and the readers rely on that pairing.
 */
#include "JsonValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace core {

JsonValue JsonValue::boolean(bool b)
{
    JsonValue v;
    v.m_type = Type::Bool;
    v.m_bool = b;
    return v;
}

// Does not mark the value as an integer, even for 5.0, so number(5) and integer(5) are not the
// same under sameAs.
JsonValue JsonValue::number(double d)
{
    JsonValue v;
    v.m_type = Type::Number;
    v.m_number = d;
    return v;
}

JsonValue JsonValue::integer(qint64 i)
{
    JsonValue v;
    v.m_type = Type::Number;
    v.m_number = double(i);
    v.m_integer = i;
    v.m_isInteger = true;
    return v;
}

JsonValue JsonValue::string(const QString &s)
{
    JsonValue v;
    v.m_type = Type::String;
    v.m_string = s;
    return v;
}

JsonValue JsonValue::array(ArrayData items)
{
    JsonValue v;
    v.m_type = Type::Array;
    // A new container on each call, even for an empty list; an Array value therefore has a
    // non-null m_array, which toQt dereferences without a test.
    v.m_array = std::make_shared<ArrayData>(std::move(items));
    return v;
}

JsonValue JsonValue::object(ObjectData members)
{
    JsonValue v;
    v.m_type = Type::Object;
    v.m_object = std::make_shared<ObjectData>(std::move(members));
    return v;
}

static JsonValue fromQt(const QJsonValue &q)
{
    switch (q.type()) {
    case QJsonValue::Bool:
        return JsonValue::boolean(q.toBool());
    case QJsonValue::Double: {
        // Qt keeps whole numbers that fit 64 bits as integers; those keep their integer text.
        const QVariant var = q.toVariant();
        if (var.typeId() == QMetaType::LongLong)
            return JsonValue::integer(var.toLongLong());
        return JsonValue::number(q.toDouble());
    }
    case QJsonValue::String:
        return JsonValue::string(q.toString());
    case QJsonValue::Array: {
        JsonValue::ArrayData items;
        const QJsonArray a = q.toArray();
        items.reserve(a.size());
        for (const QJsonValue &e : a)
            items.push_back(fromQt(e));
        return JsonValue::array(std::move(items));
    }
    case QJsonValue::Object: {
        JsonValue::ObjectData members;
        const QJsonObject o = q.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            members.insert(it.key(), fromQt(it.value()));
        return JsonValue::object(std::move(members));
    }
    // Takes Null and Undefined alike.
    default:
        return JsonValue::null();
    }
}

static QJsonValue toQt(const JsonValue &v)
{
    switch (v.type()) {
    case JsonValue::Type::Bool:
        return v.toBool();
    case JsonValue::Type::Number:
        // Passing 9007199254740993 through a double would write 9007199254740992, so integers take
        // their own path.
        return v.isInteger() ? QJsonValue(v.toInteger()) : QJsonValue(v.toDouble());
    case JsonValue::Type::String:
        return v.toString();
    case JsonValue::Type::Array: {
        QJsonArray a;
        for (const JsonValue &e : *v.arrayData())
            a.append(toQt(e));
        return a;
    }
    case JsonValue::Type::Object: {
        QJsonObject o;
        for (auto it = v.objectData()->begin(); it != v.objectData()->end(); ++it)
            o.insert(it.key(), toQt(it.value()));
        return o;
    }
    default:
        return QJsonValue::Null;
    }
}

std::optional<JsonValue> JsonValue::parse(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (doc.isArray())
        return fromQt(doc.array());
    if (doc.isObject())
        return fromQt(doc.object());
    return std::nullopt;
}

QByteArray JsonValue::serialize() const
{
    const QJsonValue q = toQt(*this);
    if (q.isArray())
        return QJsonDocument(q.toArray()).toJson(QJsonDocument::Compact);
    if (q.isObject())
        return QJsonDocument(q.toObject()).toJson(QJsonDocument::Compact);
    // A scalar on its own: wrap and strip the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{q}).toJson(QJsonDocument::Compact);
    // The string abc is wrapped as ["abc"], 7 bytes, and mid(1, 5) leaves "abc" with its quotes.
    return wrapped.mid(1, wrapped.size() - 2);
}

qsizetype JsonValue::size() const
{
    return m_array ? qsizetype(m_array->size()) : 0;
}

// The result is a copy, but a nested array in it is still the shared one: at(0)->set(1, v) changes
// this tree, while replacing a scalar takes set on this array.
std::optional<JsonValue> JsonValue::at(qsizetype i) const
{
    if (!m_array || i < 0 || i >= qsizetype(m_array->size()))
        return std::nullopt;
    return (*m_array)[size_t(i)];
}

void JsonValue::set(qsizetype i, const JsonValue &v)
{
    if (m_array && i >= 0 && i < qsizetype(m_array->size()))
        (*m_array)[size_t(i)] = v;
}

void JsonValue::append(const JsonValue &v)
{
    if (m_array)
        m_array->push_back(v);
}

// Later items move down by one, so removing several by index has to go from the highest down.
void JsonValue::removeAt(qsizetype i)
{
    if (m_array && i >= 0 && i < qsizetype(m_array->size()))
        m_array->erase(m_array->begin() + i);
}

bool JsonValue::sameAs(const JsonValue &o) const
{
    if (m_type != o.m_type)
        return false;
    switch (m_type) {
    case Type::Null:
        return true;
    case Type::Bool:
        return m_bool == o.m_bool;
    case Type::Number:
        return m_isInteger == o.m_isInteger && m_integer == o.m_integer && m_number == o.m_number;
    case Type::String:
        return m_string == o.m_string;
    case Type::Array:
        // Compares pointers, not contents: two parses of [1] give arrays that are not the same.
        return m_array == o.m_array;
    case Type::Object:
        return m_object == o.m_object;
    }
    return false;
}

} // namespace core
