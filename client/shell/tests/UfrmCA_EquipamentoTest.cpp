// The workstation windows: the register with its naming rule, sizes, double delete question
// and shortcuts; the local data window; users on workstations with the S/N rule applied at
// once; and the event log by user and workstation.

#include "client/shell/UfrmCA_Entidade_Equipamento.h"
#include "client/shell/UfrmCA_Entidade_Equipamento_Log.h"
#include "client/shell/UfrmCA_Equipamento.h"
#include "client/shell/UfrmCA_Equipamento_Dados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/system/Workstation.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace vx::test;

namespace {

// Each workstation covers one case: MABC123 follows the naming rule once blanks and case are
// ignored, PC-EXPED breaks it and has no sizes, and MANUAL has no machine data and is not
// available. Department 3 belongs to company 2 and Carla is inactive, so both must be filtered out
// of lists. The log rows are not in time order, and one fills the password column that the log
// window must not fetch.
const QString kEquipamentoFixture = QStringLiteral(
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES "
    "(1, 'Ana Lima', 'ana', 'S'), (2, 'Bruno Dias', 'bruno', 'S'), (3, 'Carla Inativa', 'carla', 'N');"
    "INSERT INTO AF_Departamento (ID_Departamento, ID_Empresa, Descricao_Departamento) VALUES "
    "(1, 1, 'TI'), (2, 1, 'Expedição'), (3, 2, 'Filial TI');"
    "INSERT INTO CA_Equipamento (ID_Equipamento, Descricao_Equipamento, Disponivel, Hostname, Service_Tag, Memoria_Disponivel, "
    "Tamanho_HD, Modelo_Computador, ID_Departamento) VALUES "
    "('MABC123', 'Balança', 'S', ' mabc123 ', 'ABC123 ', '16384000', '500107862016', ' OptiPlex 7010 ', 1),"
    "('PC-EXPED', 'Expedição', 'S', 'PC-EXPED', 'XYZ9', NULL, NULL, NULL, 2),"
    "('MANUAL', 'Inserida à mão', 'N', NULL, NULL, NULL, NULL, NULL, 1);"
    "INSERT INTO CA_Entidade_Equipamento (ID_Entidade, ID_Equipamento, Equipamento_Entidade_Disponivel) VALUES "
    "(2, 'MABC123', 'S'), (1, 'PC-EXPED', 'S'), (3, 'MABC123', 'S');"
    "INSERT INTO CA_Entidade_Equipamento_Log (ID_Equipamento, ID_Entidade, Descricao_Evento, Data_Hora_Evento, Senha_Entidade) VALUES "
    "('MABC123', 1, 'Log-in', '2024-03-01 08:00:00', 'segredo'),"
    "('MABC123', 2, 'Log-in', '2024-03-02 09:00:00', NULL),"
    "('PC-EXPED', 2, 'Log-off', '2024-03-03 10:00:00', NULL),"
    "('MABC123', 2, 'Log-off', '2024-03-02 18:00:00', NULL);");

// Base is the background role of a line edit. The comparison is exact, so any other shade of red
// counts as not red.
bool vermelho(const QLineEdit *e)
{
    return e->palette().color(QPalette::Base) == QColor(Qt::red);
}

class Equipamentos : public RegistroTeste {
protected:
    // The windows' menu items are what the server asks before it takes their changes.
    Equipamentos() : RegistroTeste(kEquipamentoFixture) { session.server.grant({"CA_Equipamento", "CA_Entidade_Equipamento"}); }
};

} // namespace

// Plain functions are tested here, so no session or window is needed.
TEST(EquipamentoRegras, HostNameRule_MPlusServiceTag_BlanksAndCaseAside)
{
    // The host name must equal "M" followed by the service tag. For tag ABC123 that is MABC123, so
    // ABC123 alone is outside the rule. With an empty tag the expected name is just "M", which is
    // why "M" passes and an empty host name does not.
    const struct {
        const char *host, *tag;
        bool fora;
    } casos[] = {
        {"MABC123", "ABC123", false}, {" mabc123 ", "abc123 ", false}, {"MABC123", "ABC124", true},
        {"ABC123", "ABC123", true},   {"", "", true},                  {"M", "", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(HostName_Fora_do_Padrao(QString::fromLatin1(c.host), QString::fromLatin1(c.tag)), c.fora) << c.host << "|" << c.tag;
    // Digits are grouped in threes from the right with dots, after surrounding blanks are removed.
    // Fewer than four digits stay as they are, and empty text stays empty instead of becoming 0.
    EXPECT_EQ(Formatar_Tamanho("16384000"), "16.384.000");
    EXPECT_EQ(Formatar_Tamanho(" 512 "), "512");
    EXPECT_EQ(Formatar_Tamanho(""), "");
}

TEST_F(Equipamentos, Register_ReadOnlyDataFollowTheRecord_HostBoxRedUnlessMPlusTag)
{
    TfrmCA_Equipamento w;
    showWindow(&w);
    vx::ClientDataSet &ds = w.cdsCA_Equipamento;
    // Moving the cursor is all the test does; the boxes must refresh by themselves from the new
    // current record.
    ASSERT_TRUE(ds.locate("ID_Equipamento", vx::Value("MABC123")));
    // The host name is shown exactly as stored, blanks included, while the model below is trimmed.
    // The naming rule ignores the blanks, so the box is not red.
    EXPECT_EQ(w.Dados.edtHostName->text(), " mabc123 ");
    EXPECT_FALSE(vermelho(w.Dados.edtHostName));
    EXPECT_EQ(w.Dados.edtMemoria_Disponivel->text(), "16.384.000");
    EXPECT_EQ(w.Dados.edtTamanho_HD->text(), "500.107.862.016");
    EXPECT_EQ(w.Dados.edtModelo->text(), "OptiPlex 7010");
    EXPECT_TRUE(w.Dados.edtHostName->isReadOnly());

    ASSERT_TRUE(ds.locate("ID_Equipamento", vx::Value("PC-EXPED")));
    // The tag XYZ9 calls for MXYZ9, so PC-EXPED is marked.
    EXPECT_TRUE(vermelho(w.Dados.edtHostName));

    ASSERT_TRUE(ds.locate("ID_Equipamento", vx::Value("MANUAL")));
    // Null sizes give empty boxes. They also show that the values of the record visited earlier
    // are cleared and not left behind.
    EXPECT_EQ(w.Dados.edtMemoria_Disponivel->text(), "");
    EXPECT_EQ(w.Dados.edtTamanho_HD->text(), "");
    // A missing host name counts as breaking the rule, even when the tag is missing too.
    EXPECT_TRUE(vermelho(w.Dados.edtHostName));
    EXPECT_EQ(w.windowTitle(), "Cadastro de Equipamentos");
}

TEST_F(Equipamentos, Register_DepartmentsOfTheCompany_ControlsOnlyWhileEditing_SavedWithThem)
{
    TfrmCA_Equipamento w;
    showWindow(&w);
    EXPECT_EQ(w.cdsAF_Departamento.module(), "SCT");
    QStringList departamentos;
    for (int i = 0; i < w.dblkpID_Departamento->count(); ++i)
        departamentos << w.dblkpID_Departamento->itemText(i);
    // Sorted by description and limited to company 1, so "Filial TI" of company 2 is absent.
    EXPECT_EQ(departamentos, QStringList({"Expedição", "TI"}));
    EXPECT_FALSE(w.dbcbDisponivel->isEnabled());
    EXPECT_FALSE(w.dblkpID_Departamento->isEnabled());

    // Inserting counts as editing, so both controls must open here as they do after Ctrl+A below.
    click(&w, "btnIncluir");
    EXPECT_TRUE(w.dbcbDisponivel->isEnabled());
    EXPECT_TRUE(w.dblkpID_Departamento->isEnabled());
    typeText(&w, "dbedtID_Equipamento", "MNOVA01");
    typeText(&w, "dbedtDescricao_Equipamento", "Nova");
    // The list shows a word but the field stores its code: "Sim" reaches the server as 'S'.
    escolher(w.dbcbDisponivel, "Sim");
    escolher(w.dblkpID_Departamento, "TI");
    pressKeys(&w, QKeySequence("Ctrl+S"));
    // Both fields are joined into one value, so a single query checks them: 'S' for the
    // availability and 1 for the TI department.
    EXPECT_EQ(servidor("SELECT Disponivel || '/' || ID_Departamento FROM CA_Equipamento WHERE ID_Equipamento = 'MNOVA01'"), "S/1");
    EXPECT_FALSE(w.dbcbDisponivel->isEnabled());
    EXPECT_FALSE(w.dblkpID_Departamento->isEnabled());

    pressKeys(&w, QKeySequence("Ctrl+A"));
    EXPECT_TRUE(w.dblkpID_Departamento->isEnabled());
    // The controls must lock again after a cancel as well as after a save, since the two leave
    // editing by different paths.
    pressKey(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.dblkpID_Departamento->isEnabled());
    EXPECT_FALSE(w.Editando());
}

TEST_F(Equipamentos, Register_ShortcutsActOnlyWhenTheirButtonIsEnabled)
{
    TfrmCA_Equipamento w;
    showWindow(&w);
    click(&w, "btnAlterar");
    ASSERT_TRUE(w.Editando());
    // Taken after editing starts, so any later difference can come only from the shortcuts.
    const int registros = w.cdsCA_Equipamento.recordCount();
    pressKeys(&w, QKeySequence("Ctrl+I")); // insert is disabled while editing
    EXPECT_NE(w.cdsCA_Equipamento.state(), vx::DataSetState::Insert);
    pressKeys(&w, QKeySequence("Ctrl+D")); // no question: delete is disabled too
    EXPECT_EQ(w.cdsCA_Equipamento.recordCount(), registros);
    // Cancel is enabled while editing, so its shortcut works where the two before it did not.
    pressKeys(&w, QKeySequence("Ctrl+C"));
    EXPECT_FALSE(w.Editando());
    // With editing over, there is nothing left to cancel, and Escape must not fall through to
    // closing the window.
    pressKey(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Equipamentos, Register_DeleteAsksTwice_NoToTheFirstAsksNothingMore)
{
    TfrmCA_Equipamento w;
    showWindow(&w);
    // No user or log row of the fixture points to MANUAL, so its deletion concerns this record
    // alone.
    ASSERT_TRUE(w.cdsCA_Equipamento.locate("ID_Equipamento", vx::Value("MANUAL")));
    // Just one question is expected: a "No" has to end the matter before the second one is asked.
    messages.expect(Confirmation, "Confirma a Exclusão deste Equipamento ?", Answer::No);
    click(&w, "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CA_Equipamento WHERE ID_Equipamento = 'MANUAL'"), "1");

    // The questions must come in this order, and the record goes only after a "Yes" to both.
    messages.expect(Confirmation, "Confirma a Exclusão deste Equipamento ?", Answer::Yes)
        .expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    // The button was used above and the shortcut is used here, so both ways into the delete are
    // seen to ask.
    pressKeys(&w, QKeySequence("Ctrl+D"));
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CA_Equipamento WHERE ID_Equipamento = 'MANUAL'"), "0");
}

TEST_F(Equipamentos, LocalData_ReadFromThisComputer_HostBoxUnderTheSameRule)
{
    // The fixed workstation is shared by the whole process, so whatever was set before is
    // remembered and put back at the end. The checks in between are EXPECT and not ASSERT, because
    // a failing ASSERT would return before the restore and leave this machine in place for later
    // tests.
    const std::optional<vx::Workstation> anterior =
        vx::Workstation::isFixed() ? std::optional<vx::Workstation>(vx::Workstation::current()) : std::nullopt;
    vx::Workstation maquina;
    // Lower case and with a domain, to show that the window keeps only the part before the first
    // dot and turns it to upper case: MXY77.
    maquina.hostName = "mxy77.empresa.local";
    maquina.ipAddress = "10.0.0.9";
    maquina.processors = {"Intel Xeon"};
    maquina.serialNumber = "XY77";
    maquina.totalMemoryKb = "8388608";
    maquina.diskSize = "256060514304";
    maquina.servicePack = "6.1";
    maquina.computerModel = " ThinkCentre ";
    vx::Workstation::fix(maquina);

    TfrmCA_Equipamento_Dados w;
    showWindow(&w);
    click(&w, "btnBuscar_Dados");
    // The shortened name equals "M" plus the serial number XY77, so the box passes the rule
    // checked further down.
    EXPECT_EQ(w.Dados.edtHostName->text(), "MXY77");
    EXPECT_EQ(w.Dados.edtService_Tag->text(), "XY77");
    EXPECT_EQ(w.Dados.edtProcessador->text(), "Intel Xeon");
    EXPECT_EQ(w.Dados.edtEndereco_IP->text(), "10.0.0.9");
    EXPECT_EQ(w.Dados.edtMemoria_Disponivel->text(), "8.388.608");
    EXPECT_EQ(w.Dados.edtTamanho_HD->text(), "256.060.514.304");
    EXPECT_EQ(w.Dados.edtModelo->text(), "ThinkCentre");
    EXPECT_FALSE(vermelho(w.Dados.edtHostName));
    EXPECT_TRUE(session.server.commands().empty()) << "nothing is sent to the server";

    // The rule now calls for MOUTRA while the host name is unchanged. Pressing the button again
    // must read the machine afresh and turn the box red.
    maquina.serialNumber = "OUTRA";
    vx::Workstation::fix(maquina);
    click(&w, "btnBuscar_Dados");
    EXPECT_TRUE(vermelho(w.Dados.edtHostName));

    // Either the earlier workstation is fixed again or the fixing is lifted, so that later tests
    // find the state they would have had.
    if (anterior)
        vx::Workstation::fix(*anterior);
    else
        vx::Workstation::unfix();
}

TEST_F(Equipamentos, UsersOnWorkstations_ActiveUsersByDescription)
{
    TfrmCA_Entidade_Equipamento w;
    showWindow(&w);
    vx::ClientDataSet &ds = w.cdsCA_Entidade_Equipamento;
    // Carla also has a workstation but is inactive, so she is not listed. Bruno's row was inserted
    // first, which shows that the order comes from the description.
    EXPECT_EQ(coluna(ds, "Descricao_Entidade"), QStringList({"Ana Lima", "Bruno Dias"}));
    EXPECT_EQ(coluna(ds, "ID_Equipamento"), QStringList({"PC-EXPED", "MABC123"}));
    const vx::DBGrid *grid = w.DBGrid1;
    // The result -1 means that the grid has no such column: users are shown by name, not by code.
    EXPECT_EQ(grid->columnOf("ID_Entidade"), -1);
    EXPECT_TRUE(grid->columnAt(grid->columnOf("Descricao_Entidade"))->readOnly);
    EXPECT_TRUE(grid->columnAt(grid->columnOf("ID_Equipamento"))->readOnly);
    // Availability is the one field to change here; who is on which workstation is fixed.
    EXPECT_FALSE(grid->columnAt(grid->columnOf("Equipamento_Entidade_Disponivel"))->readOnly);
}

TEST_F(Equipamentos, UsersOnWorkstations_AvailabilityMustBeSOrN_AcceptedValueAppliedAtOnce)
{
    TfrmCA_Entidade_Equipamento w;
    showWindow(&w);
    vx::DBGrid *grid = w.DBGrid1;
    // Opens the availability cell of a row, counted from 0, by typing one character. The editor
    // stays open, so the caller's next key decides what becomes of the value.
    auto digitar = [grid](int linha, const char *texto) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(linha, grid->columnOf("Equipamento_Entidade_Disponivel")));
        QTest::keyClick(grid, texto[0]);
        if (!QApplication::focusWidget() || QApplication::focusWidget() == grid)
            fail(QStringLiteral("typing did not open the cell's editor"));
    };
    // Drops the calls made while the window opened, so the counts below belong to the edits alone.
    session.server.clearRecords();

    digitar(0, "x");
    // Expected before the key press, because moving down is what posts the row and brings up the
    // message.
    messages.expect(Information, "Este campo só pode ser preenchido com \"S\" ou \"N\"");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty()) << "nothing is sent";
    // recNo counts from 1 while the grid's rows count from 0, so this is the same row that was
    // typed into.
    EXPECT_EQ(w.cdsCA_Entidade_Equipamento.recNo(), 1) << "the cursor stays on the refused row";
    EXPECT_EQ(servidor("SELECT Equipamento_Entidade_Disponivel FROM CA_Entidade_Equipamento WHERE ID_Entidade = 1"), "S");

    // The focus may still be in the cell's editor after the refusal. The editor is closed first,
    // and the second Escape, sent to the grid, cancels the row.
    if (QApplication::focusWidget() != grid)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the editor
    QTest::keyClick(grid, Qt::Key_Escape);                          // the row
    // The next part starts from a row with no pending edit, so there is no point in going on
    // otherwise.
    ASSERT_EQ(w.cdsCA_Entidade_Equipamento.state(), vx::DataSetState::Browse);
    // The lower-case letter is accepted and stored as 'N'.
    digitar(0, "n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Leaving the row is enough to send it; there is no separate save step.
    EXPECT_EQ(session.server.applies().size(), 1u);
    EXPECT_EQ(servidor("SELECT Equipamento_Entidade_Disponivel FROM CA_Entidade_Equipamento WHERE ID_Entidade = 1"), "N");
    EXPECT_EQ(w.cdsCA_Entidade_Equipamento.changeCount(), 0);
}

TEST_F(Equipamentos, UsersOnWorkstations_RefusedChangeShowsTheServerText)
{
    TfrmCA_Entidade_Equipamento w;
    showWindow(&w);
    // Another administrator removes the row meanwhile.
    session.server.exec("DELETE FROM CA_Entidade_Equipamento WHERE ID_Entidade = 1;");
    vx::DBGrid *grid = w.DBGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, grid->columnOf("Equipamento_Entidade_Disponivel")));
    QTest::keyClick(grid, 'N');
    messages.expect(Information, "Registro alterado ou excluído por outro usuário.");
    // Moving off the row posts it and sends it at once, so the server's refusal comes back during
    // this key press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    messages.verify();
    EXPECT_EQ(w.cdsCA_Entidade_Equipamento.changeCount(), 0) << "the refused change is not kept";
    // The cursor may have moved with the key, so the row is looked up again. It is still in the
    // client's list, with the 'S' it had before the edit.
    ASSERT_TRUE(w.cdsCA_Entidade_Equipamento.locate("ID_Entidade", vx::Value(1)));
    EXPECT_EQ(w.cdsCA_Entidade_Equipamento.fieldByName("Equipamento_Entidade_Disponivel")->asString(), "S");
}

TEST_F(Equipamentos, Log_OnlyNavigation_WorkstationAloneListsEveryUsersEventsNewestFirst)
{
    TfrmCA_Entidade_Equipamento_Log w;
    showWindow(&w);
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents, so
    // the answer does not depend on the window being on screen.
    for (const char *oculto : {"btnIncluir", "btnExcluir", "btnAlterar", "btnconfirmar", "btnCancelar", "btnFiltrar"})
        EXPECT_TRUE(find<QToolButton>(&w, oculto)->isHidden()) << oculto;
    for (const char *visivel : {"btnPrimeiro", "btnAnterior", "btnProximo", "btnUltimo"})
        EXPECT_FALSE(find<QToolButton>(&w, visivel)->isHidden()) << visivel;
    vx::ClientDataSet &ds = w.cdsCA_Entidade_Equipamento_Log;
    EXPECT_TRUE(ds.isEmpty()) << "nothing before a choice";
    QStringList usuarios;
    for (int i = 0; i < w.dblkpCA_Entidade->count(); ++i)
        usuarios << w.dblkpCA_Entidade->itemText(i);
    EXPECT_EQ(usuarios, QStringList({"Ana Lima", "Bruno Dias"}));
    // MANUAL is marked 'N' in Disponivel, so its description is not offered.
    EXPECT_EQ(w.dblkpCA_Equipamento->findText("Inserida à mão"), -1) << "only available workstations";

    // Balança is MABC123, which has three events from two users. The fixture inserts the 18:00
    // event last, yet it must come first, and the event of PC-EXPED must not appear.
    escolher(w.dblkpCA_Equipamento, "Balança");
    EXPECT_EQ(coluna(ds, "Data_Hora_Evento"), QStringList({"02/03/2024 18:00:00", "02/03/2024 09:00:00", "01/03/2024 08:00:00"}));
    EXPECT_EQ(coluna(ds, "ID_Entidade"), QStringList({"2", "2", "1"}));
    // The columns are named one by one, which keeps Senha_Entidade out of the answer; the lookup
    // that follows confirms that the field does not exist in the dataset.
    EXPECT_EQ(w.Sentenca_SQL_Padrao,
              "Select ID_Log, ID_Equipamento, ID_Entidade, Descricao_Evento, Data_Hora_Evento From CA_Entidade_Equipamento_Log "
              "Where ID_Equipamento = 'MABC123' Order By Data_Hora_Evento Desc");
    EXPECT_EQ(ds.findField("Senha_Entidade"), nullptr);

    // The second choice narrows the first and does not replace it. Ana's event goes, and Bruno's
    // later "Log-off" on PC-EXPED stays out, leaving his two events on MABC123.
    escolher(w.dblkpCA_Entidade, "Bruno Dias");
    EXPECT_EQ(coluna(ds, "Descricao_Evento"), QStringList({"Log-off", "Log-in"}));

    // The insert button is hidden, so its shortcut must be dead as well and the dataset must stay
    // in browse.
    pressKeys(&w, QKeySequence("Ctrl+I"));
    EXPECT_EQ(ds.state(), vx::DataSetState::Browse) << "no insert from the keyboard either";
}
