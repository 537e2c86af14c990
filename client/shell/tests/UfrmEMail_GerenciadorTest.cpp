// The e-mail manager: the users offered by hierarchy, the hidden-user parameter, the
// required fields, the listing of sent and received messages (period bounds, the user's
// own address compared exactly, the filters) and opening a message file.

#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Runs the e-mail manager window against a server session loaded with a fixed set of users,
// addresses and messages, and checks what it offers, lists and opens. The test class holds the
// clock at 05/03/2024 15:00, starts the session as user 10 unless a subclass passes another, and
// diverts the desktop opener so that opened files are only recorded. Tests open a window, often
// with user 11 already chosen, click btnFiltrar and read the client data sets. The rows below sit
// on the edges being tested, so changing one can shift the expectations of several tests.
const char *kEMailGerenciadorFixture = R"(
INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES
  (1, 'Diretoria', 1), (2, 'Gerência', 2), (3, 'Equipe', 3);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo,
                         ID_Grupo_Entidade, ID_Entidade_Pai) VALUES
  (1, 'Diretor Um', 'dir1', 'S', 'dir1@vx.com.br', 1, NULL),
  (2, 'Diretora Dois', 'dir2', 'S', 'dir2@vx.com.br', 1, NULL),
  (10, 'Gerente', 'ger', 'S', 'gerente@vx.com.br', 2, 1),
  (11, 'Analista', 'analista', 'S', '  ana_lista@vx.com.br', 3, 10),
  (12, 'Assistente', 'assist', 'S', 'assistente@vx.com.br', 3, 11),
  (13, 'Estagiário', 'estag', 'S', 'estag@vx.com.br', 3, 12),
  (14, 'Sem E-Mail', 'semmail', 'S', '   ', 3, 10),
  (15, 'Inativo', 'inativo', 'N', 'inativo@vx.com.br', 3, 10),
  (20, 'Gerente Dois', 'ger2', 'S', 'g2@vx.com.br', 2, 2),
  (359, 'Gerente Restrito', 'restrito', 'S', 'restrito@vx.com.br', 2, 1),
  (18, 'Oculto', 'oculto', 'S', 'oculto@vx.com.br', 3, 359),
  (19, 'Visível', 'visivel', 'S', 'visivel@vx.com.br', 3, 359);
INSERT INTO CA_Parametro (ID_Parametro) VALUES (1);
INSERT INTO Address (AddressID, Address) VALUES
  (1, 'gerente@vx.com.br'), (2, 'ana_lista@vx.com.br'), (3, 'anaxlista@vx.com.br'),
  (4, 'fornecedor@aco.com.br'), (5, 'cliente@obra.com.br');
INSERT INTO Recipient (RecipientID, RecipientAddressID) VALUES (1, 4), (2, 5), (3, 2);
INSERT INTO MessageDetails (MessageID, Subject, NumberOfAttachments, MessageGUID) VALUES
  (1, 'Cotação de aço', 0, '{11111111-2222-3333-4444-555555555555}'),
  (2, 'Pedido 77', 1, '{22222222-2222-3333-4444-555555555555}'),
  (3, 'Proposta do fornecedor', 2, '{33333333-2222-3333-4444-555555555555}'),
  (4, 'Fim do dia', 0, '{44444444-2222-3333-4444-555555555555}'),
  (5, 'Dia seguinte', 0, '{55555555-2222-3333-4444-555555555555}');
INSERT INTO SendLog (SendLogID, MessageID, SenderAddressID, DateTime) VALUES
  (1, 1, 2, '2024-03-04 10:00:00'),
  (2, 2, 3, '2024-03-04 11:00:00'),
  (3, 3, 4, '2024-03-05 09:00:00'),
  (4, 4, 2, '2024-03-05 23:59:59'),
  (5, 5, 2, '2024-03-06 00:00:00');
INSERT INTO SendLogRecipient (SendLogID, RecipientID) VALUES (1, 1), (2, 2), (3, 3), (4, 2), (5, 2);
)";

QStringList entidades(const vx::DBLookupComboBox *combo)
{
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i)
        itens << combo->itemText(i);
    return itens;
}

// Collects the subjects in list order by moving the data set's cursor, then puts it back on the
// first row, because opening a message works on the current row. A closed list gives an empty
// result, just as an open list without rows does.
QStringList assuntos(vx::ClientDataSet &lista)
{
    QStringList itens;
    if (!lista.active())
        return itens;
    for (lista.first(); !lista.eof(); lista.next())
        itens << lista.fieldByName(QStringLiteral("Subject"))->asString();
    lista.first();
    return itens;
}

class EMailGerenciador : public ::testing::Test {
protected:
    // The clock is declared before the session, so the fixed time is already in force when the
    // session is built. The default user 10 has users 11, 12 and 13 in a chain below it.
    explicit EMailGerenciador(int entidade = 10) : clock(QDateTime(QDate(2024, 3, 5), QTime(15, 0))), session(QString::fromUtf8(kEMailGerenciadorFixture), 1, entidade)
    {
        session.server.grant({"GerenciadordeEMails"});
        // The replacement opener captures this and records each address instead of starting a
        // program. It returns true, so the window takes the opening as successful.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url;
            return true;
        });
    }
    // The previous opener goes back in the destructor body, while abertos still exists; left
    // installed, the lambda would point to a destroyed test object.
    ~EMailGerenciador() override { Definir_Abridor_Desktop(anterior); }

    std::unique_ptr<TfrmEMail_Gerenciador> abrir()
    {
        auto w = std::make_unique<TfrmEMail_Gerenciador>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The analyst (whose address has an underscore) chosen, over 04/03 to 05/03.
    std::unique_ptr<TfrmEMail_Gerenciador> abrirAnalista()
    {
        auto w = abrir();
        w->dblkpCA_Entidade->setKeyValue(vx::Value(11));
        // Only the start date needs moving: the window sets both dates to today, and the fixed
        // clock makes that 05/03.
        w->edtData_Inicial->setDate(QDate(2024, 3, 4));
        return w;
    }

    FixedClock clock;
    ClientSession session;
    Messages messages;
    Abridor_Desktop anterior;
    QList<QUrl> abertos;
};

TEST_F(EMailGerenciador, Creation_ThreeLevelsBelowTheUser_ActiveWithAddress_DatesToday_SentChosen)
{
    auto w = abrir();

    // User 11 is one level below user 10, user 12 two and user 13 three. User 14 hangs from 10 as
    // well but has only blanks as address, and user 15 is inactive, so neither is offered.
    EXPECT_EQ(entidades(w->dblkpCA_Entidade), QStringList({"Analista", "Assistente", "Estagiário"}));
    EXPECT_EQ(w->edtData_Inicial->date(), QDate(2024, 3, 5));
    EXPECT_EQ(w->edtData_Final->date(), QDate(2024, 3, 5));
    EXPECT_EQ(w->cbTipo_de_EMail->currentText(), "E-Mails Enviados");
    // For sent messages the sender is the chosen user, so only the destination can be typed.
    EXPECT_TRUE(w->edtEmail_Destino->isEnabled());
    EXPECT_FALSE(w->edtEmail_Origem->isEnabled());
    EXPECT_TRUE(w->dbgEMails_Enviados->isVisible());
    EXPECT_FALSE(w->dbgEMails_Recebidos->isVisible());
}

TEST_F(EMailGerenciador, UserChoice_ShowsAddress_ClosesLists)
{
    auto w = abrirAnalista();
    // The box shows the address as stored, with its two leading blanks. The filter still has to
    // find address 2, which has none, so the blanks must not reach the comparison.
    EXPECT_EQ(w->edtEMail_Entidade->text(), "  ana_lista@vx.com.br");
    click(w.get(), "btnFiltrar");
    ASSERT_TRUE(w->cdsEMails_Enviados.active());

    w->dblkpCA_Entidade->setKeyValue(vx::Value(12));
    EXPECT_EQ(w->edtEMail_Entidade->text(), "assistente@vx.com.br");
    // The rows listed belong to user 11; closing the list keeps them from standing under the
    // address of user 12.
    EXPECT_FALSE(w->cdsEMails_Enviados.active());
}

TEST_F(EMailGerenciador, TypeChange_EmptiesAndSwitchesAddressBoxes_ClosesLists)
{
    auto w = abrirAnalista();
    typeText(w.get(), "edtEmail_Destino", "cliente");
    click(w.get(), "btnFiltrar");

    // Index 0 is received messages and index 1 sent ones. Going to 0 swaps which address box is
    // open for typing, and the text typed for the destination must not linger in the box now
    // disabled.
    w->cbTipo_de_EMail->setCurrentIndex(0);
    EXPECT_EQ(w->edtEmail_Destino->text(), "");
    EXPECT_FALSE(w->edtEmail_Destino->isEnabled());
    EXPECT_TRUE(w->edtEmail_Origem->isEnabled());
    EXPECT_FALSE(w->cdsEMails_Enviados.active());
}

TEST_F(EMailGerenciador, Filter_RequiredFields_EachHasItsMessageAndNothingIsListed)
{
    auto w = abrir();
    // The four messages are expected in the order of the clicks below. Each step supplies what the
    // previous click lacked and leaves or creates the next gap, so each click meets one message
    // and stops there.
    messages.expect(Information, "Obrigatório selecionar o Tipo de E-Mail")
        .expect(Information, "Obrigatório selecionar uma entidade")
        .expect(Information, "Obrigatório informar o intervalo de Datas a ser Filtrado")
        .expect(Information, "Obrigatório informar o intervalo de Datas a ser Filtrado");

    // No user is chosen at this point either, yet only the type message is expected: the type is
    // checked before the user.
    w->cbTipo_de_EMail->setCurrentIndex(-1);
    click(w.get(), "btnFiltrar");

    w->cbTipo_de_EMail->setCurrentIndex(1);
    click(w.get(), "btnFiltrar");

    w->dblkpCA_Entidade->setKeyValue(vx::Value(11));
    w->edtData_Inicial->clearDate();
    click(w.get(), "btnFiltrar");

    // The start date is restored before the end date is cleared, so the last message can come only
    // from the missing end date.
    w->edtData_Inicial->setDate(QDate(2024, 3, 4));
    w->edtData_Final->clearDate();
    click(w.get(), "btnFiltrar");

    messages.verify();
    EXPECT_FALSE(w->cdsEMails_Enviados.active());
    EXPECT_FALSE(w->cdsEMails_Recebidos.active());
}

TEST_F(EMailGerenciador, SentList_PeriodToEndOfLastDay_OwnAddressExactly_NoUnderscoreMatch)
{
    auto w = abrirAnalista();
    click(w.get(), "btnFiltrar");

    // 23:59:59 of the end date is in; 00:00:00 of the next day and "anaxlista" are not.
    EXPECT_EQ(assuntos(w->cdsEMails_Enviados), QStringList({"Cotação de aço", "Fim do dia"}));
    // De and Para come from different tables: the sender through SendLog, the recipient through
    // SendLogRecipient and Recipient. Message 1 joins address 2 to address 4.
    EXPECT_EQ(w->cdsEMails_Enviados.fieldByName("De")->asString(), "ana_lista@vx.com.br");
    EXPECT_EQ(w->cdsEMails_Enviados.fieldByName("Para")->asString(), "fornecedor@aco.com.br");
    EXPECT_TRUE(w->dbgEMails_Enviados->isVisible());
    EXPECT_FALSE(w->dbgEMails_Recebidos->isVisible());

    w->edtData_Final->setDate(QDate(2024, 3, 6));
    typeText(w.get(), "edtEmail_Destino", "obra");
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(assuntos(w->cdsEMails_Enviados), QStringList({"Fim do dia", "Dia seguinte"}));
}

TEST_F(EMailGerenciador, ReceivedList_OriginAndSubjectFilters_QuoteIsText)
{
    auto w = abrirAnalista();
    w->cbTipo_de_EMail->setCurrentIndex(0);
    click(w.get(), "btnFiltrar");
    // Message 3 is the only one whose recipient is address 2, and its time, 05/03 09:00, lies
    // within the period.
    EXPECT_EQ(assuntos(w->cdsEMails_Recebidos), QStringList({"Proposta do fornecedor"}));
    EXPECT_TRUE(w->dbgEMails_Recebidos->isVisible());
    EXPECT_FALSE(w->dbgEMails_Enviados->isVisible());

    typeText(w.get(), "edtEmail_Origem", "cliente");
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(assuntos(w->cdsEMails_Recebidos).isEmpty());

    // The origin now matches fornecedor, so the subject alone decides the result. The subject has
    // "do" without a quote, so "d'o" as plain text finds nothing.
    replaceText(w.get(), "edtEmail_Origem", "forn");
    typeText(w.get(), "edtAssunto", "d'o");
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(assuntos(w->cdsEMails_Recebidos).isEmpty());

    // Upper case must still match "Proposta", and the two leading blanks must be dropped, since
    // the subject starts with the word itself. The origin filter "forn" stays in force.
    replaceText(w.get(), "edtAssunto", "  PROPOSTA ");
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(assuntos(w->cdsEMails_Recebidos), QStringList({"Proposta do fornecedor"}));
}

TEST_F(EMailGerenciador, OpenMessage_CopiesToLocalFolderAsEml_AndOpensIt)
{
    QTemporaryDir servidor;
    ASSERT_TRUE(QDir(servidor.path()).mkpath("2024-03/04"));
    // The path on the server follows from message 1: its sending date 2024-03-04 gives the folder
    // 2024-03/04, and its GUID without braces and hyphens, after an "o", gives the file name.
    QFile msg(servidor.path() + "/2024-03/04/o11111111222233334444555555555555.MSG");
    ASSERT_TRUE(msg.open(QIODevice::WriteOnly));
    msg.write("Subject: Cotação\r\n\r\ncorpo\r\n");
    msg.close();
    // The folder is stored with native separators and two trailing blanks, so the blanks have to
    // go before the date folders are appended.
    session.server.exec(QStringLiteral("INSERT INTO PG_Parametro (ID_Empresa, Emails_Enviados_e_Recebidos) VALUES (1, '%1')")
                            .arg(QDir::toNativeSeparators(servidor.path()) + "  "));

    const QString local = session.systemFolder() + "/EMail_Gerenciador";
    ASSERT_TRUE(QDir().mkpath(local));
    // A leftover file shows that the local folder is emptied before the new copy arrives.
    QFile antigo(local + "/antigo.EML");
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();

    auto w = abrirAnalista();
    click(w.get(), "btnFiltrar");
    // Filtering leaves the cursor on the first row, message 1. The name returned has neither the
    // "o" nor the extension.
    EXPECT_EQ(w->Retornar_Nome_Arquivo_Mensagem(), "11111111222233334444555555555555");
    doubleClick(w->dbgEMails_Enviados, w->dbgEMails_Enviados->model()->index(0, 0));

    const QString eml = local + "/o11111111222233334444555555555555.EML";
    ASSERT_EQ(abertos.size(), 1);
    // Both paths are cleaned first, so a difference in separators does not count.
    EXPECT_EQ(QDir::cleanPath(abertos[0].toLocalFile()), QDir::cleanPath(eml));
    EXPECT_EQ(QDir(local).entryList(QDir::Files), QStringList({"o11111111222233334444555555555555.EML"}))
        << "the folder was emptied and the copy renamed";
    QFile aberto(eml);
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, including the line ends; neither file is opened in text
    // mode, so nothing is converted on the way.
    EXPECT_EQ(aberto.readAll(), QByteArray("Subject: Cotação\r\n\r\ncorpo\r\n"));
}

TEST_F(EMailGerenciador, OpenMessage_MissingFile_NotFoundAfterLocalFolderEmptied)
{
    QTemporaryDir servidor;
    session.server.exec(QStringLiteral("INSERT INTO PG_Parametro (ID_Empresa, Emails_Enviados_e_Recebidos) VALUES (1, '%1')")
                            .arg(servidor.path()));
    const QString local = session.systemFolder() + "/EMail_Gerenciador";
    ASSERT_TRUE(QDir().mkpath(local));
    QFile antigo(local + "/o99.EML");
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();

    auto w = abrirAnalista();
    click(w.get(), "btnFiltrar");
    // The last row is message 4, for which the server folder holds nothing. The call below opens
    // the current row directly, without a double click.
    w->cdsEMails_Enviados.last();
    messages.expect(Information, "Arquivo de E-Mail não encontrado");
    w->Abrir_Emails();

    messages.verify();
    // The old file is gone even though the message was not found, so the emptying comes before the
    // search for the file.
    EXPECT_TRUE(QDir(local).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(abertos.isEmpty());
}

// The same setup with user 1, whose group is at hierarchical level 1.
class EMailGerenciadorNivel1 : public EMailGerenciador {
protected:
    EMailGerenciadorNivel1() : EMailGerenciador(1) {}
};

TEST_F(EMailGerenciadorNivel1, Level1User_SeesThreeLevelsBelowEveryLevel1User)
{
    auto w = abrir();
    // Users 1 and 2 are both level 1, so Gerente Dois, who is below user 2, appears too. Counting
    // from user 1, Gerente is one level down, Analista two and Assistente three; Estagiário would
    // be the fourth and is left out.
    EXPECT_EQ(entidades(w->dblkpCA_Entidade),
              QStringList({"Analista", "Assistente", "Gerente", "Gerente Dois", "Gerente Restrito", "Oculto", "Visível"}));
}

// The same setup with user 359, whose two subordinates, 18 and 19, differ only in whether the
// parameter hides them.
class EMailGerenciadorRestrito : public EMailGerenciador {
protected:
    EMailGerenciadorRestrito() : EMailGerenciador(359) {}
};

TEST_F(EMailGerenciadorRestrito, ParameterUser_DoesNotSeeTheHiddenUser_UnlessParameterCleared)
{
    {
        // The fixture inserts CA_Parametro with its key alone, so the hidden user is whatever the
        // column's default gives, and here that leaves out user 18.
        auto w = abrir();
        EXPECT_EQ(entidades(w->dblkpCA_Entidade), QStringList({"Visível"}));
    }
    // No user has ID 0, so the parameter now hides nobody. A new window is opened to build the
    // list again.
    session.server.exec("UPDATE CA_Parametro SET ID_Entidade_Oculta_Gerenc_EMail = 0");
    auto w = abrir();
    EXPECT_EQ(entidades(w->dblkpCA_Entidade), QStringList({"Oculto", "Visível"}));
}

} // namespace
