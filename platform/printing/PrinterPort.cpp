/*
 * Sends raw bytes either to a file or to the standard input of a spooler process, with m_kind
 * choosing the branch in write, flush and close. open() sets m_kind only after the file is open or
 * the process has started, so a failed open leaves the port closed. A failed write or flush leaves
 * the port open, while close() ends closed whether or not it throws. A queue's verdict comes from
 * the exit code, so it is known only at close().
 */
#include "platform/printing/PrinterPort.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace vx {

namespace {

constexpr int StartTimeoutMs = 10000;
constexpr int WriteTimeoutMs = 30000;
constexpr int FinishTimeoutMs = 120000;

} // namespace

PrinterPortError::PrinterPortError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

PrinterPort::PrinterPort(const QString& spooler) : m_spooler(spooler) {}

PrinterPort::~PrinterPort()
{
    // Goes to release() and not close(), because close() can throw and an exception leaving a
    // destructor ends the program.
    release();
}

bool PrinterPort::isPath(const QString& portName)
{
    // A relative name is looked up in the working directory, so a queue that shares its name with
    // a file there is taken as a path.
    return portName.contains(u'/') || QFileInfo::exists(portName);
}

void PrinterPort::open(const QString& portName)
{
    // The old port's close() may throw its own error, and then the new port is not opened.
    if (isOpen())
        close();
    if (portName.trimmed().isEmpty())
        throw PrinterPortError(QStringLiteral("Nenhuma porta de impressão foi informada."));

    if (isPath(portName)) {
        auto file = std::make_unique<QFile>(portName);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            throw PrinterPortError(QStringLiteral("Não foi possível abrir a porta de impressão \"%1\": %2")
                                       .arg(portName, file->errorString()));
        m_file = std::move(file);
        m_kind = Kind::Path;
    } else {
        auto process = std::make_unique<QProcess>();
        process->setProgram(m_spooler);
        process->setArguments({QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-d"), portName});
        // Standard output is dropped; standard error stays readable because spoolerFailure()
        // quotes it.
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(QIODevice::ReadWrite);
        // On failure the process is still owned by the local pointer, so throwing destroys it and
        // leaves the members untouched.
        if (!process->waitForStarted(StartTimeoutMs))
            throw PrinterPortError(
                QStringLiteral("Não foi possível abrir a fila de impressão \"%1\" (%2): %3")
                    .arg(portName, m_spooler, process->errorString()));
        m_process = std::move(process);
        m_kind = Kind::Queue;
    }
    m_portName = portName;
}

void PrinterPort::write(const QByteArray& bytes)
{
    if (m_kind == Kind::Path) {
        if (m_file->write(bytes) != bytes.size())
            throw PrinterPortError(QStringLiteral("Erro ao gravar na porta de impressão \"%1\": %2")
                                       .arg(m_portName, m_file->errorString()));
    } else if (m_kind == Kind::Queue) {
        // QProcess::write only queues the bytes in memory; flush() or close() pushes them into the
        // pipe.
        if (m_process->state() != QProcess::Running || m_process->write(bytes) != bytes.size())
            throw PrinterPortError(spoolerFailure());
    } else {
        throw PrinterPortError(QStringLiteral("A porta de impressão não está aberta."));
    }
}

void PrinterPort::flush()
{
    if (m_kind == Kind::Path) {
        if (!m_file->flush())
            throw PrinterPortError(QStringLiteral("Erro ao gravar na porta de impressão \"%1\": %2")
                                       .arg(m_portName, m_file->errorString()));
    } else if (m_kind == Kind::Queue) {
        // One wait may send only part of the queue, hence the loop. The timeout applies to each
        // wait, not to the whole flush.
        while (m_process->bytesToWrite() > 0) {
            if (m_process->state() != QProcess::Running
                || !m_process->waitForBytesWritten(WriteTimeoutMs))
                throw PrinterPortError(spoolerFailure());
        }
    } else {
        throw PrinterPortError(QStringLiteral("A porta de impressão não está aberta."));
    }
}

void PrinterPort::close()
{
    if (m_kind == Kind::Path) {
        const bool flushed = m_file->flush();
        m_file->close();
        const QString error = m_file->errorString();
        m_file.reset();
        m_kind = Kind::Closed;
        if (!flushed)
            throw PrinterPortError(QStringLiteral("Erro ao fechar a porta de impressão \"%1\": %2")
                                       .arg(m_portName, error));
    } else if (m_kind == Kind::Queue) {
        // End of input tells the spooler that the job is complete; a program that reads to the end
        // would otherwise keep waiting.
        m_process->closeWriteChannel();
        const bool finished = m_process->waitForFinished(FinishTimeoutMs);
        const bool accepted = finished && m_process->exitStatus() == QProcess::NormalExit
            && m_process->exitCode() == 0;
        // The text must be taken before release() destroys the process it is read from.
        const QString failure = accepted ? QString() : spoolerFailure();
        release();
        if (!accepted)
            throw PrinterPortError(failure);
    }
}

QString PrinterPort::spoolerFailure() const
{
    QString detail = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
    if (detail.isEmpty()) {
        // An exit code has meaning only after a normal exit; a crash or a timeout is described by
        // the process error instead.
        if (m_process->state() == QProcess::NotRunning && m_process->exitStatus() == QProcess::NormalExit)
            detail = QStringLiteral("código de saída %1").arg(m_process->exitCode());
        else
            detail = m_process->errorString();
    }
    return QStringLiteral("A fila de impressão \"%1\" recusou a impressão: %2").arg(m_portName, detail);
}

void PrinterPort::release()
{
    if (m_file)
        m_file->close();
    m_file.reset();
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->closeWriteChannel();
            // A process that outlasts this wait is killed, then given up to 10000 ms to end.
            if (!m_process->waitForFinished(WriteTimeoutMs)) {
                m_process->kill();
                m_process->waitForFinished(StartTimeoutMs);
            }
        }
    }
    m_process.reset();
    m_kind = Kind::Closed;
}

} // namespace vx
