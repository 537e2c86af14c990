/*
 * Turns the wire structures into JSON text and back. The encoders drive a Writer that places the
 * commas; the decoders drive a Reader that walks the bytes, takes the keys it knows in whatever
 * order they come and skips the others. An open reply is laid out one row to a line, which lets
 * OpenReplyReader cut rows out of a reply that is still arriving, while MethodReplyReader decodes
 * one long string piece by piece. Both take bytes through feed() and need finish() after the last.
 * Input that cannot be parsed is reported as JsonError, which decodeError alone turns into an
 * empty text.
 */
#include "platform/connection/WireJson.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace vx::json {

namespace {

// ---- writing -------------------------------------------------------------

class Writer {
public:
    // The reserve is only a first guess at the size; the buffer grows past it.
    explicit Writer(qsizetype reserve = 256) { out_.reserve(reserve); }

    // Leaves the comma state alone, so the caller has to write the separators itself.
    Writer &raw(const char *s) { out_.append(s); return *this; }
    Writer &ch(char c) { out_.append(c); return *this; }
    // k is written without escaping, so it must be plain text. fresh_ is set again because the
    // value after the colon takes no comma.
    Writer &key(const char *k) { sep(); out_.append('"').append(k).append("\":"); fresh_ = true; return *this; }

    Writer &beginObject() { sep(); out_.append('{'); fresh_ = true; return *this; }
    // The closed object is itself an element of what surrounds it, so whatever follows it there
    // needs a comma.
    Writer &endObject() { out_.append('}'); fresh_ = false; return *this; }
    Writer &beginArray() { sep(); out_.append('['); fresh_ = true; return *this; }
    Writer &endArray() { out_.append(']'); fresh_ = false; return *this; }

    // Writes s as UTF-8 between quotes. Control characters are escaped, so no raw line end can
    // occur inside a string; the one-row-per-line layout of an open reply relies on this.
    Writer &string(const QString &s)
    {
        sep();
        out_.append('"');
        const char16_t *p = reinterpret_cast<const char16_t *>(s.constData());
        const char16_t *end = p + s.size();
        char buf[8];
        for (; p < end; ++p) {
            char32_t c = *p;
            if (c < 0x80) {
                if (c >= 0x20 && c != '"' && c != '\\') {
                    // copy the whole run of plain ASCII at once
                    const char16_t *q = p;
                    while (q < end && *q < 0x80 && *q >= 0x20 && *q != '"' && *q != '\\')
                        ++q;
                    const qsizetype n = q - p;
                    const qsizetype at = out_.size();
                    out_.resize(at + n);
                    char *dst = out_.data() + at;
                    for (qsizetype i = 0; i < n; ++i)
                        dst[i] = char(p[i]);
                    // One step back, since the loop's own ++p then moves past the run.
                    p = q - 1;
                    continue;
                }
                switch (c) {
                case '"': out_.append("\\\""); break;
                case '\\': out_.append("\\\\"); break;
                case '\n': out_.append("\\n"); break;
                case '\r': out_.append("\\r"); break;
                case '\t': out_.append("\\t"); break;
                default:
                    std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
                    out_.append(buf);
                }
                continue;
            }
            if (c >= 0xD800 && c < 0xDC00 && p + 1 < end && p[1] >= 0xDC00 && p[1] < 0xE000) {
                // A surrogate pair is one character of four bytes: D83D DE00 gives 0x10000 + (0x3D
                // << 10) + 0x200 = 0x1F600, written F0 9F 98 80.
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(p[1]) - 0xDC00);
                ++p;
            }
            if (c < 0x800) {
                out_.append(char(0xC0 | (c >> 6))).append(char(0x80 | (c & 0x3F)));
            } else if (c < 0x10000) {
                out_.append(char(0xE0 | (c >> 12))).append(char(0x80 | ((c >> 6) & 0x3F))).append(char(0x80 | (c & 0x3F)));
            } else {
                out_.append(char(0xF0 | (c >> 18))).append(char(0x80 | ((c >> 12) & 0x3F)))
                    .append(char(0x80 | ((c >> 6) & 0x3F))).append(char(0x80 | (c & 0x3F)));
            }
        }
        out_.append('"');
        return *this;
    }

    Writer &integer(qint64 v)
    {
        sep();
        // The longest qint64, -9223372036854775808, takes 20 characters.
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr - buf);
        return *this;
    }

    Writer &boolean(bool b) { sep(); out_.append(b ? "true" : "false"); return *this; }

    Writer &value(const Value &v)
    {
        switch (v.kind()) {
        case Value::Kind::Null: sep(); out_.append("null"); break;
        case Value::Kind::Int: integer(v.toInt()); break;
        case Value::Kind::Float: {
            sep();
            double d = v.toFloat();
            // JSON has no NaN or infinity; they are written as null and so read back as a Null
            // value.
            if (!std::isfinite(d)) {
                out_.append("null");
                break;
            }
            char buf[32];
            // Gives the shortest digits that read back to the same double. 3.0 comes out as "3"
            // and gets its ".0" below; without it readNumber() would return an Int.
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            out_.append(buf, r.ptr - buf);
            // A float always carries a point or exponent so it reads back as a float.
            if (!std::memchr(buf, '.', r.ptr - buf) && !std::memchr(buf, 'e', r.ptr - buf))
                out_.append(".0");
            break;
        }
        case Value::Kind::Text: string(v.text()); break;
        case Value::Kind::Bytes:
            // Bytes travel as an object with the single key b64, which readValue() tells from text
            // by the opening brace.
            beginObject().key("b64");
            string(QString::fromLatin1(v.bytes().toBase64()));
            endObject();
            break;
        }
        return *this;
    }

    Writer &namedValues(const NamedValues &nv)
    {
        beginObject();
        for (const auto &[name, v] : nv) {
            // The name is data and needs the escaping that key() does not do, so the colon and the
            // flag are set by hand.
            string(name);
            out_.append(':');
            fresh_ = true;
            value(v);
        }
        return endObject();
    }

    // Moves the buffer out, so the writer is finished after this call.
    QByteArray take() { return std::move(out_); }

private:
    // Writes the comma before an element unless it is the first of its container or the value of a
    // key.
    void sep()
    {
        if (!fresh_)
            out_.append(',');
        fresh_ = false;
    }
    QByteArray out_;
    bool fresh_ = true;
};

// ---- reading -------------------------------------------------------------

// A pull reader over UTF-8 JSON: callers walk the structure they expect.
class Reader {
public:
    // Keeps pointers into the input, which must outlive the reader and stay unchanged.
    explicit Reader(const QByteArray &in) : p_(in.constData()), end_(p_ + in.size()) {}

    void beginObject() { expect('{'); first_ = true; }
    void beginArray() { expect('['); first_ = true; }

    // Inside an object: reads the next key, or returns false at '}'.
    bool nextKey(QString &key)
    {
        ws();
        if (peek() == '}') { ++p_; first_ = false; return false; }
        // After the comma a key has to follow, so a comma just before '}' fails in readString().
        if (!first_) expect(',');
        first_ = false;
        key = readString();
        expect(':');
        return true;
    }

    // Inside an array: true when another element follows, false at ']'.
    bool nextElement()
    {
        ws();
        if (peek() == ']') { ++p_; first_ = false; return false; }
        if (!first_) expect(',');
        first_ = false;
        return true;
    }

    // Without escapes the text is decoded straight from the input in one go. From the first escape
    // on, plain runs and decoded characters are gathered in buf as UTF-8 and converted together at
    // the end.
    QString readString()
    {
        ws();
        expect('"');
        QString result;
        const char *run = p_;
        QByteArray buf; // used only when escapes occur
        bool escaped = false;
        while (true) {
            if (p_ >= end_)
                fail("unterminated string");
            char c = *p_;
            if (c == '"')
                break;
            if (c == '\\') {
                if (!escaped) { buf.append(run, p_ - run); escaped = true; }
                else buf.append(run, p_ - run);
                ++p_;
                if (p_ >= end_) fail("bad escape");
                char e = *p_++;
                switch (e) {
                case '"': buf.append('"'); break;
                case '\\': buf.append('\\'); break;
                case '/': buf.append('/'); break;
                case 'b': buf.append('\b'); break;
                case 'f': buf.append('\f'); break;
                case 'n': buf.append('\n'); break;
                case 'r': buf.append('\r'); break;
                case 't': buf.append('\t'); break;
                case 'u': {
                    char32_t cp = hex4();
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u') fail("bad surrogate");
                        p_ += 2;
                        char32_t lo = hex4();
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    buf.append(QString::fromUcs4(&cp, 1).toUtf8());
                    break;
                }
                default: fail("bad escape");
                }
                // The next plain run starts behind the escape.
                run = p_;
                continue;
            }
            ++p_;
        }
        if (escaped) {
            buf.append(run, p_ - run);
            result = QString::fromUtf8(buf);
        } else {
            result = QString::fromUtf8(run, p_ - run);
        }
        ++p_;
        return result;
    }

    bool readBool()
    {
        ws();
        if (match("true")) return true;
        if (match("false")) return false;
        fail("boolean expected");
    }

    // Refuses 3.0, since a number with a point is a Float, and also a whole number too large for
    // qint64, which readNumber() returns as a Float.
    qint64 readInt()
    {
        Value v = readValue();
        if (v.kind() != Value::Kind::Int) fail("integer expected");
        return v.toInt();
    }

    // The first character decides the kind. true and false become Int 1 and 0; an object is read
    // for its b64 key and gives Null when it has none. An array is no cell value and ends as
    // "value expected".
    Value readValue()
    {
        ws();
        char c = peek();
        if (c == '"') return Value(readString());
        if (c == 'n') { if (!match("null")) fail("bad literal"); return Value(); }
        if (c == 't' || c == 'f') return Value(readBool());
        if (c == '{') {
            beginObject();
            QString k;
            Value v;
            while (nextKey(k)) {
                if (k == QLatin1String("b64")) v = Value(QByteArray::fromBase64(readString().toLatin1()));
                else skip();
            }
            return v;
        }
        return readNumber();
    }

    // Skips a value of any shape; nesting is bounded, so a hostile body cannot exhaust the
    // stack (the wire's own values nest a few levels).
    void skip()
    {
        ws();
        char c = peek();
        if (c == '{' || c == '[') {
            // Counts only the containers open within skip() itself; the 65th level fails.
            if (++depth_ > MaxDepth)
                fail("more than " + std::to_string(MaxDepth) + " nested levels");
            QString k;
            if (c == '{') {
                beginObject();
                while (nextKey(k)) skip();
            } else {
                beginArray();
                while (nextElement()) skip();
            }
            --depth_;
        } else {
            readValue();
        }
    }

    // Only white space may follow the document.
    void finish()
    {
        ws();
        if (p_ != end_) fail("trailing characters");
    }

private:
    // Takes each character that can occur in a number and lets from_chars judge the whole: "1-2"
    // is collected and then refused, because parsing stops at the minus.
    Value readNumber()
    {
        const char *start = p_;
        bool isFloat = false;
        if (p_ < end_ && (*p_ == '-' || *p_ == '+')) ++p_;
        while (p_ < end_) {
            char c = *p_;
            if (c >= '0' && c <= '9') { ++p_; continue; }
            if (c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+') { isFloat = true; ++p_; continue; }
            break;
        }
        if (p_ == start) fail("value expected");
        // A whole number beyond qint64 does not return here and is tried as a double:
        // 9223372036854775808 becomes a Float.
        if (!isFloat) {
            qint64 v = 0;
            auto r = std::from_chars(start, p_, v);
            if (r.ec == std::errc() && r.ptr == p_) return Value(v);
        }
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        if (r.ec != std::errc() || r.ptr != p_) fail("bad number");
        return Value(d);
    }

    // Exactly four digits in either case, each adding 4 bits: "00e9" gives 0xE9.
    char32_t hex4()
    {
        if (end_ - p_ < 4) fail("bad \\u escape");
        char32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = *p_++;
            v <<= 4;
            if (c >= '0' && c <= '9') v |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f') v |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= char32_t(c - 'A' + 10);
            else fail("bad \\u escape");
        }
        return v;
    }

    // Moves on only when the whole literal is there; otherwise the position stays for another try.
    bool match(const char *lit)
    {
        size_t n = std::strlen(lit);
        if (size_t(end_ - p_) >= n && std::memcmp(p_, lit, n) == 0) { p_ += n; return true; }
        return false;
    }
    void ws() { while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_; }
    char peek() { ws(); if (p_ >= end_) fail("unexpected end"); return *p_; }
    void expect(char c) { ws(); if (p_ >= end_ || *p_ != c) fail(std::string("'") + c + "' expected"); ++p_; }
    [[noreturn]] void fail(const std::string &what) { throw JsonError("JSON inválido: " + what); }

    static constexpr int MaxDepth = 64;

    const char *p_;
    const char *end_;
    // One flag serves all levels: a begin sets it and a close clears it, because the surrounding
    // container has then had at least one element. In [[1],[2]] the comma before [2] is demanded
    // because closing [1] cleared the flag.
    bool first_ = true;
    int depth_ = 0;
};

// Pairs are only appended, so the order is kept and a repeated name appears twice.
NamedValues readNamedValues(Reader &r)
{
    NamedValues nv;
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        Value v = r.readValue();
        nv.emplace_back(std::move(k), std::move(v));
    }
    return nv;
}

void writeField(Writer &w, const FieldDef &f)
{
    w.beginObject();
    w.key("name").string(f.name);
    w.key("type").string(QLatin1String(fieldTypeName(f.type)));
    w.key("size").integer(f.size);
    w.key("precision").integer(f.precision);
    w.key("scale").integer(f.scale);
    w.key("required").boolean(f.required);
    w.key("key").boolean(f.key);
    w.key("readOnly").boolean(f.readOnly);
    w.key("fromTable").boolean(f.fromTable);
    w.endObject();
}

// A key that is absent leaves FieldDef's default, and an unknown one is skipped, so either side
// may know keys that the other does not. An unknown type name becomes FieldType::Unknown.
FieldDef readField(Reader &r)
{
    FieldDef f;
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("name")) f.name = r.readString();
        else if (k == QLatin1String("type")) f.type = fieldTypeFromName(r.readString());
        else if (k == QLatin1String("size")) f.size = int(r.readInt());
        else if (k == QLatin1String("precision")) f.precision = int(r.readInt());
        else if (k == QLatin1String("scale")) f.scale = int(r.readInt());
        else if (k == QLatin1String("required")) f.required = r.readBool();
        else if (k == QLatin1String("key")) f.key = r.readBool();
        else if (k == QLatin1String("readOnly")) f.readOnly = r.readBool();
        else if (k == QLatin1String("fromTable")) f.fromTable = r.readBool();
        else r.skip();
    }
    return f;
}

const char *actionName(DeltaAction a)
{
    switch (a) {
    case DeltaAction::Insert: return "insert";
    case DeltaAction::Update: return "update";
    case DeltaAction::Delete: return "delete";
    }
    // Reached only by a value outside the enum.
    return "insert";
}

// An unknown action is an error, unlike an unknown field type: falling back to some action would
// ask for a change the sender did not mean.
DeltaAction actionFromName(const QString &s)
{
    if (s == QLatin1String("insert")) return DeltaAction::Insert;
    if (s == QLatin1String("update")) return DeltaAction::Update;
    if (s == QLatin1String("delete")) return DeltaAction::Delete;
    throw JsonError("JSON inválido: ação desconhecida " + s.toStdString());
}

} // namespace

// The type goes beside each value, since dates and decimals travel as text and the value alone
// would not tell them apart.
QByteArray encodeOpenRequest(const OpenRequest &r)
{
    Writer w;
    w.beginObject();
    w.key("module").string(r.module);
    w.key("provider").string(r.provider);
    w.key("sql").string(r.sql);
    w.key("params").beginArray();
    for (const Param &p : r.params) {
        w.beginObject();
        w.key("name").string(p.name);
        w.key("type").string(QLatin1String(fieldTypeName(p.type)));
        w.key("value").value(p.value);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    return w.take();
}

// Keys that are absent leave the request's members at their defaults; finish() refuses text after
// the object.
OpenRequest decodeOpenRequest(const QByteArray &json)
{
    OpenRequest req;
    Reader r(json);
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("module")) req.module = r.readString();
        else if (k == QLatin1String("provider")) req.provider = r.readString();
        else if (k == QLatin1String("sql")) req.sql = r.readString();
        else if (k == QLatin1String("params")) {
            r.beginArray();
            while (r.nextElement()) {
                Param p;
                r.beginObject();
                QString pk;
                while (r.nextKey(pk)) {
                    if (pk == QLatin1String("name")) p.name = r.readString();
                    else if (pk == QLatin1String("type")) p.type = fieldTypeFromName(r.readString());
                    else if (pk == QLatin1String("value")) p.value = r.readValue();
                    else r.skip();
                }
                req.params.push_back(std::move(p));
            }
        } else r.skip();
    }
    r.finish();
    return req;
}

// Writes {"fields":[...],"rows":[ and leaves the array and the object open, so encodeOpenEnd() has
// to follow before this is valid JSON. It writes no line end, because each later part begins with
// one.
QByteArray encodeOpenHead(const std::vector<FieldDef> &fields)
{
    Writer w(qsizetype(64 + fields.size() * 120));
    w.beginObject();
    w.key("fields").beginArray();
    for (const FieldDef &f : fields)
        writeField(w, f);
    w.endArray();
    w.raw(",\"rows\":[");
    return w.take();
}

// The comma of the previous row comes before the line end, so two rows give "[1]," and "[2]" on
// lines of their own. first must be true for the first row only, or the commas come out wrong.
void appendOpenRow(QByteArray &out, const Row &row, bool first)
{
    Writer w(qsizetype(row.size() * 12 + 4));
    w.raw(first ? "\n" : ",\n").beginArray();
    for (const Value &v : row)
        w.value(v);
    w.endArray();
    out.append(w.take());
}

// Closes what encodeOpenHead() opened: "]}" without an error, or "],"error":"..."}" when one is
// given, which can still be told after rows have been written.
QByteArray encodeOpenEnd(const QString &error)
{
    if (error.isEmpty())
        return QByteArrayLiteral("\n]}");
    Writer w;
    w.raw("\n],\"error\":").string(error).raw("}");
    return w.take();
}

QByteArray encodeOpenResult(const OpenResult &res)
{
    QByteArray out = encodeOpenHead(res.fields);
    // A guess of 12 bytes for each cell, to save reallocations while the rows are appended.
    out.reserve(out.size() + qsizetype(res.rows.size() * (res.fields.size() * 12 + 4)) + 4);
    bool first = true;
    for (const Row &row : res.rows) {
        appendOpenRow(out, row, first);
        first = false;
    }
    out.append(encodeOpenEnd());
    return out;
}

namespace {

// width only reserves space; the row gets as many values as the array holds.
Row readRow(Reader &r, std::size_t width)
{
    Row row;
    row.reserve(width);
    r.beginArray();
    while (r.nextElement())
        row.push_back(r.readValue());
    return row;
}

} // namespace

// With the fields ahead of the rows, as encodeOpenHead() writes them, each row can reserve its
// width; the other order decodes as well.
OpenResult decodeOpenResult(const QByteArray &json)
{
    OpenResult res;
    Reader r(json);
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("fields")) {
            r.beginArray();
            while (r.nextElement())
                res.fields.push_back(readField(r));
        } else if (k == QLatin1String("rows")) {
            r.beginArray();
            while (r.nextElement())
                res.rows.push_back(readRow(r, res.fields.size()));
        } else if (k == QLatin1String("error")) {
            // A reply cut short by a failure after its first rows had left.
            throw JsonError(r.readString().toStdString());
        } else r.skip();
    }
    r.finish();
    return res;
}

// Only stores the bytes; parsing waits for hasFields(), takeRows() or atEnd().
void OpenReplyReader::feed(const char *data, qsizetype size)
{
    pending_.append(data, size);
}

// Cuts the next line out of pending_ without its line end; false means that none is complete.
// begin_ is the start of the unread part, and scanned_ the point up to which no line end was
// found.
bool OpenReplyReader::nextLine(QByteArray &line)
{
    const qsizetype end = pending_.indexOf('\n', std::max(scanned_, begin_));
    if (end < 0 && complete_ && begin_ < pending_.size() && headRead_) {
        // The reply's end has no line end after it.
        line = pending_.sliced(begin_);
        pending_.clear();
        begin_ = scanned_ = 0;
        return true;
    }
    if (end < 0) {
        // The next search starts at the bytes still to come, so a long row arriving in many pieces
        // is not searched again from its start.
        scanned_ = pending_.size();
        return false;
    }
    line = pending_.sliced(begin_, end - begin_);
    begin_ = end + 1;
    // What was read goes once it is most of the buffer, so that a large reply is not moved per line.
    if (begin_ > 1024 * 1024 && begin_ * 2 > pending_.size()) {
        pending_.remove(0, begin_);
        begin_ = 0;
    }
    scanned_ = begin_;
    return true;
}

// Reads the field list once. While the first line is incomplete it returns with headRead_ still
// false, and a later call tries again.
void OpenReplyReader::readHead()
{
    if (headRead_)
        return;
    QByteArray line;
    if (!nextLine(line)) {
        // Only a finished reply lacks its line: an error body, or a reply on one line.
        if (!complete_)
            return;
        line = pending_.sliced(begin_);
        pending_.clear();
        begin_ = 0;
        const QString error = decodeError(line);
        if (!error.isEmpty())
            throw JsonError(error.toStdString());
        // The rows are all here already; they wait in rows_, which takeRows() empties before it
        // looks for lines.
        OpenResult whole = decodeOpenResult(line);
        fields_ = std::move(whole.fields);
        for (Row &row : whole.rows)
            rows_.push_back(std::move(row));
        headRead_ = ended_ = true;
        return;
    }
    // The line is {"fields":[...],"rows":[ with both ends open; adding "]}" makes it a complete
    // reply without rows.
    fields_ = decodeOpenResult(line + "]}").fields;
    headRead_ = true;
}

// Lets the last line be read without a line end. Nothing is parsed here, so an error in that line
// shows at the next takeRows() or atEnd().
void OpenReplyReader::finish()
{
    complete_ = true;
}

bool OpenReplyReader::hasFields()
{
    readHead();
    return headRead_;
}

// Appends the rows that are complete to out, at most max or all of them when max is negative, and
// returns how many it added. It does not wait, so 0 can also mean that a row is still arriving.
int OpenReplyReader::takeRows(std::vector<Row> &out, int max)
{
    readHead();
    int taken = 0;
    while (headRead_) {
        if (max >= 0 && taken >= max) {
            // Past the wanted rows only the end may be read (it says whether more will come).
            const qsizetype end = pending_.indexOf('\n', begin_);
            // A row's line begins with '[' and the closing line with ']', so one character shows
            // whether the end is next. It is read only when its line is whole, otherwise a cut-off
            // error text would be parsed.
            const bool endNext = begin_ < pending_.size() && pending_.at(begin_) == ']';
            if (!endNext || (end < 0 && !complete_))
                break;
        }
        if (!rows_.empty()) {
            out.push_back(std::move(rows_.front()));
            rows_.pop_front();
            ++taken;
            continue;
        }
        QByteArray line;
        if (ended_ || !nextLine(line))
            break;
        // appendOpenRow() leaves the comma at the end of the previous row's line, so "[1,2]," has
        // to lose it before it can be parsed as a document of its own.
        if (line.endsWith(','))
            line.chop(1);
        if (line.startsWith('[')) {
            Reader r(line);
            out.push_back(readRow(r, fields_.size()));
            r.finish();
            ++taken;
        } else {
            // "]}" closes the rows; "],"error":…}" says why the rest never came.
            ended_ = true;
            // Dropping the first two characters of "],"error":"x"}" and putting a brace in front
            // gives {"error":"x"}, which decodeError can read.
            const QString error = line.size() > 2 ? decodeError('{' + line.mid(2)) : QString();
            if (!error.isEmpty())
                throw JsonError(error.toStdString());
        }
    }
    return taken;
}

// Asking for 0 rows lets takeRows() read the closing line but no row, so none stays empty. Rows
// still waiting in rows_ mean that the end is not reached, even with ended_ set.
bool OpenReplyReader::atEnd()
{
    if (rows_.empty() && !ended_) {
        std::vector<Row> none;
        takeRows(none, 0);
    }
    return ended_ && rows_.empty();
}

QByteArray encodeApplyRequest(const ApplyRequest &req)
{
    Writer w;
    w.beginObject();
    w.key("module").string(req.module);
    w.key("provider").string(req.provider);
    w.key("maxErrors").integer(req.maxErrors);
    w.key("delta").beginArray();
    for (const DeltaRow &d : req.delta) {
        w.beginObject();
        w.key("action").string(QLatin1String(actionName(d.action)));
        w.key("original").namedValues(d.original);
        w.key("values").namedValues(d.values);
        // Written only when there are names in it; without the key the decoder leaves the list
        // empty.
        if (!d.fromTable.isEmpty()) {
            w.key("fromTable").beginArray();
            for (const QString &name : d.fromTable)
                w.string(name);
            w.endArray();
        }
        w.endObject();
    }
    w.endArray();
    w.endObject();
    return w.take();
}

// The nested objects share one reader, so each inner loop has to run to its closing brace before
// the outer loop may ask for the next key.
ApplyRequest decodeApplyRequest(const QByteArray &json)
{
    ApplyRequest req;
    Reader r(json);
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("module")) req.module = r.readString();
        else if (k == QLatin1String("provider")) req.provider = r.readString();
        else if (k == QLatin1String("maxErrors")) req.maxErrors = int(r.readInt());
        else if (k == QLatin1String("delta")) {
            r.beginArray();
            while (r.nextElement()) {
                DeltaRow d;
                r.beginObject();
                QString dk;
                while (r.nextKey(dk)) {
                    if (dk == QLatin1String("action")) d.action = actionFromName(r.readString());
                    else if (dk == QLatin1String("original")) d.original = readNamedValues(r);
                    else if (dk == QLatin1String("values")) d.values = readNamedValues(r);
                    else if (dk == QLatin1String("fromTable")) {
                        r.beginArray();
                        while (r.nextElement())
                            d.fromTable << r.readString();
                    } else r.skip();
                }
                req.delta.push_back(std::move(d));
            }
        } else r.skip();
    }
    r.finish();
    return req;
}

QByteArray encodeApplyResult(const ApplyResult &res)
{
    Writer w;
    w.beginObject();
    w.key("errors").beginArray();
    for (const ApplyError &e : res.errors) {
        w.beginObject();
        w.key("index").integer(e.index);
        w.key("message").string(e.message);
        w.endObject();
    }
    w.endArray();
    w.key("refreshed").beginArray();
    for (const RefreshedRow &rr : res.refreshed) {
        w.beginObject();
        w.key("index").integer(rr.index);
        w.key("values").namedValues(rr.values);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    return w.take();
}

// Lists that are absent stay empty, so {} decodes to a result with no errors and no refreshed
// rows.
ApplyResult decodeApplyResult(const QByteArray &json)
{
    ApplyResult res;
    Reader r(json);
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("errors")) {
            r.beginArray();
            while (r.nextElement()) {
                ApplyError e;
                r.beginObject();
                QString ek;
                while (r.nextKey(ek)) {
                    if (ek == QLatin1String("index")) e.index = int(r.readInt());
                    else if (ek == QLatin1String("message")) e.message = r.readString();
                    else r.skip();
                }
                res.errors.push_back(std::move(e));
            }
        } else if (k == QLatin1String("refreshed")) {
            r.beginArray();
            while (r.nextElement()) {
                RefreshedRow rr;
                r.beginObject();
                QString rk;
                while (r.nextKey(rk)) {
                    if (rk == QLatin1String("index")) rr.index = int(r.readInt());
                    else if (rk == QLatin1String("values")) rr.values = readNamedValues(r);
                    else r.skip();
                }
                res.refreshed.push_back(std::move(rr));
            }
        } else r.skip();
    }
    r.finish();
    return res;
}

QByteArray encodeMethodRequest(const MethodRequest &req)
{
    // The 64 bytes allow for the keys and punctuation; escapes and characters outside ASCII make
    // the buffer grow.
    Writer w(req.input.size() + 64);
    w.beginObject();
    w.key("method").string(req.method);
    w.key("input").string(req.input);
    w.endObject();
    return w.take();
}

MethodRequest decodeMethodRequest(const QByteArray &json)
{
    MethodRequest req;
    Reader r(json);
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("method")) req.method = r.readString();
        else if (k == QLatin1String("input")) req.input = r.readString();
        else r.skip();
    }
    r.finish();
    return req;
}

// Gives {"result":"..."} with the result first and no spaces, the form that MethodReplyReader can
// read piece by piece.
QByteArray encodeMethodResult(const QString &result)
{
    Writer w(result.size() + 16);
    w.beginObject().key("result").string(result).endObject();
    return w.take();
}

// With a null error pointer the error key is skipped like an unknown one. *error is written only
// when the key is there, so the caller should start with an empty string.
QString decodeMethodResult(const QByteArray &json, QString *error)
{
    QString result;
    Reader r(json);
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("result")) result = r.readString();
        else if (k == QLatin1String("error") && error) *error = r.readString();
        else r.skip();
    }
    r.finish();
    return result;
}

// Decodes at once, so unlike OpenReplyReader::feed() it can throw.
void MethodReplyReader::feed(const char *data, qsizetype size)
{
    pending_.append(data, size);
    decode();
}

void MethodReplyReader::finish()
{
    finished_ = true;
    QString error;
    if (whole_) {
        // This form is not read in pieces, so all its text appears only now.
        text_ = decodeMethodResult(pending_, &error);
        pending_.clear();
    } else {
        // Once closed_ is set, at_ stands just past the closing quote. Putting an empty result
        // before the rest makes a document again: "}" gives {"result":""}, and ","error":"x"}"
        // brings out the error.
        decode();
        if (!closed_)
            throw JsonError("the answer ended before its result did");
        // What follows the result: the object's end, or the error that ended the reply.
        decodeMethodResult(QByteArrayLiteral("{\"result\":\"\"") + pending_.mid(at_), &error);
    }
    if (!error.isEmpty())
        throw JsonError(error.toStdString());
}

// Hands over the text decoded since the last call and leaves none behind.
QString MethodReplyReader::take()
{
    return std::exchange(text_, QString());
}

// Goes on at at_, where the last call stopped, and moves the complete characters to text_.
// inString_ says that the opening has been passed and closed_ that the closing quote has; a reply
// that opens in another way sets whole_ and is left for finish().
void MethodReplyReader::decode()
{
    static const QByteArray opening = QByteArrayLiteral("{\"result\":\"");
    if (whole_ || closed_)
        return;
    if (!inString_) {
        // Fewer bytes than the opening's 11, but matching so far: too early to decide on the form.
        if (pending_.size() < opening.size() && opening.startsWith(pending_))
            return;
        if (!pending_.startsWith(opening)) {
            whole_ = true; // another form of the same answer (spaces, other keys first)
            return;
        }
        inString_ = true;
        at_ = opening.size();
    }
    const char *p = pending_.constData();
    const qsizetype n = pending_.size();
    qsizetype i = at_;
    while (i < n) {
        // A run of plain characters, up to a complete UTF-8 sequence.
        qsizetype j = i;
        while (j < n && p[j] != '"' && p[j] != '\\')
            ++j;
        qsizetype end = j;
        if (j == n) {
            // The run reaches the end of the buffer, so its last character may be cut. Step back
            // over the continuation bytes to the lead byte and compare the length it announces
            // with what is there: when only E2 82 of E2 82 AC has come, 2 < 3 holds both bytes
            // back for the next call.
            qsizetype back = end;
            while (back > i && end - back < 4 && (uchar(p[back - 1]) & 0xC0) == 0x80)
                --back;
            if (back > i && uchar(p[back - 1]) >= 0xC0) {
                const uchar lead = uchar(p[back - 1]);
                const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
                if (end - (back - 1) < length)
                    end = back - 1;
            }
        }
        text_ += QString::fromUtf8(p + i, end - i);
        i = end;
        // Either a cut character was held back or the buffer is used up; both wait for more bytes.
        if (i < j || j == n)
            break;
        if (p[i] == '"') {
            closed_ = true;
            ++i;
            break;
        }
        // An escape: whole, or wait for the rest of it.
        if (i + 1 >= n)
            break;
        const char e = p[i + 1];
        if (e == 'u') {
            if (i + 6 > n)
                break;
            bool ok = false;
            const char16_t unit = char16_t(QByteArray(p + i + 2, 4).toUShort(&ok, 16));
            if (!ok)
                throw JsonError("bad \\u escape in the answer");
            // A high surrogate needs its second half, twelve bytes in all. QString holds UTF-16,
            // so the two units are appended as they are, without being combined.
            if (unit >= 0xD800 && unit < 0xDC00) {
                if (i + 12 > n)
                    break;
                const char16_t low = char16_t(QByteArray(p + i + 8, 4).toUShort(&ok, 16));
                if (!ok || p[i + 6] != '\\' || p[i + 7] != 'u')
                    throw JsonError("bad surrogate pair in the answer");
                text_ += QChar(unit);
                text_ += QChar(low);
                i += 12;
            } else {
                text_ += QChar(unit);
                i += 6;
            }
            continue;
        }
        switch (e) {
        case '"': text_ += QLatin1Char('"'); break;
        case '\\': text_ += QLatin1Char('\\'); break;
        case '/': text_ += QLatin1Char('/'); break;
        case 'b': text_ += QLatin1Char('\b'); break;
        case 'f': text_ += QLatin1Char('\f'); break;
        case 'n': text_ += QLatin1Char('\n'); break;
        case 'r': text_ += QLatin1Char('\r'); break;
        case 't': text_ += QLatin1Char('\t'); break;
        default: throw JsonError("bad escape in the answer");
        }
        i += 2;
    }
    // What came before at_ is in text_ now; what follows is an unfinished character or escape, or
    // the rest after the closing quote.
    at_ = i;
    // What was read is let go, so a long answer is not held whole.
    if (!closed_ && at_ > 64 * 1024) {
        pending_.remove(0, at_);
        at_ = 0;
    }
}

// Gives the escaped text without its quotes, so that pieces can be joined inside one JSON string:
// a"b becomes a\"b.
QByteArray stringContent(const QString &s)
{
    Writer w(s.size() + 2);
    QByteArray quoted = w.string(s).take();
    return quoted.mid(1, quoted.size() - 2);
}

QByteArray encodeError(const QString &message)
{
    Writer w;
    w.beginObject().key("error").string(message).endObject();
    return w.take();
}

// The body may be something other than JSON, so a parse failure is not passed on. An empty text
// stands for no error key, an empty message or a body that cannot be parsed, and callers treat
// these alike. Text after the object is not looked at.
QString decodeError(const QByteArray &json)
{
    try {
        QString result;
        Reader r(json);
        r.beginObject();
        QString k;
        while (r.nextKey(k)) {
            if (k == QLatin1String("error")) result = r.readString();
            else r.skip();
        }
        return result;
    } catch (const JsonError &) {
        return {};
    }
}

QByteArray encodeModules(const QStringList &modules)
{
    Writer w;
    w.beginObject().key("modules").beginArray();
    for (const QString &m : modules)
        w.string(m);
    w.endArray().endObject();
    return w.take();
}

// An answer without the modules key gives an empty list, not an error.
QStringList decodeModules(const QByteArray &json)
{
    QStringList modules;
    Reader r(json);
    r.beginObject();
    QString k;
    while (r.nextKey(k)) {
        if (k == QLatin1String("modules")) {
            r.beginArray();
            while (r.nextElement())
                modules << r.readString();
        } else r.skip();
    }
    r.finish();
    return modules;
}

} // namespace vx::json
