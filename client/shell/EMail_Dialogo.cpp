/*
 * Opens the registered compose window with two callbacks: one fills its properties and child
 * widgets from a TEMail_Dialogo, the other reads what was written into a TEMail_Escrito. The
 * results come back through dynamic properties, apart from the blind-copy tick, so the quoted
 * names here must match those the window uses. Body text is turned to LF for the box and to CR LF
 * for the result.
 */
#include "client/shell/EMail_Dialogo.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/WindowRegistry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// A text box shows one LF per break.
QString quebrasLF(const QString &texto)
{
    QString t = texto;
    // The pairs go first: were the lone CR replaced before them, "a\r\nb" would become "a\n\nb",
    // two breaks instead of one.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

QString Quebras_CRLF(const QString &Texto)
{
    // Passing through LF keeps an existing CR LF from growing into CR CR LF.
    return quebrasLF(Texto).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

bool TEMail_Escrito::Enviado() const
{
    // One non-empty text is enough; the ID lists and the blind-copy flag do not count.
    return !Texto.isEmpty() || !Assunto.isEmpty() || !Para.isEmpty() || !Com_Copia.isEmpty() || !Copia_Oculta.isEmpty();
}

QStringList TEMail_Escrito::Destinatarios(const QStringList &Demais) const
{
    // Order is kept and duplicates stay: an ID in both IDs_Para and Demais is listed twice.
    QStringList ids;
    if (Copia_Oculta_Marcada)
        ids << QString::number(frmMain->Entidade_Atual);
    ids << IDs_Para << IDs_Com_Copia << Demais;
    return ids;
}

TEMail_Escrito Escrever_EMail(QWidget *Dono, const TEMail_Dialogo &Dialogo)
{
    // Stays all empty, hence Enviado() false, if the second callback does not run.
    TEMail_Escrito escrito;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Envio_EMail"), Dono,
        [&](QWidget &janela) {
            // The result is read from this property and not from the body box, so a fixed body is
            // put here too.
            if (!Dialogo.Corpo_Habilitado)
                janela.setProperty("Email_Texto", Dialogo.Corpo);
            if (!Dialogo.E_Mail_Para.isEmpty())
                janela.setProperty("E_Mail_Para", Dialogo.E_Mail_Para);
            janela.setProperty("Habilitar_Botao_btnMail_Para", Dialogo.Botao_Para_Habilitado);
            if (auto *e = janela.findChild<QLineEdit *>(QStringLiteral("editAssunto_EMail"))) {
                e->setText(Dialogo.Assunto);
                e->setEnabled(false);
            }
            if (auto *e = janela.findChild<QTextEdit *>(QStringLiteral("richEMail_Para"))) {
                e->setPlainText(Dialogo.Para);
                e->setEnabled(false);
            }
            if (auto *e = janela.findChild<QTextEdit *>(QStringLiteral("richObservacao_Finalizado"))) {
                e->setPlainText(quebrasLF(Dialogo.Corpo));
                e->setEnabled(Dialogo.Corpo_Habilitado);
            }
            if (auto *b = janela.findChild<QAbstractButton *>(QStringLiteral("btnMail_Para")))
                b->setEnabled(Dialogo.Botao_Para_Habilitado);
        },
        [&](QWidget &janela) {
            escrito.Texto = Quebras_CRLF(janela.property("Email_Texto").toString());
            escrito.Assunto = janela.property("E_Mail_Assunto").toString();
            escrito.Para = janela.property("E_Mail_Para").toString();
            escrito.Com_Copia = janela.property("E_Mail_Com_Copia").toString();
            escrito.Copia_Oculta = janela.property("E_Mail_Copia_Oculta").toString();
            escrito.IDs_Para = janela.property("Vetor_E_Mail_Para").toStringList();
            escrito.IDs_Com_Copia = janela.property("Vetor_Email_ComCopia").toStringList();
            if (auto *c = janela.findChild<QAbstractButton *>(QStringLiteral("chek_ComCopiaOculta")))
                escrito.Copia_Oculta_Marcada = c->isChecked();
        });
    return escrito;
}
