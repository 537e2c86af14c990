/*
 * Builds the XML commands that ask the server to send mail, and prepares what goes into them. User
 * ids are resolved by selects into an outside address or a login, which decides the command used.
 * A report can be written to a temporary PDF and held as Base64 for as long as its attachment
 * object lives. The compose dialog receives a draft through window properties and controls and
 * hands back the edited text and recipients; sending is left to the caller. Lookups overwrite the
 * main window's shared reply document, and commands take the current company from that window.
 */
#include "client/shell/EMail.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/files/IniFile.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTextEdit>

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

// The text of the first "item" of a generic select of the general module, the reply left in
// Resultado_XML. The user lookups must not interrupt the mail they serve: a failure of the
// select reads as "no such user".
QString primeiroItem(const QString &Sentenca_SQL)
{
    // Each lookup replaces the document in frmMain->Resultado_XML, so a caller must finish reading
    // an earlier reply there before it asks for a login, an address or an id.
    try {
        const QString resposta = Select_Generico_XML_Geral(Sentenca_SQL);
        // An empty reply returns before loading, which leaves the previous document in
        // Resultado_XML.
        if (resposta.isEmpty())
            return {};
        Carregar_XML(frmMain->Resultado_XML, resposta);
        const QDomNodeList itens = frmMain->Resultado_XML.elementsByTagName(QStringLiteral("item"));
        return itens.isEmpty() ? QString() : itens.item(0).toElement().text();
    } catch (const std::exception &) {
        // Covers failures of the select and of loading its reply, provided they derive from
        // std::exception.
        return {};
    }
}

} // namespace

void Enviar_EMail(const QString &Para, const QString &Copia, const QString &Copia_Oculta, const QString &Assunto,
                  const QString &Corpo, bool Envio_Forcado)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("email_sender"));
    Adicionar_Elemento_XML(comando, QStringLiteral("toadress_list"), Para);
    Adicionar_Elemento_XML(comando, QStringLiteral("tocopy_adress_list"), Copia);
    Adicionar_Elemento_XML(comando, QStringLiteral("toblind_copy_adress_list"), Copia_Oculta);
    Adicionar_Elemento_XML(comando, QStringLiteral("subject"), Assunto);
    Adicionar_Elemento_XML(comando, QStringLiteral("body_text"), Corpo);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("envio_de_email_forcado"),
                           Envio_Forcado ? QStringLiteral("-1") : QStringLiteral("0"));
    // Sent directly and not through Executar_Comando, so this routine gives its caller no reply to
    // inspect, unlike the outside mails.
    Enviar_Comando_Geral(Texto_Comando_XML(comando));
}

Resposta_Comando Enviar_EMail_Externo(const QString &Endereco, const QString &Assunto, const QString &Corpo, bool Formato_HTML)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("email_sender_externo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("assunto"), Assunto);
    Adicionar_Elemento_XML(comando, QStringLiteral("body_text"), Corpo);
    Adicionar_Elemento_XML(comando, QStringLiteral("to_adress"), Endereco);
    // This command takes its flag as "S" or "N", whereas email_sender takes its own flag as -1 or
    // 0.
    Adicionar_Elemento_XML(comando, QStringLiteral("formato_html"), Formato_HTML ? QStringLiteral("S") : QStringLiteral("N"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    // Executar_Comando receives the sending function together with the document, and its result
    // goes back to the caller unchanged.
    return Executar_Comando(Enviar_Comando_Geral, comando);
}

// Formato_HTML matters only for outside addresses and Envio_Forcado only for logins, because each
// command carries just one of the two.
void Enviar_EMail_Entidades(const QString &Assunto, const QString &Corpo, bool Envio_Forcado, bool Formato_HTML,
                            const QStringList &IDs)
{
    for (const QString &id : IDs) {
        // Conversion happens inside the loop, so a bad id stops the run after the earlier users
        // have been mailed: with "12" and "x", user 12 gets his message before the exception.
        const int ID_Entidade = int(vx::strToInt(id));
        const QString endereco = Retornar_EMail_Externo_Entidade(ID_Entidade);
        // A failed address lookup also reads as empty and leads to the login. When both come back
        // blank the user is skipped without notice.
        if (!endereco.trimmed().isEmpty()) {
            // The reply is dropped, so a refusal reported in it for one user does not stop the
            // others.
            Enviar_EMail_Externo(endereco, Assunto, Corpo, Formato_HTML);
            continue;
        }
        const QString login = Retornar_Login_Entidade(ID_Entidade);
        if (!login.trimmed().isEmpty())
            Enviar_EMail(login, QString(), QString(), Assunto, Corpo, Envio_Forcado);
    }
}

QString Retornar_Login_Entidade(int ID_Entidade)
{
    return primeiroItem(QStringLiteral("Select Login_Entidade From CA_Entidade Where ID_Entidade = ") + vx::sqlNumber(ID_Entidade));
}

QString Retornar_EMail_Externo_Entidade(int ID_Entidade)
{
    return primeiroItem(QStringLiteral("Select Endereco_Email_Externo From CA_Entidade Where ID_Entidade = ")
                        + vx::sqlNumber(ID_Entidade));
}

int Retornar_ID_Entidade_do_Login(const QString &Login)
{
    const QString id = primeiroItem(QStringLiteral("Select ID_Entidade  From CA_Entidade  Where Login_Entidade = ") + vx::sqlText(Login));
    // An empty or non-numeric answer becomes 0, which the list conversion below treats as an
    // unknown login.
    return int(vx::strToIntDef(id, 0));
}

Vetor_Dinamico_Padrao Converter_Logins_em_IDs_Entidade(const QString &Lista)
{
    Vetor_Dinamico_Padrao ids;
    // Blanks around a login and empty pieces are tolerated, so " ana ; ;bruno" looks up two
    // logins. Each costs one select, and a login given twice yields its id twice.
    for (const QString &pedaco : Lista.split(QLatin1Char(';'))) {
        const QString login = pedaco.trimmed();
        if (login.isEmpty())
            continue;
        const int id = Retornar_ID_Entidade_do_Login(login);
        if (id > 0)
            ids << QString::number(id);
    }
    return ids;
}

QString Converter_Arquivo_em_Base64(const QString &Nome_Arquivo)
{
    QFile arquivo(Nome_Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                     .arg(Nome_Arquivo, arquivo.errorString())
                                     .toStdString());
    // The whole file is held in memory, first as bytes and then as Base64.
    const QByteArray base64 = arquivo.readAll().toBase64();
    QString texto;
    // Room for the text plus two characters per line break: 100 bytes encode to 136 characters,
    // split 76 + 60, and need 136 + 2 = 138.
    texto.reserve(base64.size() + base64.size() / 76 * 2);
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        // The break goes before each line except the first, so the text does not end in CR LF and
        // an empty file gives an empty text.
        if (i > 0)
            texto += QStringLiteral("\r\n");
        texto += QString::fromLatin1(base64.mid(i, 76));
    }
    return texto;
}

QString TAnexo_PDF::Nome_Valido(const QString &Nome_Arquivo)
{
    QString nome;
    // Control characters are replaced along with the reserved signs, one for one, so the length is
    // kept: "A/B: x.pdf" becomes "A_B_ x.pdf".
    for (const QChar c : Nome_Arquivo)
        nome += (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    return nome;
}

// Nome is cleaned before the body runs, because Caminho is built from it and a slash left in would
// point to another folder.
TAnexo_PDF::TAnexo_PDF(vx::report::Report &Relatorio, const QString &Nome_Arquivo) : Nome(Nome_Valido(Nome_Arquivo))
{
    const QDir pasta(QDir(vx::systemFolder()).filePath(QStringLiteral("Temporários")));
    if (!pasta.exists() && !QDir().mkpath(pasta.path()))
        throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta.path()).toStdString());
    Caminho = pasta.filePath(Nome);
    // C++ does not run the destructor of an object whose constructor throws, so a partly written
    // PDF has to be removed here before the error goes on.
    try {
        vx::report::writePdf(Relatorio, Caminho);
        // The content is read at once, so sending the mail later needs only Base64 and not the
        // file.
        Base64 = Converter_Arquivo_em_Base64(Caminho);
    } catch (...) {
        QFile::remove(Caminho);
        throw;
    }
}

// The object owns the file, which is why it cannot be copied: a copy's destructor would delete the
// PDF under the other. A failed removal is ignored.
TAnexo_PDF::~TAnexo_PDF()
{
    QFile::remove(Caminho);
}

Resposta_Comando Enviar_EMail_Externo_Anexo(const QString &Endereco, const QString &Assunto, const QString &Corpo,
                                            const TAnexo_PDF &Anexo)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("email_sender_externo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("assunto"), Assunto);
    Adicionar_Elemento_XML(comando, QStringLiteral("body_text"), Corpo);
    Adicionar_Elemento_XML(comando, QStringLiteral("to_adress"), Endereco);
    // Mails with an attachment go out as plain text; the caller has no choice of HTML here.
    Adicionar_Elemento_XML(comando, QStringLiteral("formato_html"), QStringLiteral("N"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    // Carries the Base64 text just as the constructor produced it, so the attachment object must
    // be complete before this call.
    Adicionar_Elemento_XML(comando, QStringLiteral("anexo_encriptado"), Anexo.Base64);
    Adicionar_Elemento_XML(comando, QStringLiteral("nome_anexo_encriptado"), Anexo.Nome);
    return Executar_Comando(Enviar_Comando_Geral, comando);
}

QStringList TEMail_Escrito::Destinatarios(const QStringList &Outros) const
{
    QStringList lista;
    // Either the ticked box or a text in the blind copy field adds the sender.
    if (Copia_Oculta_Marcada || !Copia_Oculta.isEmpty())
        lista << QString::number(frmMain->Entidade_Atual);
    // Duplicates are kept. With sender 7 asking for the blind copy, 12 added and 7 among Outros,
    // the list is 7, 12, 7, and mailing it by id would send user 7 two messages.
    return lista << IDs_Para << IDs_Com_Copia << Outros;
}

TEMail_Escrito Escrever_EMail(QWidget *Dono, const TEMail_Rascunho &Rascunho)
{
    TEMail_Escrito escrito;
    // The first callback fills the window and the second reads it. Both capture locals by
    // reference, so they may run only during this call. If the second does not run, escrito stays
    // empty and Enviado() is false.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Envio_EMail"), Dono,
        [&](QWidget &janela) {
            // Properties and child controls are found by text names, which the compiler cannot
            // check. A control that is not found is skipped, so renaming one in the form silently
            // loses its part of the draft.
            janela.setProperty("Email_Texto", Rascunho.Corpo);
            janela.setProperty("E_Mail_Para", Rascunho.Para_Logins);
            janela.setProperty("E_Mail_Com_Copia", Rascunho.Com_Copia);
            janela.setProperty("Habilitar_Botao_btnMail_Para", Rascunho.Mais_Destinatarios);
            // The notices break their lines with CR or CR LF, which a text box does not show as
            // such: it shows line breaks, and the text comes back with the notice's own break.
            if (auto *e = janela.findChild<QTextEdit *>(QStringLiteral("richObservacao_Finalizado"))) {
                // CR LF must be replaced before the single CR, or each pair would show as two line
                // breaks. The copy is needed because replace changes the string in place and the
                // draft is const.
                e->setPlainText(QString(Rascunho.Corpo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
                e->setEnabled(!Rascunho.Corpo_Fixo);
            }
            if (auto *e = janela.findChild<QLineEdit *>(QStringLiteral("editAssunto_EMail"))) {
                e->setText(Rascunho.Assunto);
                e->setEnabled(!Rascunho.Assunto_Fixo);
            }
            if (auto *e = janela.findChild<QTextEdit *>(QStringLiteral("richEMail_Para"))) {
                // Names are for display only; the logins travel in the E_Mail_Para property set
                // above.
                e->setPlainText(Rascunho.Para_Nomes.isEmpty() ? Rascunho.Para_Logins : Rascunho.Para_Nomes);
                e->setEnabled(false);
            }
            if (auto *e = janela.findChild<QTextEdit *>(QStringLiteral("richEMail_Com_Copia")))
                e->setPlainText(Rascunho.Com_Copia);
            if (auto *b = janela.findChild<QAbstractButton *>(QStringLiteral("btnMail_Para")))
                b->setEnabled(Rascunho.Mais_Destinatarios);
            if (auto *b = janela.findChild<QAbstractButton *>(QStringLiteral("btnCancelar")); b && Rascunho.Sem_Cancelar)
                b->setEnabled(false);
        },
        [&](QWidget &janela) {
            // CR LF is reduced to LF first so that a Quebra of CR LF does not produce CR CR LF.
            // With the default CR, "a", CR LF, "b" comes back as "a", CR, "b".
            escrito.Texto = janela.property("Email_Texto").toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), Rascunho.Quebra);
            escrito.Assunto = janela.property("E_Mail_Assunto").toString();
            escrito.Para = janela.property("E_Mail_Para").toString();
            escrito.Com_Copia = janela.property("E_Mail_Com_Copia").toString();
            escrito.Copia_Oculta = janela.property("E_Mail_Copia_Oculta").toString();
            escrito.IDs_Para = janela.property("Vetor_E_Mail_Para").toStringList();
            escrito.IDs_Com_Copia = janela.property("Vetor_Email_ComCopia").toStringList();
            // Without this check box the flag stays false, and only a text in Copia_Oculta can
            // then add the sender to the recipients.
            if (auto *c = janela.findChild<QAbstractButton *>(QStringLiteral("chek_ComCopiaOculta")))
                escrito.Copia_Oculta_Marcada = c->isChecked();
        });
    return escrito;
}
