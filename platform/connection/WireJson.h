#pragma once
// JSON form of the wire structures (docs/protocol.md). The HTTP transport and the
// stand-in server both use these, so the two sides cannot drift apart.

#include "platform/connection/Wire.h"

#include <QByteArray>
#include <deque>
#include <stdexcept>

namespace vx::json {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OpenRequest {
    QString module, provider, sql;
    Params params;
};

struct MethodRequest {
    QString method, input;
};

QByteArray encodeOpenRequest(const OpenRequest &r);
OpenRequest decodeOpenRequest(const QByteArray &json);

// An open's reply has its field list on its first line and each row on a line of its own, so
// that the server can write a large one as its rows are read and the client take its first
// rows before the rest arrive. A failure after the first rows left ends the rows with an
// "error" (docs/protocol.md); decodeOpenResult throws JsonError with its text.
QByteArray encodeOpenResult(const OpenResult &r);
OpenResult decodeOpenResult(const QByteArray &json);
QByteArray encodeOpenHead(const std::vector<FieldDef> &fields);
void appendOpenRow(QByteArray &out, const Row &row, bool first);
QByteArray encodeOpenEnd(const QString &error = {});

// Reads an open's reply while its bytes arrive. Throws JsonError with the server's text when
// the reply is an error or ends with one.
class OpenReplyReader {
public:
    void feed(const char *data, qsizetype size);
    // No more bytes will come.
    void finish();
    // Whether the field list has arrived.
    bool hasFields();
    const std::vector<FieldDef> &fields() const { return fields_; }
    // Moves up to `max` rows that arrived whole into out (every one when max < 0); their count.
    int takeRows(std::vector<Row> &out, int max);
    // Every row was taken and the reply's end read.
    bool atEnd();

private:
    bool nextLine(QByteArray &line);
    void readHead();

    QByteArray pending_;
    qsizetype begin_ = 0;   // pending_ before this was read
    qsizetype scanned_ = 0; // pending_ holds no line end before this
    std::vector<FieldDef> fields_;
    std::deque<Row> rows_; // rows of a reply that came on one line
    bool headRead_ = false, ended_ = false, complete_ = false;
};

QByteArray encodeApplyRequest(const ApplyRequest &r);
ApplyRequest decodeApplyRequest(const QByteArray &json);

QByteArray encodeApplyResult(const ApplyResult &r);
ApplyResult decodeApplyResult(const QByteArray &json);

QByteArray encodeMethodRequest(const MethodRequest &r);
MethodRequest decodeMethodRequest(const QByteArray &json);

QByteArray encodeMethodResult(const QString &result);
// error: set to the "error" text of an answer written in pieces that failed after its first
// (docs/protocol.md, "Large replies"); empty when none.
QString decodeMethodResult(const QByteArray &json, QString *error = nullptr);
// The characters of a JSON string holding s, without its quotes: a piece of a string written
// in pieces.
QByteArray stringContent(const QString &s);

// Reads a method's answer while its bytes arrive: the result's text a piece at a time, as its
// characters come. Throws JsonError with the server's text when the answer ends with an error.
class MethodReplyReader {
public:
    void feed(const char *data, qsizetype size);
    // No more bytes will come.
    void finish();
    // The result's characters that arrived since the last call.
    QString take();
    // The whole answer was read and its text taken.
    bool atEnd() const { return finished_ && text_.isEmpty(); }

private:
    void decode();

    QByteArray pending_;
    qsizetype at_ = 0;       // pending_ read up to here
    QString text_;           // decoded, not yet taken
    bool inString_ = false;  // past the result's opening quote
    bool whole_ = false;     // not in the form written in pieces: read whole at the end
    bool closed_ = false;    // past the result's closing quote
    bool finished_ = false;
};

QByteArray encodeError(const QString &message);
// The "error" text of an error body; empty when the body is not one.
QString decodeError(const QByteArray &json);

QByteArray encodeModules(const QStringList &modules);
QStringList decodeModules(const QByteArray &json);

} // namespace vx::json
