/*
 * Runs the whole updater through runUpdater against an in-process application server and, for
 * transfers, a local FTP server. The Updater fixture redirects the system folder to a temporary
 * directory and replaces the connection factory and process starter with recorders; UpdaterFtp
 * adds the FTP side. Tests fill CA_Parametro, register the message boxes and windows they expect,
 * run, and then check the commands sent, the programs started and the files left. Inside a modal
 * handler the test calls activate to run the download, and a handler that does not call it leaves
 * the window without a transfer.
 */
#include "platform/update/ExecutableUpdate.h"
#include "updater/UVandrelux_Atualizador.h"
#include "updater/UfrmVandrelux_Atualizador_Mensagem.h"

#include "platform/files/VersionStamp.h"
#include "server/access/Publish.h"
#include "platform/ftp/tests/LocalFtpServer.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The expected commands are written out in full instead of reusing the updater's constants, so a
// change to the text sent, down to its double and trailing blanks, makes the comparisons fail.
const QString SelectVersao = QStringLiteral(
    "<select_generico><sentenca_sql>Select EXE_Cliente_Versao_Atual  From CA_Parametro </sentenca_sql></select_generico>");
const QString SelectFtp = QStringLiteral(
    "<select_generico><sentenca_sql>Select EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, "
    "EXE_Cliente_FTP_Porta  From CA_Parametro </sentenca_sql></select_generico>");
const QString SelectSha256 = QStringLiteral(
    "<select_generico><sentenca_sql>Select EXE_Cliente_SHA256  From CA_Parametro </sentenca_sql></select_generico>");

const QString NaoAtualizado = QStringLiteral("Seu sistema não foi atualizado... ");
const QString FalhaFtp = QStringLiteral("Problema de conexão/transferência do arquivo via protocolo FTP!");
const QString FalhaSha256 = QStringLiteral("O arquivo recebido via FTP não confere com o resumo SHA-256 publicado no servidor!");

// A stand-in client: a shell script carrying a version stamp that leaves a marker beside
// itself when it runs.
QByteArray clientProgram(const QString &version)
{
    // The stamp sits in a shell comment, so it can be read from the file without affecting the
    // script. $0 is the path the script was started by, so a client at /x/Vandrelux creates
    // /x/Vandrelux.iniciado.
    return "#!/bin/sh\n# VXVERSIONSTAMP:" + version.toLatin1() + "\ntouch \"$0.iniciado\"\n";
}

QString sha256(const QByteArray &content)
{
    // Gives 64 lowercase hex digits. One test passes them in upper case to show that the letter
    // case of a published digest does not matter.
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

QString quoted(const QString &text)
{
    // A null QString becomes the SQL word NULL, while an empty one that is not null becomes ''.
    // Quotes inside the text are not doubled, so values given here must not contain any.
    return text.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Listening on port 0 makes the system choose a free port. The probe closes when it goes out of
// scope, so a later connection to that number finds no listener.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Everything a run touches is held here: the folder, the server and the records of hosts and
// started programs. A test that loops over cases has to clear the records it checks, because they
// otherwise keep growing across runs.
class Updater : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<SystemFolder>(dir.path());
        // Records the host name and ignores protocol and port. An empty hosts list therefore
        // proves that the run ended before a connection was opened.
        TVandrelux_Atualizador::setConnectionFactory([this](const QString &host, const QString &, const QString &) {
            hosts << host;
            return std::make_unique<vx::server::InProcessConnection>(server.core());
        });
        TVandrelux_Atualizador::setProcessStarter([this](const QString &program) { started << program; });
    }

    void TearDown() override
    {
        // Both lambdas capture this fixture and are stored in process-wide objects, so they have
        // to be removed before the fixture is destroyed.
        TVandrelux_Atualizador::setConnectionFactory({});
        TVandrelux_Atualizador::setProcessStarter({});
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("Vandrelux_Cliente.ini")); }
    QString clientPath() const { return dir.filePath(QStringLiteral("Vandrelux")); }

    // The default text gives only the host name, which is the one setting whose absence stops the
    // updater.
    void writeIni(const QByteArray &text = "[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=em-processo\r\n")
    {
        writeFile(iniPath(), text);
    }

    void installClient(const QByteArray &content)
    {
        writeFile(clientPath(), content);
        // Adds the owner's execute right to the permissions the new file already has, as an
        // installed client would have it.
        QFile::setPermissions(clientPath(), QFile::permissions(clientPath()) | QFile::ExeOwner);
    }

    // The one row of CA_Parametro (NULL for a null QString).
    void parametros(const QString &versao, int porta = 21, const QString &sha = QStringLiteral("00"),
                    const QString &usuario = QStringLiteral("user"), const QString &senha = QStringLiteral("pass"),
                    const QString &textoPorta = {})
    {
        // The old row is deleted first, so a repeated call replaces the settings instead of adding
        // a second row. The arguments go to arg in one call, which substitutes them in a single
        // pass; a percent sign inside a value is not taken for a placeholder. A textoPorta that is
        // not empty takes the place of the number, which allows a port such as "vinte".
        server.exec(QStringLiteral("DELETE FROM CA_Parametro;\n"
                                   "INSERT INTO CA_Parametro (EXE_Cliente_Versao_Atual, EXE_Cliente_FTP_Endereco, "
                                   "EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Porta, EXE_Cliente_SHA256) "
                                   "VALUES (%1, '127.0.0.1', %2, %3, %4, %5);")
                        .arg(quoted(versao), quoted(usuario), quoted(senha),
                             quoted(textoPorta.isEmpty() ? QString::number(porta) : textoPorta), quoted(sha)));
    }

    // Whatever the run left in the system folder besides the settings and the client.
    QStringList leftovers() const
    {
        // Hidden files are listed too, so a partial download left under a dotted name would be
        // noticed. Subfolders are not listed.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("Vandrelux_Cliente.ini"));
        names.removeAll(QStringLiteral("Vandrelux"));
        return names;
    }

    QTemporaryDir dir;
    TestServer server;
    QStringList started;
    QStringList hosts;

private:
    // Declared after dir and therefore destroyed before it, so the redirection ends while the
    // temporary directory still exists.
    std::unique_ptr<SystemFolder> folder_;
};

// The download window as the updater shows it, activated: its first activation scheduled
// the download, which runs now.
void activate(TfrmVandrelux_Atualizador_Mensagem &w)
{
    // A failed ASSERT leaves only this helper, and the calling handler carries on with its own
    // checks.
    ASSERT_TRUE(w.tmrAtivacao.isActive()) << "the first activation schedules the download";
    // Fires the timer by hand, so FormActivate has finished when the call returns and the handler
    // can look at its results at once.
    w.tmrAtivacao.fire();
    EXPECT_FALSE(w.isVisible()) << "the window closes itself when done";
}

} // namespace

TEST_F(Updater, MissingSettingsFile_ShowsItsMessageAndStartsNothing)
{
    Messages messages;
    messages.expect(Error, QStringLiteral("O arquivo \"%1\" não existe !!!").arg(iniPath()));
    EXPECT_EQ(runUpdater(), 1);
    // The settings are read before the connection is made, so neither the factory nor the server
    // may have seen anything.
    EXPECT_TRUE(hosts.isEmpty());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(server.commands().empty());
}

TEST_F(Updater, SettingsWithoutHostName_ShowsMissingInformationAndConnectsNot)
{
    // Three ways to lack a host name: the key in another section, the section without the key, and
    // the key with an empty value. All of them must give the same message.
    const QByteArray inis[] = {
        "[OUTRA]\r\nServidor_DataSnap_HostName=servidor\r\n",
        "[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_Port=211\r\n",
        "[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=\r\n",
    };
    for (const QByteArray &ini : inis) {
        SCOPED_TRACE(ini.toStdString());
        writeIni(ini);
        Messages messages;
        messages.expect(Error, QStringLiteral("Faltam informações na seção SERVIDOR_DATASNAP, no arquivo ") + iniPath()
                                   + QStringLiteral(" !!!"));
        EXPECT_EQ(runUpdater(), 1);
    }
    // Checked after the loop, because the lists collect over all three runs and one connection in
    // any of them would show.
    EXPECT_TRUE(hosts.isEmpty());
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(Updater, EqualVersions_StartsTheClientAtOnceWithoutWindowOrFtpSettings)
{
    writeIni();
    installClient(clientProgram(QStringLiteral("1.0.0.21")));
    parametros(QStringLiteral("1.0.0.21"));
    EXPECT_EQ(runUpdater(), 0); // the strict modal hook fails the test on any window
    EXPECT_EQ(hosts, QStringList{QStringLiteral("em-processo")});
    // A single command proves that the FTP account and the digest are not requested when no
    // download is due.
    EXPECT_EQ(server.commandTexts(), QStringList{SelectVersao});
    EXPECT_EQ(server.commands().front().method, QStringLiteral("Executar_Geral_COM"));
    EXPECT_EQ(started, QStringList{clientPath()});
}

TEST_F(Updater, ClientMissing_AsksNoVersionAndOpensTheDownloadWindowWithTheFtpAccount)
{
    writeIni();
    // The values differ from the defaults of parametros, so a field filled from the wrong column
    // would be noticed. The digest only has to be non-empty here, as nothing is transferred.
    parametros(QStringLiteral("1.0.0.21"), 2121, QStringLiteral("ab12"), QStringLiteral("baixador"), QStringLiteral("s3nha"));
    Modals modals;
    modals.expect<TfrmVandrelux_Atualizador_Mensagem>(
        QStringLiteral("frmVandrelux_Atualizador_Mensagem"), [](TfrmVandrelux_Atualizador_Mensagem &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Atualizando Sistema Vandrelux"));
            EXPECT_EQ(w.Host_FTP, QStringLiteral("127.0.0.1"));
            EXPECT_EQ(w.Porta_FTP, 2121);
            EXPECT_EQ(w.Usuario_FTP, QStringLiteral("baixador"));
            EXPECT_EQ(w.Senha_FTP, QStringLiteral("s3nha"));
            EXPECT_EQ(w.SHA256_Cliente, QStringLiteral("ab12"));
            EXPECT_EQ(w.Mensagem_Download, QString());
            // The timer is running but is not fired, so the window closes before FormActivate has
            // run.
            EXPECT_TRUE(w.tmrAtivacao.isActive());
        });
    EXPECT_EQ(runUpdater(), 0);
    EXPECT_EQ(server.commandTexts(), (QStringList{SelectFtp, SelectSha256}));
    EXPECT_TRUE(started.isEmpty()) << "closed before its activation ran, the window downloads nothing";
}

// Each case states whether a download is expected and whether the server is asked for its version.
// The two differ for the client without a stamp: the local check already decides, so a download
// follows without the version select.
TEST_F(Updater, VersionCheck_DownloadsExactlyWhenTheTextsDiffer)
{
    struct Case {
        const char *name;
        QByteArray installed;
        bool row;
        QString stored;
        bool download;
        bool versionAsked;
    };
    const Case cases[] = {
        {"same text", clientProgram(QStringLiteral("1.0.0.21")), true, QStringLiteral("1.0.0.21"), false, true},
        {"stored with a trailing blank", clientProgram(QStringLiteral("1.0.0.21")), true, QStringLiteral("1.0.0.21 "), true, true},
        {"other version", clientProgram(QStringLiteral("1.0.0.21")), true, QStringLiteral("1.0.0.22"), true, true},
        {"no stored version", clientProgram(QStringLiteral("1.0.0.21")), true, QString(), true, true},
        {"empty reply", clientProgram(QStringLiteral("1.0.0.21")), false, QString(), true, true},
        {"client without stamp", "#!/bin/sh\nexit 0\n", true, QStringLiteral("1.0.0.21"), true, false},
    };
    writeIni();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        installClient(c.installed);
        // Emptied in every pass, so a case without a row does not inherit the row of the case
        // before it.
        server.exec(QStringLiteral("DELETE FROM CA_Parametro;"));
        if (c.row)
            parametros(c.stored);
        // Drops the commands recorded so far, so the checks below see only those of this run.
        server.clearRecords();
        started.clear();
        Modals modals;
        // The handler does nothing, so the window closes without a transfer and no program is
        // started. Where no download is due, no window is registered and one that opened would
        // fail the test.
        if (c.download)
            modals.expect(QStringLiteral("frmVandrelux_Atualizador_Mensagem"), [](QWidget &) {});
        EXPECT_EQ(runUpdater(), 0);
        modals.verify();
        EXPECT_EQ(server.commandTexts().contains(SelectVersao), c.versionAsked);
        EXPECT_EQ(server.commandTexts().contains(SelectFtp), c.download);
        EXPECT_EQ(started, c.download ? QStringList() : QStringList{clientPath()});
    }
}

// No row is inserted and no client is installed, so the first select sent is the one for the FTP
// account and its reply is empty. The digest is then not requested, and the exit code stays 0
// because the window itself reports the problem.
TEST_F(Updater, EmptyFtpSettingsReply_ReportsTheServerProblemAndStartsNothing)
{
    writeIni();
    Messages messages;
    messages.expect(Information, NaoAtualizado + QStringLiteral("Problema de Conexão com o Servidor DataSnap!!!"));
    Modals modals;
    modals.expect<TfrmVandrelux_Atualizador_Mensagem>(QStringLiteral("frmVandrelux_Atualizador_Mensagem"),
                                                      [](TfrmVandrelux_Atualizador_Mensagem &w) {
                                                          EXPECT_EQ(w.Host_FTP, QString());
                                                          activate(w);
                                                          EXPECT_EQ(w.IdFTP_Vandrelux_Atualizador, nullptr) << "no FTP session";
                                                      });
    EXPECT_EQ(runUpdater(), 0);
    EXPECT_EQ(server.commandTexts(), QStringList{SelectFtp});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(clientPath()));
}

TEST_F(Updater, FtpPortNotAWholeNumber_EndsWithItsErrorAndStartsNothing)
{
    writeIni();
    // The number 0 is not used, because the text in the last argument replaces it.
    parametros(QStringLiteral("1.0.0.21"), 0, QStringLiteral("00"), QStringLiteral("user"), QStringLiteral("pass"),
               QStringLiteral("vinte"));
    Messages messages;
    messages.expect(Error, QStringLiteral("A porta FTP \"vinte\" informada pelo servidor não é um número inteiro."));
    // The port is converted before the digest is requested and before the window is shown, so the
    // failure arrives as an exception and no modal is registered.
    EXPECT_EQ(runUpdater(), 1);
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(Updater, ServerRefusal_EndsWithItsTextAndStartsNothing)
{
    writeIni();
    installClient(clientProgram(QStringLiteral("1.0.0.21")));
    // The reply is not empty, so it passes the empty checks and is parsed. It has no item element,
    // which makes Valor_Resultado throw the text of mensagem_rejeicao.
    server.reply(QStringLiteral("Geral"), QStringLiteral("select_generico"),
                 QStringLiteral("<select_generico><mensagem_rejeicao>Banco fora do ar</mensagem_rejeicao></select_generico>"));
    Messages messages;
    messages.expect(Error, QStringLiteral("Banco fora do ar"));
    EXPECT_EQ(runUpdater(), 1);
    EXPECT_TRUE(started.isEmpty());
}

namespace {

// Keeps an old and a new client ready. The new one carries 200000 bytes of filler after its stamp,
// so it is larger than the old one, and half of it still contains the stamp.
class UpdaterFtp : public Updater {
protected:
    void SetUp() override
    {
        Updater::SetUp();
        // Stops the test at once when the FTP server did not start, instead of letting the cases
        // fail later with misleading transfer errors.
        ASSERT_TRUE(ftp.started()) << ftp.error().toStdString();
        writeIni();
    }

    QString remoteClient() const { return QDir(ftp.root()).filePath(QStringLiteral("Vandrelux")); }

    LocalFtpServer ftp;
    const QByteArray oldClient = clientProgram(QStringLiteral("1.0.0.21"));
    const QByteArray newClient = clientProgram(QStringLiteral("1.0.0.22")) + "# " + QByteArray(200000, 'x') + "\n";
};

} // namespace

TEST_F(UpdaterFtp, NewClient_IsDownloadedVerifiedMadeExecutableRenamedIntoPlaceAndStarted)
{
    for (const bool oldInstalled : {false, true}) {
        SCOPED_TRACE(oldInstalled ? "old client installed" : "no client installed");
        // The first pass leaves the new client in place. It has to go, or the second pass would
        // not start from the state it names.
        QFile::remove(clientPath());
        if (oldInstalled)
            installClient(oldClient);
        writeFile(remoteClient(), newClient);
        // The digest is published in upper case, so the run succeeds only if the comparison
        // ignores letter case.
        parametros(QStringLiteral("1.0.0.22"), ftp.port(), sha256(newClient).toUpper());
        server.clearRecords();
        started.clear();
        Modals modals;
        modals.expect<TfrmVandrelux_Atualizador_Mensagem>(
            QStringLiteral("frmVandrelux_Atualizador_Mensagem"), [&](TfrmVandrelux_Atualizador_Mensagem &w) {
                activate(w);
                EXPECT_EQ(w.Mensagem_Download, QString());
                // The window has closed by now, so isVisible would be false either way.
                // isVisibleTo tells whether the bar would show if its window did.
                EXPECT_EQ(w.ggProgresso->isVisibleTo(&w), oldInstalled) << "the gauge shows only against an old client";
                if (oldInstalled) {
                    // The maximum of the bar comes from the old client, not from the file that was
                    // received.
                    EXPECT_EQ(w.bytesToTransfer, oldClient.size());
                    EXPECT_EQ(w.ggProgresso->value(), w.ggProgresso->maximum()) << "a larger client fills the bar";
                }
            });
        EXPECT_EQ(runUpdater(), 0);
        modals.verify();
        EXPECT_EQ(readFile(clientPath()), newClient);
        EXPECT_TRUE(QFile::permissions(clientPath()).testFlags(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        EXPECT_EQ(vx::readVersionStamp(clientPath()), QStringLiteral("1.0.0.22"));
        EXPECT_EQ(started, QStringList{clientPath()});
        EXPECT_EQ(leftovers(), QStringList());
        // Without an installed client the version is not asked for, so the list begins with the
        // FTP select.
        EXPECT_EQ(server.commandTexts(),
                  oldInstalled ? (QStringList{SelectVersao, SelectFtp, SelectSha256}) : (QStringList{SelectFtp, SelectSha256}));
    }
}

TEST_F(UpdaterFtp, PublishedRelease_IsTheOneTheUpdaterAccepts_AnyOtherFileIsRefused)
{
    installClient(oldClient);
    // The row starts with the old version and no digest. As it stands it would start the old
    // client at once, so the download below depends on what publishRelease writes.
    parametros(QStringLiteral("1.0.0.21"), ftp.port(), QString());
    // The administrator places the new client on the FTP server and publishes it there.
    writeFile(remoteClient(), newClient);
    const QString published = dir.filePath(QStringLiteral("publicado"));
    writeFile(published, newClient);
    // The returned digest must be that of the file on the FTP server, because both were written
    // from the same bytes.
    EXPECT_EQ(vx::server::publishRelease(server.core(), vx::server::Release::Client, published, QStringLiteral("1.0.0.22")),
              sha256(newClient));
    EXPECT_EQ(server.value("SELECT EXE_Cliente_Versao_Atual FROM CA_Parametro"), QStringLiteral("1.0.0.22"));
    Modals modals;
    modals.expect<TfrmVandrelux_Atualizador_Mensagem>(QStringLiteral("frmVandrelux_Atualizador_Mensagem"),
                                                      [&](TfrmVandrelux_Atualizador_Mensagem &w) {
                                                          activate(w);
                                                          EXPECT_EQ(w.Mensagem_Download, QString());
                                                      });
    EXPECT_EQ(runUpdater(), 0);
    modals.verify();
    EXPECT_EQ(readFile(clientPath()), newClient);
    EXPECT_EQ(started, QStringList{clientPath()});

    // Someone else's file on the FTP server, under the published version, is not installed.
    started.clear();
    installClient(oldClient);
    // The foreign file carries the published version stamp, so only the digest can tell it from
    // the real release.
    writeFile(remoteClient(), clientProgram(QStringLiteral("1.0.0.22")) + "# alheio\n");
    Messages messages;
    messages.expect(Information, NaoAtualizado + FalhaSha256);
    Modals refused;
    refused.expect<TfrmVandrelux_Atualizador_Mensagem>(QStringLiteral("frmVandrelux_Atualizador_Mensagem"),
                                                       [](TfrmVandrelux_Atualizador_Mensagem &w) { activate(w); });
    // A refused file is reported by the window and not thrown, which is why the exit code is 0.
    EXPECT_EQ(runUpdater(), 0);
    messages.verify();
    refused.verify();
    EXPECT_EQ(readFile(clientPath()), oldClient);
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(UpdaterFtp, FailedOrUnverifiedDownload_LeavesTheOldClientAndStartsNothing)
{
    struct Case {
        const char *name;
        QByteArray remote; // empty: no file on the server
        QString sha;
        QString password;
        bool reachable;
        QString message;
    };
    const QByteArray truncated = newClient.left(newClient.size() / 2);
    // The truncated and wrong-digest cases complete their transfer and fail at the digest. The
    // case without a digest is reported before any FTP session is opened. The last three fail in
    // the session itself, at log-in, at the file and at the connection.
    const Case cases[] = {
        {"truncated file", truncated, sha256(newClient), QStringLiteral("pass"), true, FalhaSha256},
        {"wrong digest", newClient, sha256("outro arquivo"), QStringLiteral("pass"), true, FalhaSha256},
        {"no digest published", newClient, QString(), QStringLiteral("pass"), true,
         QStringLiteral("O servidor não publica o resumo SHA-256 do executável do sistema!")},
        {"log-in refused", newClient, sha256(newClient), QStringLiteral("errada"), true, FalhaFtp},
        {"file missing on the server", QByteArray(), sha256(newClient), QStringLiteral("pass"), true, FalhaFtp},
        {"server unreachable", newClient, sha256(newClient), QStringLiteral("pass"), false, FalhaFtp},
    };
    // Installed once for all cases: each one must leave the old client unchanged, which also gives
    // the next case its starting state.
    installClient(oldClient);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(remoteClient());
        if (!c.remote.isEmpty())
            writeFile(remoteClient(), c.remote);
        // For the unreachable case only the port changes; the address stays the local one, so the
        // connection meets a port without a listener.
        parametros(QStringLiteral("1.0.0.22"), c.reachable ? ftp.port() : closedPort(), c.sha, QStringLiteral("user"),
                   c.password);
        Messages messages;
        messages.expect(Information, NaoAtualizado + c.message);
        Modals modals;
        modals.expect<TfrmVandrelux_Atualizador_Mensagem>(QStringLiteral("frmVandrelux_Atualizador_Mensagem"),
                                                          [](TfrmVandrelux_Atualizador_Mensagem &w) { activate(w); });
        EXPECT_EQ(runUpdater(), 0);
        messages.verify();
        modals.verify();
        EXPECT_EQ(readFile(clientPath()), oldClient);
        EXPECT_TRUE(started.isEmpty());
        // No partial or rejected download may remain beside the settings and the client.
        EXPECT_EQ(leftovers(), QStringList());
    }
}

TEST_F(UpdaterFtp, DownloadedClient_IsReallyStarted)
{
    // Undoes the recorder installed by SetUp, so Iniciar_Cliente takes its QProcess branch and the
    // downloaded script really runs. This also needs the execute rights that the download sets.
    TVandrelux_Atualizador::setProcessStarter({});
    installClient(oldClient);
    writeFile(remoteClient(), newClient);
    parametros(QStringLiteral("1.0.0.22"), ftp.port(), sha256(newClient));
    Modals modals;
    modals.expect<TfrmVandrelux_Atualizador_Mensagem>(QStringLiteral("frmVandrelux_Atualizador_Mensagem"),
                                                      [](TfrmVandrelux_Atualizador_Mensagem &w) { activate(w); });
    EXPECT_EQ(runUpdater(), 0);
    // The client runs on its own; wait until its marker appears (or give up after long).
    const QString marker = clientPath() + QStringLiteral(".iniciado");
    // Up to 400 waits of 25 ms give the detached process about 10 seconds, and the loop ends as
    // soon as the marker exists.
    for (int attempt = 0; attempt < 400 && !QFileInfo::exists(marker); ++attempt)
        QThread::msleep(25);
    EXPECT_TRUE(QFileInfo::exists(marker));
}
