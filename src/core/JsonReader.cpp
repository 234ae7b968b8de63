#include "JsonReader.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace core {
namespace {

// Read twice: the first reading only checks the text and counts each array's items (in the order the
// arrays open), the second builds the values, each array's storage taken once at its size. A long array
// grown item by item would be moved again and again, and leave its outgrown storage behind.
class Reader
{
public:
    // The first reading: `counts` gets one entry per array.
    Reader(const QByteArray &text, std::vector<qsizetype> *counts)
        : at_(text.constData())
        , end_(text.constData() + text.size())
        , counts_(counts)
    {
    }
    // The second: the first's counts.
    Reader(const QByteArray &text, const std::vector<qsizetype> &counts)
        : at_(text.constData())
        , end_(text.constData() + text.size())
        , sizes_(&counts)
    {
    }

    std::optional<JsonValue> document()
    {
        // A UTF-8 byte order mark in front, as some servers' pages start (Qt's reader skips it too).
        if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0)
            at_ += 3;
        skipSpace();
        std::optional<JsonValue> v = value(0);
        skipSpace();
        if (!v || at_ != end_)
            return std::nullopt;
        return v;
    }

private:
    void skipSpace()
    {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r'))
            ++at_;
    }

    bool take(char c)
    {
        if (at_ == end_ || *at_ != c)
            return false;
        ++at_;
        return true;
    }

    bool takeWord(const char *word)
    {
        for (const char *w = word; *w; ++w)
            if (!take(*w))
                return false;
        return true;
    }

    std::optional<JsonValue> value(int depth)
    {
        if (at_ == end_)
            return std::nullopt;
        switch (*at_) {
        case '[':
            return depth < maxJsonDepth ? array(depth + 1) : std::nullopt;
        case '{':
            return depth < maxJsonDepth ? object(depth + 1) : std::nullopt;
        case '"': {
            std::optional<QString> s = string();
            return s ? std::optional(JsonValue::string(*s)) : std::nullopt;
        }
        case 't':
            return takeWord("true") ? std::optional(JsonValue::boolean(true)) : std::nullopt;
        case 'f':
            return takeWord("false") ? std::optional(JsonValue::boolean(false)) : std::nullopt;
        case 'n':
            return takeWord("null") ? std::optional(JsonValue::null()) : std::nullopt;
        default:
            return number();
        }
    }

    std::optional<JsonValue> array(int depth)
    {
        ++at_; // '['
        JsonValue::ArrayData items;
        const std::size_t index = counts_ ? counts_->size() : nextArray_++;
        if (counts_)
            counts_->push_back(0);
        else if (index < sizes_->size())
            items.reserve(std::size_t((*sizes_)[index]));
        skipSpace();
        if (take(']'))
            return JsonValue::array(std::move(items));
        for (qsizetype n = 1;; ++n) {
            skipSpace();
            std::optional<JsonValue> item = value(depth);
            if (!item)
                return std::nullopt;
            if (!counts_)
                items.push_back(std::move(*item));
            skipSpace();
            if (take(']')) {
                if (counts_)
                    (*counts_)[index] = n;
                return JsonValue::array(std::move(items));
            }
            if (!take(','))
                return std::nullopt;
        }
    }

    std::optional<JsonValue> object(int depth)
    {
        ++at_; // '{'
        JsonValue::ObjectData members;
        skipSpace();
        if (take('}'))
            return JsonValue::object(std::move(members));
        for (;;) {
            skipSpace();
            if (at_ == end_ || *at_ != '"')
                return std::nullopt;
            std::optional<QString> key = string();
            skipSpace();
            if (!key || !take(':'))
                return std::nullopt;
            skipSpace();
            std::optional<JsonValue> member = value(depth);
            if (!member)
                return std::nullopt;
            if (!counts_)
                members.insert(*key, std::move(*member));
            skipSpace();
            if (take('}'))
                return JsonValue::object(std::move(members));
            if (!take(','))
                return std::nullopt;
        }
    }

    // Four hexadecimal digits after "\u".
    std::optional<char16_t> hex4()
    {
        if (end_ - at_ < 4)
            return std::nullopt;
        unsigned value = 0;
        const auto [next, error] = std::from_chars(at_, at_ + 4, value, 16);
        if (error != std::errc() || next != at_ + 4)
            return std::nullopt;
        at_ = next;
        return char16_t(value);
    }

    bool escape(QString &out)
    {
        if (at_ == end_)
            return false;
        const char c = *at_++;
        switch (c) {
        case '"': out += u'"'; return true;
        case '\\': out += u'\\'; return true;
        case '/': out += u'/'; return true;
        case 'b': out += u'\b'; return true;
        case 'f': out += u'\f'; return true;
        case 'n': out += u'\n'; return true;
        case 'r': out += u'\r'; return true;
        case 't': out += u'\t'; return true;
        case 'u': {
            const std::optional<char16_t> unit = hex4();
            if (!unit)
                return false;
            out += QChar(*unit);
            return true;
        }
        default:
            // Any other character escaped stands for itself (Qt's reader takes "\ " as a space).
            out += QChar(uchar(c));
            return true;
        }
    }

    // The text between quotes: UTF-8 checked, escapes decoded, a raw control character taken as it stands.
    std::optional<QString> string()
    {
        ++at_; // '"'
        QString out;
        const char *run = at_;
        bool ascii = true; // within the run
        // A byte order mark that opens a string without escapes is dropped, one anywhere else kept, as Qt's
        // reader does it.
        const char *close = static_cast<const char *>(std::memchr(at_, '"', size_t(end_ - at_)));
        const bool escaped = std::memchr(at_, '\\', size_t((close ? close : end_) - at_)) != nullptr;
        const QStringDecoder::Flags decoding = escaped ? QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom
                                                       : QStringDecoder::Flags(QStringDecoder::Flag::Stateless);
        const auto flush = [&]() -> bool {
            if (at_ == run)
                return true;
            const QByteArrayView bytes(run, at_ - run);
            if (counts_)
                return ascii || bytes.isValidUtf8(); // checked only
            if (ascii) {
                out += QLatin1StringView(bytes);
                return true;
            }
            QStringDecoder utf8(QStringDecoder::Utf8, decoding);
            out += utf8(bytes);
            return !utf8.hasError();
        };
        while (at_ != end_) {
            const unsigned char c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                if (!flush())
                    return std::nullopt;
                ++at_;
                return out;
            }
            if (c == '\\') {
                if (!flush())
                    return std::nullopt;
                ++at_;
                if (!escape(out))
                    return std::nullopt;
                run = at_;
                ascii = true;
                continue;
            }
            ascii = ascii && c < 0x80;
            ++at_;
        }
        return std::nullopt;
    }

    // -?(0|[0-9]*)(\.[0-9]*)?([eE][+-]?[0-9]*)? as Qt's reader scans it (".4" and "1." are numbers to it),
    // then the whole text read as a number or refused.
    std::optional<JsonValue> number()
    {
        const char *begin = at_;
        take('-');
        if (!take('0'))
            digits();
        bool whole = true; // written without a fraction or an exponent
        if (take('.')) {
            whole = false;
            digits();
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (!take('+'))
                take('-');
            digits();
        }
        if (at_ == begin)
            return std::nullopt;
        if (whole) {
            qint64 integer = 0;
            const auto [next, error] = std::from_chars(begin, at_, integer);
            if (error == std::errc() && next == at_)
                return JsonValue::integer(integer);
        }
        double d = 0;
        const auto [next, error] = std::from_chars(begin, at_, d);
        if (error != std::errc() || next != at_)
            return std::nullopt; // also beyond what a double holds, either way
        // A whole value in 64 bits is an integer however it was written ("1e2", "-0"), as Qt reads it.
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (std::trunc(d) == d && d >= -limit && d < limit)
            return JsonValue::integer(qint64(d));
        return JsonValue::number(d);
    }

    bool digits()
    {
        const char *start = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9')
            ++at_;
        return at_ != start;
    }

    const char *at_;
    const char *end_;
    std::vector<qsizetype> *counts_ = nullptr;       // the first reading
    const std::vector<qsizetype> *sizes_ = nullptr;  // the second
    std::size_t nextArray_ = 0;
};

} // namespace

std::optional<JsonValue> readJson(const QByteArray &text)
{
    std::vector<qsizetype> counts;
    if (!Reader(text, &counts).document())
        return std::nullopt;
    return Reader(text, counts).document();
}

} // namespace core
