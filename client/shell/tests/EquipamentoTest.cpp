// Workstation identification, its event log and its data, against the in-process server.

#include "client/shell/Equipamento.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/ComandoXml.h"

#include "platform/system/Workstation.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Checks how the client identifies its workstation and reports it, using a fixed set of machine
// values instead of those of the host running the tests. The values reach the shell functions
// through vx::Workstation, either pinned by PinnedWorkstation or read from a substitute system
// root. The functions then turn them into commands, which the tests compare with the text recorded
// by the in-process server and with the rows it stored. Blanks around the address and the
// processor name, and a host name with a domain, are there so that the clean-up has something to
// do.
vx::Workstation estacao()
{
    vx::Workstation w;
    w.hostName = "estacao-07.filial.local";
    w.ipAddress = " 10.0.0.7 ";
    w.processors = {" Intel(R) Core(TM) i5-8500 CPU @ 3.00GHz ", "Segundo"};
    w.computerModel = "OptiPlex 7070";
    w.serialNumber = "7XK2LM2";
    w.operatingSystem = "Debian GNU/Linux 12 (bookworm)";
    w.servicePack = "6.1";
    w.architecture = "x86_64";
    w.userName = "maria";
    w.domain = "filial.local";
    w.totalMemoryKb = "16318472";
    w.diskSize = "499568869376";
    w.macAddress = "00-1A-2B-3C-4D-5E";
    return w;
}

// The pinned values are shared by the whole process, so the destructor releases them even when an
// ASSERT leaves a test early. A test may call fix again while this lives, and the one unfix at the
// end still clears the pin.
class PinnedWorkstation {
public:
    explicit PinnedWorkstation(const vx::Workstation &w) { vx::Workstation::fix(w); }
    ~PinnedWorkstation() { vx::Workstation::unfix(); }
};

// Names and order of the children of atualizar_dados_equipamento. The same list is expected from a
// fully known machine and from one with unreadable values, because a missing value empties its
// element and doesn't remove it.
const QStringList kDadosEquipamento = {"id_equipamento", "hostname", "processador", "modelo_computador", "service_tag",
                                       "endereco_ip", "sistema_operacional", "servicepack", "arquitetura_sistema",
                                       "usuario_dominio", "dominio", "memoria_disponivel", "tamanho_hd", "macaddress"};

} // namespace

TEST(Equipamento, NomeComputador_FirstLabelOfTheHostNameUpperCased)
{
    vx::Workstation w = estacao();
    PinnedWorkstation pin(w);
    // The name is cut at the first dot and upper-cased, so estacao-07.filial.local becomes
    // ESTACAO-07. This result is also the id_equipamento under which the server files the
    // workstation.
    EXPECT_EQ(Retornar_Nome_Computador(), "ESTACAO-07");
    EXPECT_EQ(Retornar_Endereco_IP(), "10.0.0.7");
    EXPECT_EQ(Retornar_Nome_Processador(0), "Intel(R) Core(TM) i5-8500 CPU @ 3.00GHz");
    // The pinned list has two processors, so index 7 is out of range and must give an empty text.
    EXPECT_EQ(Retornar_Nome_Processador(7), "");
    w.hostName = " pc12 ";
    vx::Workstation::fix(w);
    // Without a dot the whole name counts, after its blanks are trimmed.
    EXPECT_EQ(Retornar_Nome_Computador(), "PC12");
}

TEST(Equipamento, ConsultarPropriedade_AnswersKnownPropertiesOfThisMachineOnly)
{
    PinnedWorkstation pin(estacao());
    // An empty machine name means this machine. Class and property names match whatever their
    // case, as the next check shows. An unknown class, an unknown property or another machine's
    // name gives an empty text and no error.
    EXPECT_EQ(Consultar_Propriedade_WMI("", "Win32_BIOS", "SerialNumber"), "7XK2LM2");
    EXPECT_EQ(Consultar_Propriedade_WMI("", "win32_operatingsystem", "caption"), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(Consultar_Propriedade_WMI("", "Win32_DiskPartition", "Size"), "499568869376");
    EXPECT_EQ(Consultar_Propriedade_WMI("", "Win32_Bogus", "Model"), "");
    EXPECT_EQ(Consultar_Propriedade_WMI("", "Win32_BIOS", "Bogus"), "");
    EXPECT_EQ(Consultar_Propriedade_WMI("OUTRO-PC", "Win32_BIOS", "SerialNumber"), "");
    EXPECT_EQ(Retornar_Endereco_MAC(), "00-1A-2B-3C-4D-5E");
}

TEST(Equipamento, GravarLog_WithoutPasswordHasExactlyThreeChildren)
{
    PinnedWorkstation pin(estacao());
    ClientSession session;
    // With the password arguments left at their defaults, the command must have no senha_entidade
    // element at all, not an empty one, and the column stays null.
    Gravar_Log_Equipamento("Log-off do Sistema ERP");
    const QString sent = session.server.commands().back().input;
    EXPECT_EQ(sent, "<gravar_log_equipamento><id_equipamento>ESTACAO-07</id_equipamento><id_entidade>1</id_entidade>"
                    "<descricao_evento>Log-off do Sistema ERP</descricao_evento></gravar_log_equipamento>");
    EXPECT_EQ(childNames(sent), QStringList({"id_equipamento", "id_entidade", "descricao_evento"}));
    const vx::OpenResult rows = session.server.query(
        "SELECT ID_Equipamento, ID_Entidade, Descricao_Evento, Senha_Entidade, Data_Hora_Evento FROM CA_Entidade_Equipamento_Log");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].toString(), "ESTACAO-07");
    EXPECT_EQ(rows.rows[0][1].toInt(), 1);
    EXPECT_EQ(rows.rows[0][2].toString(), "Log-off do Sistema ERP");
    EXPECT_TRUE(rows.rows[0][3].isNull());
    EXPECT_FALSE(rows.rows[0][4].isNull());
}

TEST(Equipamento, GravarLog_PasswordTravelsButOnlyItsKeyedDigestIsStored)
{
    PinnedWorkstation pin(estacao());
    ClientSession session;
    // This source supplies the current user's password when a log call asks for one but passes an
    // empty text. It stays set beyond the call, so it is cleared right afterwards to keep it out
    // of later tests.
    Definir_Origem_Senha_Entidade_Atual([] { return QStringLiteral("Segredo1"); });
    Gravar_Log_Equipamento("Log-in", true, "");
    Definir_Origem_Senha_Entidade_Atual({});
    const QString sent = session.server.commands().back().input;
    EXPECT_EQ(childNames(sent), QStringList({"id_equipamento", "id_entidade", "descricao_evento", "senha_entidade"}));
    EXPECT_EQ(childText(sent, "senha_entidade"), "Segredo1");

    // Trimmed and upper-cased, this gives SEGREDO1, the same as Segredo1 above, so both rows must
    // hold one digest. Segredo2 gives a different one, which makes two distinct values over three
    // rows.
    Gravar_Log_Equipamento("Troca", true, "  segredo1 ");
    Gravar_Log_Equipamento("Outra", true, "Segredo2");

    const vx::OpenResult rows = session.server.query("SELECT Senha_Entidade FROM CA_Entidade_Equipamento_Log ORDER BY ID_Log");
    ASSERT_EQ(rows.rows.size(), 3u);
    const QString first = rows.rows[0][0].toString();
    EXPECT_EQ(first.size(), 64);
    // The check leaves out the first letter and ignores case, so it would notice the password in
    // the stored text in its original, lower or upper case.
    EXPECT_FALSE(first.contains("egredo", Qt::CaseInsensitive));
    // Trimmed and upper-cased before the digest: the same password whatever its case.
    EXPECT_EQ(rows.rows[1][0].toString(), first);
    EXPECT_NE(rows.rows[2][0].toString(), first);
    // Keyed with this installation's secret, kept in the server's settings.
    EXPECT_EQ(session.server.value("SELECT Length(Valor) FROM VX_Configuracao_Servidor WHERE Chave = 'hmac_senha_log_equipamento'"), "64");
    EXPECT_EQ(session.server.value("SELECT COUNT(DISTINCT Senha_Entidade) FROM CA_Entidade_Equipamento_Log"), "2");
}

TEST(Equipamento, GravarLog_DigestsDifferBetweenInstallations)
{
    PinnedWorkstation pin(estacao());
    QString digests[2];
    // Each pass creates its own session and server, and so its own secret, and drops both before
    // the next pass. The password is the same in both, so the secret is what makes the digests
    // differ.
    for (QString &digest : digests) {
        ClientSession session;
        Gravar_Log_Equipamento("Log-in", true, "MesmaSenha");
        digest = session.server.value("SELECT Senha_Entidade FROM CA_Entidade_Equipamento_Log");
    }
    EXPECT_EQ(digests[0].size(), 64);
    EXPECT_NE(digests[0], digests[1]);
}

TEST(Equipamento, AtualizarDados_ChildrenInOrderWithTheMachineValues)
{
    PinnedWorkstation pin(estacao());
    ClientSession session;
    Atualizar_Dados_Equipamento();
    const QString sent = session.server.commands().back().input;
    EXPECT_EQ(childNames(sent), kDadosEquipamento);
    // The full text is compared as well as the names, since two values swapped between elements
    // would pass a check of the names alone. Both id_equipamento and hostname carry the shortened
    // name, not the full host name.
    EXPECT_EQ(sent, "<atualizar_dados_equipamento><id_equipamento>ESTACAO-07</id_equipamento><hostname>ESTACAO-07</hostname>"
                    "<processador>Intel(R) Core(TM) i5-8500 CPU @ 3.00GHz</processador><modelo_computador>OptiPlex 7070</modelo_computador>"
                    "<service_tag>7XK2LM2</service_tag><endereco_ip>10.0.0.7</endereco_ip>"
                    "<sistema_operacional>Debian GNU/Linux 12 (bookworm)</sistema_operacional><servicepack>6.1</servicepack>"
                    "<arquitetura_sistema>x86_64</arquitetura_sistema><usuario_dominio>maria</usuario_dominio>"
                    "<dominio>filial.local</dominio><memoria_disponivel>16318472</memoria_disponivel>"
                    "<tamanho_hd>499568869376</tamanho_hd><macaddress>00-1A-2B-3C-4D-5E</macaddress></atualizar_dados_equipamento>");
}

TEST(Equipamento, AtualizarDados_UnreadableSerialNumberGivesAnEmptyElement)
{
    QTemporaryDir root;
    // Root reads any file whatever its mode, so the unreadable entry is a folder.
    QDir(root.path()).mkpath("sys/class/dmi/id/product_serial");
    QFile model(root.filePath("sys/class/dmi/id/product_name"));
    ASSERT_TRUE(model.open(QIODevice::WriteOnly));
    model.write("ThinkCentre M720\n");
    model.close();
    // Nothing is pinned in this test, so the values are read from files under this root. The
    // folder in place of the serial number can't be read as a file, while the model next to it
    // can, which shows that one failure doesn't spoil the rest.
    vx::Workstation::setSystemRoot(root.path());
    ClientSession session;
    Atualizar_Dados_Equipamento();
    // The root is put back before the checks and after the last ASSERT, so no early exit can leave
    // it set for other tests.
    vx::Workstation::setSystemRoot(QString());

    const QString sent = session.server.commands().back().input;
    EXPECT_EQ(childNames(sent), kDadosEquipamento);
    EXPECT_TRUE(sent.contains("<service_tag/>")) << sent.toStdString();
    EXPECT_EQ(childText(sent, "modelo_computador"), "ThinkCentre M720");
    EXPECT_EQ(childText(sent, "processador"), "");
    // With no version to read under this root, the element holds a lone dot instead of being
    // empty.
    EXPECT_EQ(childText(sent, "servicepack"), ".");
}

TEST(Equipamento, AtualizarDados_ServerAddsANewWorkstationUnavailableAndUpdatesAKnownOne)
{
    vx::Workstation w = estacao();
    PinnedWorkstation pin(w);
    ClientSession session;
    Atualizar_Dados_Equipamento();
    EXPECT_EQ(session.server.value("SELECT Disponivel FROM CA_Equipamento WHERE ID_Equipamento = 'ESTACAO-07'"), "N");
    EXPECT_EQ(session.server.value("SELECT Service_Tag FROM CA_Equipamento WHERE ID_Equipamento = 'ESTACAO-07'"), "7XK2LM2");

    // These two columns are not among the values the workstation sends. The second update must
    // leave them as they are here, although a new workstation starts with Disponivel at N.
    session.server.exec("UPDATE CA_Equipamento SET Disponivel = 'S', Descricao_Equipamento = 'Expedição' WHERE ID_Equipamento = 'ESTACAO-07'");
    w.ipAddress = "10.0.0.99";
    // The name has 60 characters and the server keeps the first 50. The host name is unchanged, so
    // the id is the same and the existing row is updated instead of a second one being added.
    w.processors = {QString(60, QLatin1Char('x'))};
    vx::Workstation::fix(w);
    Atualizar_Dados_Equipamento();
    const vx::OpenResult rows = session.server.query(
        "SELECT Disponivel, Descricao_Equipamento, Endereco_IP, Processador, Memoria_Disponivel FROM CA_Equipamento");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].toString(), "S");
    EXPECT_EQ(rows.rows[0][1].toString(), "Expedição");
    EXPECT_EQ(rows.rows[0][2].toString(), "10.0.0.99");
    EXPECT_EQ(rows.rows[0][3].toString(), QString(50, QLatin1Char('x'))) << "cut to the column's width";
    EXPECT_EQ(rows.rows[0][4].toString(), "16318472");
}
