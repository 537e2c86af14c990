// E-mail commands, user lookups and attachments, against the in-process server and its outbox.

#include "client/shell/EMail.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "server/commands/Commands.h"
#include "server/core/ServerCore.h"
#include "tests/support/ClientSession.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Drives the shell's e-mail functions through a ClientSession, whose in-process server records
// each command, then checks the command text and what the server did with it. The Base64 cases
// check the file conversion alone, and the EMail cases check the XML that the client sends and the
// user lookups behind it. The EMailServer cases go on to the outbox table VX_EMail_Saida and the
// .eml files. Tests that send mail declare a MailFolder before the session, so the session is
// destroyed first, while the environment variable still points to an existing folder.
const char *kUsuarios = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Endereco_EMail_Externo) VALUES
  (2, 'Ana Souza', 'ana', 'ana@fornecedor.com.br'),
  (3, 'Bob Lima', 'bob', NULL),
  (4, 'Sem Correio', '', NULL),
  (5, 'Tim O''Brien', 'o''brien', '');
)";

// Since 37 is odd, the sequence 11, 48, 85, ... goes through all 256 byte values before it
// repeats. Zeros, line breaks and bytes above 127 therefore occur in longer content, and a
// conversion that treated the data as text would show up.
QByteArray bytesOfSize(int size)
{
    QByteArray b;
    for (int i = 0; i < size; ++i)
        b.append(char((i * 37 + 11) % 256));
    return b;
}

// The QFile is closed when the function returns, which flushes the bytes, so the caller can read
// the path at once. The folder must outlive every use of the path, because QTemporaryDir removes
// its contents when destroyed.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// The prefix has no closing bracket on purpose: it matches both email_sender and
// email_sender_externo, while the select_generico commands of the user lookups are passed over.
// The order is the order of sending, which the tests rely on when they index the list.
QStringList emailCommands(const TestServer &server)
{
    QStringList out;
    for (const RecordedCommand &c : server.commands())
        if (c.input.startsWith(QLatin1String("<email_sender")))
            out << c.input;
    return out;
}

// Points the server's mail folder at a folder of the test while it lives.
class MailFolder {
public:
    // The old value alone can't tell an unset variable from one set to an empty text, so had_
    // records that separately. Both are read before the body overwrites the variable.
    MailFolder() : previous_(qgetenv("VANDRELUX_MAIL_DIR")), had_(qEnvironmentVariableIsSet("VANDRELUX_MAIL_DIR"))
    {
        qputenv("VANDRELUX_MAIL_DIR", dir_.path().toLocal8Bit());
    }
    // Members are destroyed after this body runs, so the variable is put back before dir_ deletes
    // the folder.
    ~MailFolder()
    {
        if (had_)
            qputenv("VANDRELUX_MAIL_DIR", previous_);
        else
            qunsetenv("VANDRELUX_MAIL_DIR");
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool had_;
};

// A file that can't be opened reads as empty, so a caller that expects content fails at its own
// check instead of here.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The decoded content of the attachment part of an .eml written by the server.
QByteArray attachmentOf(const QByteArray &eml)
{
    // The search for the blank line starts at this header, so the blank lines that end the message
    // headers and the text part are not taken for the start of the attachment.
    const qsizetype disposition = eml.indexOf("Content-Disposition: attachment");
    if (disposition < 0)
        return {};
    const qsizetype start = eml.indexOf("\r\n\r\n", disposition) + 4;
    // The Base64 alphabet has no hyphen, so the first double hyphen after the content belongs to
    // the closing boundary.
    const qsizetype end = eml.indexOf("--", start);
    QByteArray b64 = eml.mid(start, end - start);
    b64.replace("\r\n", "");
    return QByteArray::fromBase64(b64);
}

} // namespace

// One byte gives 8 bits, which fill two characters of 6 bits with four zero bits added: 0x41 is
// 010000 01, read as 010000 and 010000, both 16, the letter Q. Two pad signs complete the group of
// four.
TEST(Base64, OneByteFile_FourCharactersEndingInTwoPadSigns)
{
    QTemporaryDir dir;
    const QString b64 = Converter_Arquivo_em_Base64(writeFile(dir, "um.bin", "A"));
    EXPECT_EQ(b64.size(), 4);
    EXPECT_TRUE(b64.endsWith("==")) << b64.toStdString();
    EXPECT_EQ(b64, "QQ==");
}

TEST(Base64, LongFile_LinesOf76CharactersJoinedByCrLf)
{
    QTemporaryDir dir;
    // A line of 76 characters holds 57 bytes. Of the 100 bytes, 43 are left for the second line:
    // 15 groups of three, the last one padded, make 60 characters.
    const QByteArray content = bytesOfSize(100);
    const QString b64 = Converter_Arquivo_em_Base64(writeFile(dir, "cem.bin", content));
    const QStringList lines = b64.split("\r\n");
    ASSERT_EQ(lines.size(), 2) << b64.toStdString();
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines[1].size(), 60);
    EXPECT_EQ(QByteArray::fromBase64(b64.toLatin1()), content);

    // Exactly one full line: no separator after it.
    EXPECT_EQ(Converter_Arquivo_em_Base64(writeFile(dir, "57.bin", bytesOfSize(57))).size(), 76);
    // An empty file is not an error: it gives an empty text, unlike the missing file in the next
    // test, which throws.
    EXPECT_EQ(Converter_Arquivo_em_Base64(writeFile(dir, "vazio.bin", QByteArray())), QString());
}

TEST(Base64, UnreadableFile_ThrowsNamingTheFile)
{
    try {
        // If the call returns, FAIL ends the test. The exception has to carry the path, since the
        // message is what tells which attachment could not be read.
        Converter_Arquivo_em_Base64("/nao/existe/anexo.pdf");
        FAIL() << "a missing file was converted";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("/nao/existe/anexo.pdf"), std::string::npos);
    }
}

TEST(EMail, EnviarEMail_SendsTheCommandWithItsChildrenInOrder)
{
    MailFolder mail;
    ClientSession session;
    // The recipients cover the trimming: outer blanks go, but the semicolon after bob stays in the
    // command. The subject and text cover the escaping, where the opening bracket and the
    // ampersand are replaced and the closing bracket is left as it is.
    Enviar_EMail(" ana;bob; ", "carla", "", "Pedido <123>", "Texto & mais", true);
    Enviar_EMail("ana", "", "", "S", "C", false);
    const QStringList sent = emailCommands(session.server);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], "<email_sender><toadress_list>ana;bob;</toadress_list><tocopy_adress_list>carla</tocopy_adress_list>"
                       "<toblind_copy_adress_list/><subject>Pedido &lt;123></subject><body_text>Texto &amp; mais</body_text>"
                       "<id_empresa>1</id_empresa><envio_de_email_forcado>-1</envio_de_email_forcado></email_sender>");
    // The forced flag travels as -1 for true and 0 for false, while the outbox stores the forced
    // message as S.
    EXPECT_TRUE(sent[1].endsWith("<envio_de_email_forcado>0</envio_de_email_forcado></email_sender>"));
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VX_EMail_Saida WHERE Comando = 'email_sender'"), "2");
    EXPECT_EQ(session.server.value("SELECT Envio_Forcado FROM VX_EMail_Saida ORDER BY ID_EMail_Saida"), "S");
}

TEST(EMail, EnviarEMailExterno_SendsTheCommandWithItsChildrenInOrder)
{
    MailFolder mail;
    // The 7 is the session's user and comes back as id_entidade in the expected command. The
    // external command carries the sender's id, which email_sender does not.
    ClientSession session(QString(), 1, 7);
    session.server.grant({"VD_Pedido_Venda"});
    Enviar_EMail_Externo("cliente@empresa.com.br", "Cotação", "<b>Olá</b>", true);
    const QStringList sent = emailCommands(session.server);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], "<email_sender_externo><assunto>Cotação</assunto><body_text>&lt;b>Olá&lt;/b></body_text>"
                       "<to_adress>cliente@empresa.com.br</to_adress><formato_html>S</formato_html>"
                       "<id_empresa>1</id_empresa><id_entidade>7</id_entidade></email_sender_externo>");
}

TEST(EMail, EnviarEMailEntidades_OutsideAddressFirstThenLoginElseNothing)
{
    MailFolder mail;
    ClientSession session(QString::fromUtf8(kUsuarios));
    session.server.grant({"VD_Pedido_Venda"});
    // The two flags are separate: the first is the forced flag, seen as -1 in Bob's command, and
    // the second is the HTML flag, seen as N in Ana's. Three ids therefore give two commands.
    Enviar_EMail_Entidades("Aviso", "Corpo", true, false, {"2", "3", "4"});
    const QStringList sent = emailCommands(session.server);
    ASSERT_EQ(sent.size(), 2) << sent.join("\n").toStdString();
    // Ana has both an outside address and a login: only the outside message.
    EXPECT_TRUE(sent[0].startsWith("<email_sender_externo>"));
    EXPECT_TRUE(sent[0].contains("<to_adress>ana@fornecedor.com.br</to_adress><formato_html>N</formato_html>"));
    // Bob has only a login; the forced flag applies to him.
    EXPECT_EQ(sent[1], "<email_sender><toadress_list>bob</toadress_list><tocopy_adress_list/><toblind_copy_adress_list/>"
                       "<subject>Aviso</subject><body_text>Corpo</body_text><id_empresa>1</id_empresa>"
                       "<envio_de_email_forcado>-1</envio_de_email_forcado></email_sender>");
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VX_EMail_Saida"), "2");
    // User 4 has neither: nothing is sent for him.
}

TEST(EMail, EnviarEMailEntidades_IdThatIsNotANumberThrows)
{
    ClientSession session(QString::fromUtf8(kUsuarios));
    session.server.grant({"VD_Pedido_Venda"});
    // The id must be a number before a user can be looked up. The conversion error reaches the
    // caller, and no e-mail command has been sent by then.
    EXPECT_THROW(Enviar_EMail_Entidades("A", "B", false, false, {"dois"}), vx::ConvertError);
    EXPECT_TRUE(emailCommands(session.server).isEmpty());
}

TEST(EMail, Lookups_FindUsersAndGiveEmptyOrZeroOtherwise)
{
    ClientSession session(QString::fromUtf8(kUsuarios));
    session.server.grant({"VD_Pedido_Venda"});
    EXPECT_EQ(Retornar_Login_Entidade(3), "bob");
    EXPECT_EQ(Retornar_EMail_Externo_Entidade(2), "ana@fornecedor.com.br");
    EXPECT_EQ(Retornar_EMail_Externo_Entidade(3), "");
    EXPECT_EQ(Retornar_Login_Entidade(99), "");
    // The apostrophe has to be doubled inside the select, as in the fixture, or it would end the
    // SQL literal early and user 5 would not be found.
    EXPECT_EQ(Retornar_ID_Entidade_do_Login("o'brien"), 5);
    EXPECT_EQ(Retornar_ID_Entidade_do_Login("ninguem"), 0);
    // This reads the last recorded command, so it must directly follow the lookup of ninguem. The
    // double blanks in the sentence are part of the expected text.
    EXPECT_EQ(session.server.commands().back().input,
              "<select_generico><sentenca_sql>Select ID_Entidade  From CA_Entidade  Where Login_Entidade = 'ninguem'"
              "</sentenca_sql></select_generico>");
    // A failing select (here: the server refuses it) reads as no user, without an error.
    session.server.reply("Geral", "select_generico", "<select_generico><mensagem_rejeicao>x</mensagem_rejeicao></select_generico>");
    // Bob was found at the start of this test, so the empty result comes from the refusal and not
    // from the data.
    EXPECT_EQ(Retornar_Login_Entidade(3), "");
}

TEST(EMail, ConverterLogins_KeepsTheIdsOfExistingLoginsInOrder)
{
    ClientSession session(QString::fromUtf8(kUsuarios));
    session.server.grant({"VD_Pedido_Venda"});
    // Blank pieces are skipped and the unknown login x is dropped without an error. A blank piece
    // must not be looked up as an empty login, because user 4 has one and would turn up in the
    // result.
    EXPECT_EQ(Converter_Logins_em_IDs_Entidade("ana; ;bob;;x"), QStringList({"2", "3"}));
    EXPECT_EQ(Converter_Logins_em_IDs_Entidade("bob;ana;"), QStringList({"3", "2"}));
    EXPECT_TRUE(Converter_Logins_em_IDs_Entidade("").isEmpty());
}

TEST(EMailServer, ExternalWithAttachment_OutboxRowAndEmlKeepTheBytes)
{
    MailFolder mail;
    ClientSession session;
    QTemporaryDir dir;
    // 5000 bytes take 88 Base64 lines, so the round trip also covers the joining and removal of
    // many line breaks.
    const QByteArray pdf = bytesOfSize(5000);
    const QString path = writeFile(dir, "Relatório 12.pdf", pdf);

    // Senders with attachments build the command themselves, the attachment after id_entidade.
    QDomDocument comando;
    Criar_Raiz_XML(comando, "email_sender_externo");
    Adicionar_Elemento_XML(comando, "assunto", "Relatório de análise");
    Adicionar_Elemento_XML(comando, "body_text", "Segue o relatório.\r\nAtenciosamente");
    Adicionar_Elemento_XML(comando, "to_adress", "a@x.com.br; b@y.com.br");
    Adicionar_Elemento_XML(comando, "formato_html", "N");
    Adicionar_Elemento_XML(comando, "id_empresa", "1");
    Adicionar_Elemento_XML(comando, "id_entidade", "1");
    Adicionar_Elemento_XML(comando, "anexo_encriptado", Converter_Arquivo_em_Base64(path));
    Adicionar_Elemento_XML(comando, "nome_anexo_encriptado", "Relatório 12.pdf");
    const QString reply = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    EXPECT_TRUE(reply.startsWith("<email_sender_externo><id_email>")) << reply.toStdString();

    const vx::OpenResult rows = session.server.query(
        "SELECT Anexo, Nome_Anexo, Para, Arquivo_EML, Formato_HTML, ID_Entidade FROM VX_EMail_Saida");
    ASSERT_EQ(rows.rows.size(), 1u);
    const vx::Row &row = rows.rows[0];
    EXPECT_EQ(row[0].bytes(), pdf);
    EXPECT_EQ(row[1].toString(), "Relatório 12.pdf");
    // The row keeps the recipients as the client wrote them, with a semicolon, while the To header
    // of the message separates them with a comma.
    EXPECT_EQ(row[2].toString(), "a@x.com.br; b@y.com.br");
    EXPECT_EQ(row[4].toString(), "N");
    EXPECT_EQ(row[5].toInt(), 1);
    const QString eml = row[3].toString();
    EXPECT_TRUE(eml.startsWith(mail.path())) << eml.toStdString();
    ASSERT_TRUE(QFile::exists(eml));

    const QByteArray text = readAll(eml);
    EXPECT_TRUE(text.contains("\r\nTo: a@x.com.br, b@y.com.br\r\n"));
    EXPECT_TRUE(text.contains("Subject: =?UTF-8?B?" + QString("Relatório de análise").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(text.contains("Content-Type: multipart/mixed; boundary="));
    // The file name is percent-encoded byte by byte in UTF-8: the accented letter becomes C3 B3
    // and the blank becomes 20.
    EXPECT_TRUE(text.contains("filename*=UTF-8''Relat%C3%B3rio%2012.pdf"));
    EXPECT_EQ(attachmentOf(text), pdf);
}

TEST(EMailServer, ServerSidePath_IsKeptOnlyAsItsBaseName_AndNotRead)
{
    MailFolder mail;
    ClientSession session;
    const QString reply = Enviar_Comando_Geral(
        "<email_sender_externo><to_adress>nfe@cliente.com.br</to_adress><assunto>NF-e</assunto>"
        "<path_anexo>/srv/nfe/../../etc/35200101.xml</path_anexo><id_empresa>1</id_empresa><formato_html>N</formato_html>"
        "</email_sender_externo>");
    EXPECT_TRUE(reply.contains("<id_email>"));
    // A client's path never leads the mail host to another file: only its base name is kept.
    EXPECT_EQ(session.server.value("SELECT Caminho_Anexo FROM VX_EMail_Saida"), "35200101.xml");
    // The path gives no content: the row has no attachment bytes, the message just names the file
    // in a header of its own, and it stays a single part.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VX_EMail_Saida WHERE Anexo IS NULL"), "1");
    const QByteArray text = readAll(session.server.value("SELECT Arquivo_EML FROM VX_EMail_Saida"));
    EXPECT_TRUE(text.contains("X-Vandrelux-Anexo-Servidor: 35200101.xml\r\n"));
    EXPECT_FALSE(text.contains("multipart"));
}

TEST(EMailServer, MessageWithoutRecipientOrWithBadAttachment_IsRefusedAndNothingKept)
{
    MailFolder mail;
    ClientSession session;
    // The first command has a subject but no recipient. The second has a recipient, but its
    // attachment contains no Base64 character. Both must be refused before a row or a file is
    // written, which the two checks at the end confirm.
    EXPECT_TRUE(Enviar_Comando_Geral("<email_sender><subject>x</subject></email_sender>").contains("<mensagem_rejeicao>"));
    EXPECT_TRUE(Enviar_Comando_Geral("<email_sender_externo><to_adress>a@b.com</to_adress><anexo_encriptado>@@@</anexo_encriptado>"
                                     "</email_sender_externo>")
                    .contains("<mensagem_rejeicao>"));
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VX_EMail_Saida"), "0");
    EXPECT_TRUE(QDir(mail.path()).entryList(QDir::Files).isEmpty());
}

TEST(EMailServer, WithoutSetting_MailFolderIsBesideTheDatabaseFile)
{
    // This test needs the variable unset, so it saves and restores it by hand instead of using
    // MailFolder, which would set it.
    const QByteArray previous = qgetenv("VANDRELUX_MAIL_DIR");
    const bool had = qEnvironmentVariableIsSet("VANDRELUX_MAIL_DIR");
    qunsetenv("VANDRELUX_MAIL_DIR");
    QTemporaryDir dir;
    {
        // The core is used directly, without a client session, because the database must be a file
        // for the mail folder to have a place beside it. The block ends the core's life before the
        // folder is listed.
        vx::server::ServerCore core(vx::server::openSqlite(dir.filePath("vandrelux.db")));
        core.ensureSchema();
        vx::server::registerAllCommands(core);
        const QString reply = core.executeMethod("Executar_Geral_COM", "<email_sender><toadress_list>ana</toadress_list>"
                                                                        "<subject>Oi</subject><id_empresa>1</id_empresa></email_sender>");
        EXPECT_TRUE(reply.contains("<id_email>1</id_email>")) << reply.toStdString();
    }
    // The variable is restored before the ASSERT below, which would leave the test early on
    // failure and let the change reach later tests.
    if (had)
        qputenv("VANDRELUX_MAIL_DIR", previous);
    const QStringList files = QDir(dir.filePath("mail")).entryList({"*.eml"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // A new database gives the first message id 1, and the file name starts with that id padded to
    // eight digits.
    EXPECT_TRUE(files[0].startsWith("00000001-"));
    EXPECT_TRUE(readAll(dir.filePath("mail/" + files[0])).contains("\r\nTo: ana\r\nSubject: Oi\r\n"));
}
