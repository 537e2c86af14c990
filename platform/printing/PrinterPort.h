#pragma once
// Raw bytes to a printer: a device or file path is written directly; any other name is a
// print queue of the system spooler, which receives the bytes as raw data through
// "lp -o raw -d NAME" (the name is one argument, never part of a command line).

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

class QFile;
class QProcess;

namespace vx {

// A port that cannot be opened, written or closed. message() is the text to show after
// the caller's own message.
class PrinterPortError : public std::runtime_error {
public:
    explicit PrinterPortError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class PrinterPort {
public:
    enum class Kind { Closed, Path, Queue };

    // `spooler` is the program that takes a raw job on its standard input.
    explicit PrinterPort(const QString& spooler = QStringLiteral("lp"));
    // Ends an open port as close() does, without reporting errors.
    ~PrinterPort();
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // A name with a '/' (a device such as /dev/usb/lp0, or a file) or that names an
    // existing file is a path; anything else is a print queue.
    static bool isPath(const QString& portName);

    // Creates or truncates the path, or starts the spooler job. Throws PrinterPortError.
    void open(const QString& portName);
    // Throws PrinterPortError when the bytes cannot be handed over.
    void write(const QByteArray& bytes);
    // Waits until the bytes written so far have left the client.
    void flush();
    // Closes the path, or ends the job and waits for the spooler's verdict.
    void close();

    bool isOpen() const { return m_kind != Kind::Closed; }
    Kind kind() const { return m_kind; }
    QString portName() const { return m_portName; }

private:
    QString spoolerFailure() const;
    void release();

    QString m_spooler;
    QString m_portName;
    Kind m_kind = Kind::Closed;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QProcess> m_process;
};

} // namespace vx
