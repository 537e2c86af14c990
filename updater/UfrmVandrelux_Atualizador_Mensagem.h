#pragma once
// The download window: shown modally by the updater; its first activation downloads the
// client and then starts it, or tells why the system was not updated. Either way the window
// closes itself and the updater ends.

#include "platform/ftp/FtpClient.h"
#include "platform/system/Timer.h"

#include <QDialog>

#include <memory>

class QProgressBar;

class TfrmVandrelux_Atualizador_Mensagem : public QDialog {
public:
    explicit TfrmVandrelux_Atualizador_Mensagem(QWidget *owner = nullptr);
    ~TfrmVandrelux_Atualizador_Mensagem() override;

    QProgressBar *ggProgresso = nullptr;
    std::unique_ptr<vx::FtpClient> IdFTP_Vandrelux_Atualizador; // one session per download
    int bytesToTransfer = 0;

    // Set by the opener before the window is shown.
    QString Usuario_FTP;
    QString Senha_FTP;
    QString Host_FTP;
    int Porta_FTP = 0;
    QString SHA256_Cliente; // the digest the server publishes for the client executable
    // Empty while nothing has failed; set before showing, the window reports it instead of
    // downloading.
    QString Mensagem_Download;

    // Downloads one executable into Caminho_Destino; empty on success, else the message.
    QString Fazer_Download_do_Arquivo(const QString &Usuario_FTP, const QString &Senha_FTP, const QString &Host_FTP,
                                      const QString &Pasta_Origem, const QString &Nome_Arquivo_Origem,
                                      const QString &Caminho_Destino, const QString &Nome_Arquivo_Destino, int Porta_FTP,
                                      const QString &SHA256_Esperado);

    // The first activation's work. The activation schedules it on this timer so the window
    // is painted before the transfer blocks it; later activations do nothing.
    vx::Timer tmrAtivacao;
    void FormActivate();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void IdFTP_Vandrelux_AtualizadorWorkBegin();
    void IdFTP_Vandrelux_AtualizadorWork(qint64 AWorkCount);

    bool ativado_ = false;
    bool executado_ = false;
};
