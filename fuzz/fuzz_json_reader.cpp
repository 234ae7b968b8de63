// The JSON reader against Qt's own, the reference: any bytes give the same document (where no object
// repeats a key), or none from both (a top level that is a scalar counts as a document here), and our
// document reads back as itself.
#include "FuzzSupport.h"

#include "core/JsonReader.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cstring>

using core::JsonValue;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    return 0;
}

// Qt's parsed document as our values, through its CBOR view (which tells integers from other numbers).
static JsonValue fromCbor(const QCborValue &c)
{
    switch (c.type()) {
    case QCborValue::False:
    case QCborValue::True:
        return JsonValue::boolean(c.isTrue());
    case QCborValue::Integer:
        // Whole numbers that fit 64 bits are integers; those keep their integer text.
        return JsonValue::integer(c.toInteger());
    case QCborValue::Double:
        return JsonValue::number(c.toDouble());
    case QCborValue::String:
        return JsonValue::string(c.toString());
    case QCborValue::Array: {
        JsonValue::ArrayData items;
        const QCborArray a = c.toArray();
        items.reserve(size_t(a.size()));
        for (const QCborValue &e : a)
            items.push_back(fromCbor(e));
        return JsonValue::array(std::move(items));
    }
    case QCborValue::Map: {
        JsonValue::ObjectData members;
        const QCborMap m = c.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            members.insert(it.key().toString(), fromCbor(it.value()));
        return JsonValue::object(std::move(members));
    }
    default:
        return JsonValue::null();
    }
}

static std::optional<JsonValue> qtReading(const QByteArray &bytes)
{
    QJsonParseError error;
    const QByteArray bom = "\xEF\xBB\xBF";
    const bool marked = bytes.startsWith(bom);
    const QByteArray unmarked = marked ? bytes.mid(3) : bytes;
    const QByteArray trimmed = unmarked.trimmed();
    if (trimmed.startsWith('[') || trimmed.startsWith('{')) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return doc.isArray() ? fromCbor(QCborArray::fromJsonArray(doc.array()))
                             : fromCbor(QCborMap::fromJsonObject(doc.object()));
    }
    // Qt reads only arrays and objects at the top: a scalar alone is wrapped (behind its mark, if any).
    const QJsonDocument doc = QJsonDocument::fromJson((marked ? bom : QByteArray()) + "[" + unmarked + "]", &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return std::nullopt;
    return fromCbor(QCborValue::fromJsonValue(doc.array().first()));
}

// Whether an object of a document that both readers took names a key twice (the same once decoded). Which
// one counts is each reader's choice: ours keeps the last; Qt's sorts the members with an unstable sort
// before it drops repeats (in a larger object the one it keeps is any), and a key of a byte order mark
// alone reads as "" there but is not the same key as "".
class RepeatedKey
{
public:
    explicit RepeatedKey(const QByteArray &text) : at_(text.constData()), end_(text.constData() + text.size())
    {
        if (text.startsWith("\xEF\xBB\xBF"))
            at_ += 3;
    }
    bool found() { return value(); }

private:
    void space()
    {
        while (at_ < end_ && *at_ && std::strchr(" \t\r\n", *at_))
            ++at_;
    }
    bool next(char c)
    {
        space();
        if (at_ < end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }
    QString key()
    {
        space();
        const char *start = at_++;
        while (at_ < end_ && *at_ != '"')
            at_ += *at_ == '\\' ? 2 : 1;
        at_ = std::min(at_ + 1, end_);
        const std::optional<JsonValue> k = core::readJson(QByteArray(start, at_ - start));
        return k ? k->toString() : QString();
    }
    bool value()
    {
        if (next('{')) {
            QSet<QString> seen;
            if (next('}'))
                return false;
            do {
                const QString k = key();
                if (seen.contains(k))
                    return true;
                seen.insert(k);
                next(':');
                if (value())
                    return true;
            } while (next(','));
            next('}');
            return false;
        }
        if (next('[')) {
            if (next(']'))
                return false;
            do {
                if (value())
                    return true;
            } while (next(','));
            next(']');
            return false;
        }
        space();
        if (at_ < end_ && *at_ == '"') {
            key(); // a string is read as a key is
            return false;
        }
        while (at_ < end_ && !std::strchr(",]} \t\r\n", *at_))
            ++at_; // a number, true, false or null
        return false;
    }

    const char *at_;
    const char *end_;
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    // A scalar's wrapping makes a comma or a bracket at its edge mean something else to the reference.
    const QByteArray trimmed = (bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes).trimmed();
    if (trimmed.startsWith(',') || trimmed.endsWith(',') || trimmed.startsWith(']') || trimmed.endsWith('['))
        return 0;
    const std::optional<JsonValue> ours = core::readJson(bytes);
    const std::optional<JsonValue> theirs = qtReading(bytes);
    fuzz::require(ours.has_value() == theirs.has_value(), "the same texts are JSON");
    if (!ours)
        return 0;
    if (!RepeatedKey(bytes).found())
        fuzz::require(ours->serialize() == theirs->serialize(), "the same document");
    const std::optional<JsonValue> again = core::readJson(ours->serialize());
    fuzz::require(again && again->serialize() == ours->serialize(), "a document reads back as itself");
    return 0;
}
