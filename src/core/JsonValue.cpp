/*
 * Builds, reads and changes the variant behind a JSON value, and turns it from and to text. A
 * factory fills one alternative; the scalar readers fall back to false, zero or an empty string
 * when another is held, so a caller may read before checking the type. The array operations go
 * through arrayData(), which hands out the shared container even from a const value. Text comes in
 * through readJson() and goes out through a Qt tree that toQt() builds recursively.
 */
#include "JsonValue.h"

#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace core {

JsonValue JsonValue::boolean(bool b)
{
    JsonValue v;
    v.m_value = b;
    return v;
}

JsonValue JsonValue::number(double d)
{
    JsonValue v;
    v.m_value = d;
    return v;
}

JsonValue JsonValue::integer(qint64 i)
{
    JsonValue v;
    // Placed by index, so that the alternative isInteger() tests is the one filled, with nothing
    // left to the variant's conversion rules.
    v.m_value.emplace<integerIndex>(i);
    return v;
}

JsonValue JsonValue::string(const QString &s)
{
    JsonValue v;
    v.m_value = s;
    return v;
}

JsonValue JsonValue::array(ArrayData items)
{
    JsonValue v;
    v.m_value = std::make_shared<ArrayData>(std::move(items));
    return v;
}

JsonValue JsonValue::object(ObjectData members)
{
    JsonValue v;
    v.m_value = std::make_shared<ObjectData>(std::move(members));
    return v;
}

bool JsonValue::toBool() const
{
    const bool *b = std::get_if<bool>(&m_value);
    return b && *b;
}

double JsonValue::toDouble() const
{
    if (const double *d = std::get_if<double>(&m_value))
        return *d;
    // An integer beyond 2^53 may round here: 9007199254740993 reads as 9007199254740992.
    return isInteger() ? double(std::get<integerIndex>(m_value)) : 0;
}

qint64 JsonValue::toInteger() const
{
    // A number held as a double reads 0, not its whole part; integerReading() is the one that
    // truncates.
    return isInteger() ? std::get<integerIndex>(m_value) : 0;
}

const QString &JsonValue::toString() const
{
    // Static, so that the reference returned for a value that is no string stays valid after the
    // call.
    static const QString none;
    const QString *s = std::get_if<QString>(&m_value);
    return s ? *s : none;
}

JsonValue::ArrayData *JsonValue::arrayData() const
{
    // The pointer is borrowed: it lasts while some copy of the value still holds the container.
    const auto *a = std::get_if<std::shared_ptr<ArrayData>>(&m_value);
    return a ? a->get() : nullptr;
}

JsonValue::ObjectData *JsonValue::objectData() const
{
    const auto *o = std::get_if<std::shared_ptr<ObjectData>>(&m_value);
    return o ? o->get() : nullptr;
}

// Goes one call deeper per nesting level, so a container must not be put inside itself.
static QJsonValue toQt(const JsonValue &v)
{
    switch (v.type()) {
    case JsonValue::Type::Bool:
        return v.toBool();
    case JsonValue::Type::Number:
        // An integer is not passed through a double, which would lose digits beyond 2^53.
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
    std::optional<JsonValue> v = readJson(bytes);
    if (v && (v->isArray() || v->isObject()))
        return v;
    return std::nullopt;
}

static QByteArray compactText(const QJsonValue &q)
{
    if (q.isArray())
        return QJsonDocument(q.toArray()).toJson(QJsonDocument::Compact);
    if (q.isObject())
        return QJsonDocument(q.toObject()).toJson(QJsonDocument::Compact);
    // A scalar on its own: wrap and strip the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{q}).toJson(QJsonDocument::Compact);
    // The number 7 was written as "[7]": three bytes, of which the middle one is kept.
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray JsonValue::serialize() const
{
    // A byte order mark can only stand inside a string here, and a raw one that opens a string is dropped by
    // the readers: written as an escape, it reads back.
    return compactText(toQt(*this)).replace("\xEF\xBB\xBF", "\\ufeff");
}

qsizetype JsonValue::size() const
{
    const ArrayData *a = arrayData();
    return a ? qsizetype(a->size()) : 0;
}

std::optional<JsonValue> JsonValue::at(qsizetype i) const
{
    const ArrayData *a = arrayData();
    if (!a || i < 0 || i >= qsizetype(a->size()))
        return std::nullopt;
    // An array or object returned here still shares its container with the element; a scalar is a
    // separate copy and has to be written back with set().
    return (*a)[size_t(i)];
}

void JsonValue::set(qsizetype i, const JsonValue &v)
{
    if (ArrayData *a = arrayData(); a && i >= 0 && i < qsizetype(a->size()))
        (*a)[size_t(i)] = v;
}

void JsonValue::append(const JsonValue &v)
{
    if (ArrayData *a = arrayData())
        a->push_back(v);
}

void JsonValue::removeAt(qsizetype i)
{
    if (ArrayData *a = arrayData(); a && i >= 0 && i < qsizetype(a->size()))
        a->erase(a->begin() + i);
}

// Containers compare by identity (shared_ptr's ==), scalars by value: the variant's own ==.
bool JsonValue::sameAs(const JsonValue &o) const
{
    // The alternative must match too: integer 1 and double 1.0 are not the same.
    return m_value == o.m_value;
}

} // namespace core
