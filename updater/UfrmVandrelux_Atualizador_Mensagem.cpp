/*
 * Carries out the update behind a progress bar. Gaining activation starts a zero-delay timer, the
 * timer calls FormActivate, and that method downloads the client, starts it and accepts the
 * dialog, or shows the failure and rejects it. Mensagem_Download carries the outcome along this
 * path, with empty meaning that nothing failed, so the opener must set it and the FTP fields
 * before the window is shown.
 */
#include "updater/UfrmVandrelux_Atualizador_Mensagem.h"

#include "platform/update/ExecutableUpdate.h"
#include "updater/UVandrelux_Atualizador.h"

#include "platform/files/IniFile.h"
#include "platform/widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QScreen>

#include <climits>

namespace {

const QString Falha_FTP = QStringLiteral("Problema de conexão/transferência do arquivo via protocolo FTP!");
const QString Falha_SHA256 =
    QStringLiteral("O arquivo recebido via FTP não confere com o resumo SHA-256 publicado no servidor!");

} // namespace

TfrmVandrelux_Atualizador_Mensagem::TfrmVandrelux_Atualizador_Mensagem(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVandrelux_Atualizador_Mensagem"));
    setWindowTitle(QStringLiteral("Atualizando Sistema Vandrelux"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 57);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(21);
    setFont(fonte);

    ggProgresso = new QProgressBar(this);
    ggProgresso->setObjectName(QStringLiteral("ggProgresso"));
    ggProgresso->setGeometry(10, 7, 377, 42);
    ggProgresso->setOrientation(Qt::Horizontal);
    ggProgresso->setTextVisible(true);
    // With minimum and maximum both 0 a QProgressBar shows its busy state;
    // IdFTP_Vandrelux_AtualizadorWorkBegin sets the range again before the transfer.
    ggProgresso->setRange(0, 0);
    ggProgresso->setValue(0);
    ggProgresso->setStyleSheet(QStringLiteral("QProgressBar { text-align: center; }"
                                              "QProgressBar::chunk { background-color: rgb(142, 235, 236); }"));

    tmrAtivacao.setSingleShot(true);
    tmrAtivacao.setInterval(0);
    tmrAtivacao.onTimeout([this] { FormActivate(); });
}

TfrmVandrelux_Atualizador_Mensagem::~TfrmVandrelux_Atualizador_Mensagem() = default;

void TfrmVandrelux_Atualizador_Mensagem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres the window by subtracting its own middle from the middle of the usable screen area.
    // For 400 by 57 pixels that middle is (199, 28), as QRect counts from 0 to 399 and 0 to 56.
    if (const QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
}

void TfrmVandrelux_Atualizador_Mensagem::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange also arrives when the window loses activation, hence the isActiveWindow
    // test. The flag keeps a later return to the window from starting the timer again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !ativado_) {
        ativado_ = true;
        tmrAtivacao.start();
    }
}

void TfrmVandrelux_Atualizador_Mensagem::FormActivate()
{
    if (executado_)
        return;
    // Set before the work begins, because the download ends with processEvents and the message box
    // runs its own loop; a call arriving meanwhile returns at the check above.
    executado_ = true;
    tmrAtivacao.stop();
    // The download result goes into the same field as a message preset by the opener, so the test
    // below reports both kinds of failure in one place.
    if (Mensagem_Download.trimmed().isEmpty())
        Mensagem_Download = Fazer_Download_do_Arquivo(Usuario_FTP, Senha_FTP, Host_FTP, QString(), vx::clientExecutableName(),
                                                      vx::systemFolder(), vx::clientExecutableName(), Porta_FTP,
                                                      SHA256_Cliente);
    if (!Mensagem_Download.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Seu sistema não foi atualizado... ") + Mensagem_Download);
        reject();
        return;
    }
    TVandrelux_Atualizador::Iniciar_Cliente();
    accept();
}

QString TfrmVandrelux_Atualizador_Mensagem::Fazer_Download_do_Arquivo(
    const QString &Usuario_FTP, const QString &Senha_FTP, const QString &Host_FTP, const QString &Pasta_Origem,
    const QString &Nome_Arquivo_Origem, const QString &Caminho_Destino, const QString &Nome_Arquivo_Destino,
    int Porta_FTP, const QString &SHA256_Esperado)
{
    const QString destino = QDir(Caminho_Destino).filePath(Nome_Arquivo_Destino);
    QString resultado;
    QString detalhe;
    try {
        // mkpath also succeeds when the folder already exists, so an ordinary update passes
        // straight through.
        if (!QDir().mkpath(Caminho_Destino))
            throw vx::UpdateError(vx::UpdateError::Kind::LocalFile,
                                  QStringLiteral("%1: a pasta não pode ser criada").arg(QDir::toNativeSeparators(Caminho_Destino)));
        IdFTP_Vandrelux_Atualizador = std::make_unique<vx::FtpClient>(vx::FtpAccount{Host_FTP, Porta_FTP, Usuario_FTP, Senha_FTP});
        IdFTP_Vandrelux_Atualizador->connect();
        ggProgresso->hide();
        if (QFileInfo(destino).isFile()) {
            ggProgresso->show();
            QFile instalado(destino);
            if (!instalado.open(QIODevice::ReadOnly))
                throw vx::UpdateError(vx::UpdateError::Kind::LocalFile,
                                      QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(destino), instalado.errorString()));
            // The size of the old client serves as the estimate for the new one. It is capped at
            // INT_MAX because the bar works with int values.
            bytesToTransfer = int(qMin<qint64>(instalado.size(), INT_MAX));
        }
        // The FTP session reports no progress while it transfers: the gauge starts empty and
        // takes the size received once the file is here.
        IdFTP_Vandrelux_AtualizadorWorkBegin();
        vx::downloadExecutable(*IdFTP_Vandrelux_Atualizador, Pasta_Origem.trimmed(), Nome_Arquivo_Origem, destino,
                               SHA256_Esperado);
        IdFTP_Vandrelux_AtualizadorWork(QFileInfo(destino).size());
    } catch (const vx::UpdateError &e) {
        // A digest mismatch has its own text. Other update errors, such as a folder that cannot be
        // created, are shown as the FTP problem, and their detail goes to the log below.
        resultado = e.kind() == vx::UpdateError::Kind::Digest ? Falha_SHA256 : Falha_FTP;
        detalhe = e.message();
    } catch (const vx::FtpError &e) {
        resultado = Falha_FTP;
        detalhe = e.message();
    }
    // The session is still null when creating the folder failed, since it is made after that step.
    if (IdFTP_Vandrelux_Atualizador)
        IdFTP_Vandrelux_Atualizador->disconnect();
    if (!detalhe.isEmpty())
        qWarning("Vandrelux_Atualizador: %s", qUtf8Printable(detalhe));
    return resultado;
}

void TfrmVandrelux_Atualizador_Mensagem::IdFTP_Vandrelux_AtualizadorWorkBegin()
{
    // Without an installed client bytesToTransfer keeps its initial 0, which gives the range 0 to
    // 0 on a bar that is hidden in that case.
    ggProgresso->setRange(0, bytesToTransfer);
    ggProgresso->setValue(0);
}

// Called once with the full size. With an old client of 1000 bytes and a new one of 800, the bar
// ends at 80 percent.
void TfrmVandrelux_Atualizador_Mensagem::IdFTP_Vandrelux_AtualizadorWork(qint64 AWorkCount)
{
    // A new client larger than the old one leaves the bar full.
    ggProgresso->setValue(int(qMin<qint64>(AWorkCount, ggProgresso->maximum())));
    QCoreApplication::processEvents();
}
