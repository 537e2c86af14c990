// The electronic inventory register: the refusal of a second unfinished inventory, the owner
// search, the processing command and its outcome, the state of the phase buttons, the
// closing with behaviour 157 on the workstation's clock, and the delete of a registered
// inventory only (in the window and in the server's apply).

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Inventario_Eletronico.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Inventory 1 closed, inventory 3 registered (company 1), inventory 5 of company 2. Lots:
// A000001 (owner 45, group 1 / subgroup 2), A000002 (owner 46, group 1 / subgroup 3), A000003
// (owner 45, zero balance) and a lot of company 2.
const QString kInventarioEletronicoFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (45, 1, 'Alfa', 'Metalúrgica Alfa Ltda'), (46, 1, 'Beta', 'Comercial Beta SA');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados'), (6, 'Sucatas'), (7, 'Não Produtivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES
  (2, 1, 'Bobina'), (3, 1, 'Chapa'), (9, 6, 'Sucata');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 2), (11, 1, 3);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (2, 11);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES
  (1, 'A', 1, 1, 45), (1, 'A', 2, 2, 46), (1, 'A', 3, 1, 45), (2, 'B', 1, 1, 45);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 1, 1, 45, 2.5), (1, 'A', 2, 3, 46, 1), (1, 'A', 3, 3, 45, 0), (2, 'B', 1, 1, 45, 7);
INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES
  (1, 1, 'Anual 2023', '2023-12-28 07:00:00', '2023-12-30 18:00:00'), (3, 1, 'Semestral', NULL, NULL),
  (5, 2, 'Filial', NULL, NULL);
)");

// Without owner, group and subgroup the command ends after the company: their elements are left
// out, not sent blank or as 0.
const QString kProcessarSemFiltros = QStringLiteral(
    "<processar_lista_inicial_ce_inventario><id_inventario>3</id_inventario><id_empresa>1</id_empresa>"
    "</processar_lista_inicial_ce_inventario>");

// A scripted stand-in for the third-party search while its area is not part of the client.
class ProcuraTerceiroSubstituta {
public:
    // The register and the search exchange data through named properties, so a plain dialog under
    // the expected name is enough. The name is set as the object name too, which is the one the
    // tests announce to Modals.
    ProcuraTerceiroSubstituta()
    {
        vx::WindowRegistry::instance().add(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget *owner) -> QWidget * {
            auto *w = new QDialog(owner);
            w->setObjectName(QStringLiteral("TfrmProcura_Terceiro_Grid"));
            vx::takeEveryProperty(w);
            return w;
        });
    }
    // The registry is shared by the whole process, so the entry has to go when the test ends or
    // later tests would still find a search window.
    ~ProcuraTerceiroSubstituta() { vx::WindowRegistry::instance().remove(QStringLiteral("TfrmProcura_Terceiro_Grid")); }
};

// Base of the tests with full rights. Most of them act on inventory 3, which the list puts first
// because it is unfinished, so they need no irPara after abrir.
class InventarioEletronico : public RegistroTeste {
protected:
    InventarioEletronico() : RegistroTeste(kInventarioEletronicoFixture)
    {
        session.server.grant({"CE"});
        // InventarioSemDireito leaves this second grant out, and there the server refuses both the
        // command and the changes.
        session.server.grant({QStringLiteral("CE_Inventario_Eletronico")});
    }

    // The window shows the server's data as it was when opened. Changes a test wants the window to
    // see go before this call; Excluir_StartedMeanwhile_TheServerRefusesIt makes its change after
    // it, to leave the window with an outdated record.
    std::unique_ptr<TfrmCE_Inventario_Eletronico> abrir()
    {
        auto w = std::make_unique<TfrmCE_Inventario_Eletronico>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Makes the inventory with this id the current record. A failed ASSERT leaves this function
    // only, so the test would go on with the record that was current before.
    static void irPara(TfrmCE_Inventario_Eletronico &w, int id)
    {
        ASSERT_TRUE(w.cdsCE_Inventario_Eletronico.locate(QStringLiteral("ID_Inventario"), vx::Value(id)));
    }

    // The processing commands the server received, as sent.
    QStringList processamentos()
    {
        // Complete texts, so the order of the elements is compared along with their values.
        QStringList enviados;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QLatin1String("<processar_lista_inicial_ce_inventario>")))
                enviados << c.input;
        return enviados;
    }

    // Which of the four phase buttons are enabled, in the window's order, and whether the
    // owner and product groups are.
    static QString estado(TfrmCE_Inventario_Eletronico &w)
    {
        // Four digits for the buttons, a slash, then product group and owner group. A new record
        // gives "0000/11", a registered one "1000/11", one in progress "0110/00" and a closed one
        // "0101/00". A control inside a disabled container also counts as disabled.
        QString s;
        for (QPushButton *b : {w.btnProcessar_Lista_Inicial, w.btnGerar_Lista_Inicial_Excel, w.btnEncerrar_Inventario,
                               w.btnGerar_Lista_Final_Excel})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        s += QLatin1Char('/');
        s += w.grpProduto->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        s += w.grpProprietario_Lote->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

// ---------------------------------------------------------------- listing and inclusion

TEST_F(InventarioEletronico, OpensFromTheRegistry_ListsTheCompanysInventories_UnfinishedFirst)
{
    Modals modals;
    modals.expect<TfrmCE_Inventario_Eletronico>("TfrmCE_Inventario_Eletronico", [](TfrmCE_Inventario_Eletronico &w) {
        EXPECT_EQ(w.windowTitle(), "Inventário Eletrônico");
        // Inventory 3 has no dates and comes before the closed inventory 1; inventory 5 belongs to
        // company 2 and is not listed.
        EXPECT_EQ(coluna(w.cdsCE_Inventario_Eletronico, "ID_Inventario"), QStringList({"3", "1"}));
        // Every group but the non-productive one; every subgroup.
        EXPECT_EQ(coluna(w.cdsCE_Grupo_Produto, "ID_Grupo_Produto"), QStringList({"1", "6"}));
        EXPECT_EQ(coluna(w.cdsCE_Subgrupo_Produto, "ID_SubGrupo_Produto"), QStringList({"2", "3", "9"}));
        // The dates are not typed here: processing sets the first and closing sets the second.
        EXPECT_FALSE(find<QGroupBox>(&w, "grpData_do_Inventario")->isEnabled());
        w.reject();
    });
    vx::WindowRegistry::instance().open("TfrmCE_Inventario_Eletronico", &session.main());
}

// Inventory 3 has no start date at all and still counts as unfinished, so a registered inventory
// blocks a new one just as a started one would.
TEST_F(InventarioEletronico, Incluir_WithARegisteredNeverProcessedInventory_IsRefused)
{
    auto w = abrir();
    messages.expect(Information, "Existe um Inventário Não Finalizado. Inclusão Não Permitida!!");
    click(w.get(), "btnIncluir");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // The refusal comes before a record is added to the dataset. The window holds the 2
    // inventories of company 1, while the server's count of 3 includes the one of company 2.
    EXPECT_EQ(w->cdsCE_Inventario_Eletronico.recordCount(), 2);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario"), "3");
}

TEST_F(InventarioEletronico, Incluir_WhenAllAreClosed_SavesANewRegisteredInventory_CtrlIWhileEditingInsertsNothing)
{
    // Leaves company 1 with closed inventories only. Inventory 5 is unfinished too but belongs to
    // company 2, and it does not block the inclusion.
    session.server.exec("DELETE FROM CE_Inventario WHERE ID_Inventario = 3;");
    auto w = abrir();
    click(w.get(), "btnAlterar");
    pressKeys(w->dbedtDescricao_do_Inventario, QKeySequence("Ctrl+I"));
    // An insert would have changed the state to Insert, so Edit shows that the shortcut obeys the
    // disabled button.
    EXPECT_EQ(w->cdsCE_Inventario_Eletronico.state(), vx::DataSetState::Edit) << "Ctrl+I with Incluir disabled";
    click(w.get(), "btnCancelar");

    click(w.get(), "btnIncluir");
    // Until the record is saved there is no inventory to process, so the four phase buttons are
    // off, while owner and product can already be chosen.
    EXPECT_EQ(estado(*w), "0000/11") << "a new record";
    typeText(w.get(), "dbedtDescricao_do_Inventario", "Trimestral");
    click(w.get(), "btnconfirmar");
    // The new id is not known beforehand, so the row is found by excluding the two that remain
    // from the fixture. COALESCE is needed because a null date would make the whole joined text
    // null.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Descricao_do_Inventario || '|' || COALESCE(Data_Inicial, '-') FROM CE_Inventario "
                       "WHERE ID_Inventario NOT IN (1, 5)"),
              "1|Trimestral|-");
    EXPECT_EQ(w->cdsCE_Inventario_Eletronico.fieldByName("Descricao_do_Inventario")->asString(), "Trimestral");
    EXPECT_EQ(estado(*w), "1000/11") << "registered";
}

// ---------------------------------------------------------------- owner

TEST_F(InventarioEletronico, Owner_SearchNotAvailableYet_SaysSo)
{
    // Makes sure that the name is not registered, whatever was done to the shared registry before.
    vx::WindowRegistry::instance().remove("TfrmProcura_Terceiro_Grid");
    auto w = abrir();
    messages.expect(Information, vx::WindowRegistry::notAvailableText());
    click(w.get(), "btnProprietario_Lote");
    messages.verify();
    // An id of 0 stands for no owner chosen.
    EXPECT_EQ(w->ID_Proprietario_Lote, 0);
}

// The window's id and the stored owner are separate: a pick changes the first, and only saving can
// carry it to the second. The two halves save once after a pick and once after a cancelled pick.
TEST_F(InventarioEletronico, Owner_PickedIsSaved_ACancelledPickClearsTheTextButKeepsTheStoredOwner)
{
    ProcuraTerceiroSubstituta procura;
    auto w = abrir();
    click(w.get(), "btnAlterar");
    Modals modals;
    // Announced before the click, since the click does not return until the search has closed.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &janela) {
        // The register hands over its restrictions before the search is shown, so they can already
        // be read here.
        EXPECT_EQ(janela.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 3}));
        EXPECT_EQ(janela.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        // The search gives its result back in these two properties, and the register takes them
        // after accept: the id for the record and the name for the text box.
        janela.setProperty("ID_Terceiro_Selecionado", 45);
        janela.setProperty("Razao_Social_Terceiro_Selecionado", "Metalúrgica Alfa Ltda");
        accept(janela);
    });
    click(w.get(), "btnProprietario_Lote");
    EXPECT_EQ(w->ID_Proprietario_Lote, 45);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Metalúrgica Alfa Ltda");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Proprietario_Lote FROM CE_Inventario WHERE ID_Inventario = 3"), "45");
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Metalúrgica Alfa Ltda") << "shown again after the reload";

    click(w.get(), "btnAlterar");
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &janela) {
        // An id of 0 along with reject is how this search reports that nobody was chosen.
        janela.setProperty("ID_Terceiro_Selecionado", 0);
        reject(janela);
    });
    click(w.get(), "btnProprietario_Lote");
    EXPECT_EQ(w->ID_Proprietario_Lote, 0);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "");
    click(w.get(), "btnconfirmar");
    // The 0 left in the window is not written over the stored 45, and after the save the window
    // takes 45 from the record again. An owner is therefore not removed by cancelling the search.
    EXPECT_EQ(servidor("SELECT ID_Proprietario_Lote FROM CE_Inventario WHERE ID_Inventario = 3"), "45");
    EXPECT_EQ(w->ID_Proprietario_Lote, 45);
}

// ---------------------------------------------------------------- processing

TEST_F(InventarioEletronico, Processar_WithoutOwnerGroupOrSubgroup_SendsTheTwoIds_ThenTheRecordIsInProgress)
{
    auto w = abrir();
    EXPECT_EQ(estado(*w), "1000/11") << "registered";
    // No comes first, while the record is still untouched, so the empty list below can only be the
    // effect of this answer.
    messages.expect(Confirmation, "Esta Operação Iniciará o Inventário. Continuar?", Answer::No);
    click(w.get(), "btnProcessar_Lista_Inicial");
    EXPECT_TRUE(processamentos().isEmpty());
    // Starting an inventory changes its state and locks its choices, so the key that accepts the
    // default must not start it.
    EXPECT_EQ(messages.shown().last().preselected, Answer::No) << "\"Não\" is the default button";

    messages.expect(Confirmation, "Esta Operação Iniciará o Inventário. Continuar?", Answer::Yes);
    click(w.get(), "btnProcessar_Lista_Inicial");
    messages.verify();
    EXPECT_EQ(processamentos(), QStringList({kProcessarSemFiltros}));
    // The record is read again after the command, which is how the start date set by the server
    // gets here, and the window has to stay on the inventory it has just processed.
    EXPECT_EQ(w->cdsCE_Inventario_Eletronico.fieldByName("ID_Inventario")->asInteger(), 3);
    EXPECT_FALSE(w->cdsCE_Inventario_Eletronico.fieldByName("Data_Inicial")->isNull());
    EXPECT_EQ(estado(*w), "0110/00") << "in progress";
    // The snapshot takes lots with a balance: 2.5 of A000001 and 1 of A000002 make 2 rows and 3.5.
    // A000003 has zero balance and the lot with 7 belongs to company 2, so neither is in it.
    EXPECT_EQ(servidor("SELECT COUNT(*) || '|' || SUM(Saldo_Inventario) FROM CE_Inventario_Saldo WHERE ID_Inventario = 3 AND ID_Empresa = 1"),
              "2|3.5");
}

TEST_F(InventarioEletronico, Processar_WithOwnerGroupAndSubgroup_SendsAllFiveInOrder_AndTheSnapshotIsRestricted)
{
    ProcuraTerceiroSubstituta procura;
    auto w = abrir();
    click(w.get(), "btnAlterar");
    Modals modals;
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &janela) {
        janela.setProperty("ID_Terceiro_Selecionado", 45);
        janela.setProperty("Razao_Social_Terceiro_Selecionado", "Metalúrgica Alfa Ltda");
        accept(janela);
    });
    click(w.get(), "btnProprietario_Lote");
    escolher(w->dblkpGrupo_Produto, "Laminados");
    escolher(w->dblkpSubGrupo_Produto, "Bobina");
    // The choices are saved before processing, so the command and the stored record name the same
    // owner, group and subgroup.
    click(w.get(), "btnconfirmar");

    messages.expect(Confirmation, "Esta Operação Iniciará o Inventário. Continuar?", Answer::Yes);
    click(w.get(), "btnProcessar_Lista_Inicial");
    EXPECT_EQ(processamentos(),
              QStringList({"<processar_lista_inicial_ce_inventario><id_inventario>3</id_inventario><id_empresa>1</id_empresa>"
                           "<id_proprietario_lote>45</id_proprietario_lote><id_grupo_produto>1</id_grupo_produto>"
                           "<id_subgrupo_produto>2</id_subgrupo_produto></processar_lista_inicial_ce_inventario>"}));
    // A000002 has another owner and another subgroup, and A000003 passes the three filters but has
    // no balance, which leaves A000001 alone.
    EXPECT_EQ(servidor("SELECT Serie_Lote || ID_Lote || '|' || Saldo_Inventario FROM CE_Inventario_Saldo"), "A1|2.5");
    EXPECT_EQ(estado(*w), "0110/00");
}

TEST_F(InventarioEletronico, Processar_ARefusalIsShown_AndTheRecordStaysRegistered)
{
    // This reply takes the place of the real processing, so nothing changes on the server. It
    // shows that mensagem_rejeicao reaches the user and that the window does not treat the record
    // as started by itself.
    session.server.reply("SCE", "processar_lista_inicial_ce_inventario",
                         "<processar_lista_inicial_ce_inventario><mensagem_rejeicao>Processamento indisponível</mensagem_rejeicao>"
                         "</processar_lista_inicial_ce_inventario>");
    auto w = abrir();
    messages.expect(Confirmation, "Esta Operação Iniciará o Inventário. Continuar?", Answer::Yes)
        .expect(Information, "Processamento indisponível");
    click(w.get(), "btnProcessar_Lista_Inicial");
    messages.verify();
    EXPECT_TRUE(w->cdsCE_Inventario_Eletronico.fieldByName("Data_Inicial")->isNull());
    EXPECT_EQ(estado(*w), "1000/11");
}

// ---------------------------------------------------------------- states

TEST_F(InventarioEletronico, States_RegisteredInProgressAndClosed)
{
    // The fixture has no inventory with a start and no end, so one is added before the window
    // opens and reads the list.
    session.server.exec("INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial) "
                        "VALUES (4, 1, 'Em andamento', '2024-03-01 08:00:00');");
    auto w = abrir();
    struct Caso {
        int id;
        const char *estado;
    };
    // The two dates decide the state: 3 has neither, 4 has the start only and 1 has both. Moving
    // from one record to another has to be enough to update the buttons and groups, as nothing is
    // reloaded in between.
    for (const Caso &c : {Caso{3, "1000/11"}, Caso{4, "0110/00"}, Caso{1, "0101/00"}}) {
        irPara(*w, c.id);
        EXPECT_EQ(estado(*w), c.estado) << "inventory " << c.id;
    }
}

// ---------------------------------------------------------------- closing

class InventarioEmAndamento : public InventarioEletronico {
protected:
    // Runs after the base constructor has loaded the fixture, so inventory 3 is there to be
    // updated. It gets a start date, one snapshot lot and one counted lot of the same 2.5, as if
    // it had been processed and read.
    InventarioEmAndamento()
    {
        session.server.exec("UPDATE CE_Inventario SET Data_Inicial = '2024-03-01 08:00:00' WHERE ID_Inventario = 3;"
                            "INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, "
                            "ID_Terceiro, Saldo_Inventario) VALUES (3, 1, 'A', 1, 1, 45, 2.5);"
                            "INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade) "
                            "VALUES (3, 1, 'A', 1, 2.5);");
    }
};

// The right is checked before the question, so the refusal is the one message of the click. The
// record is neither stamped nor left in edit.
TEST_F(InventarioEmAndamento, Encerrar_WithoutBehaviour157_IsRefused_RecordUnchanged)
{
    auto w = abrir();
    messages.expect(Information, "Você Não tem Acesso à esta Funcionalidade!!!");
    click(w.get(), "btnEncerrar_Inventario");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COALESCE(Data_Final, '-') FROM CE_Inventario WHERE ID_Inventario = 3"), "-");
}

TEST_F(InventarioEmAndamento, Encerrar_With157_StampsTheWorkstationsClock)
{
    session.server.exec("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                        "VALUES (1, 1, 157, 'S');");
    // Holds the clock at a known time for as long as this object lives, which makes the stored
    // text predictable down to the second.
    FixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    auto w = abrir();
    messages.expect(Confirmation, "Esta Operação Encerrará o Inventário. Continuar?", Answer::No);
    click(w.get(), "btnEncerrar_Inventario");
    EXPECT_EQ(servidor("SELECT COALESCE(Data_Final, '-') FROM CE_Inventario WHERE ID_Inventario = 3"), "-");
    // Answering No must not leave the record open for editing, since the date is stored through
    // the record.
    EXPECT_FALSE(w->Editando());

    messages.expect(Confirmation, "Esta Operação Encerrará o Inventário. Continuar?", Answer::Yes);
    click(w.get(), "btnEncerrar_Inventario");
    messages.verify();
    // The fixed 10:30 of the workstation is what ends up in the table, so the time comes from the
    // client and travels with the saved record.
    EXPECT_EQ(servidor("SELECT Data_Final FROM CE_Inventario WHERE ID_Inventario = 3"), "2024-03-15 10:30:00");
    EXPECT_EQ(w->cdsCE_Inventario_Eletronico.fieldByName("ID_Inventario")->asInteger(), 3);
    EXPECT_EQ(estado(*w), "0101/00") << "closed";
}

// ---------------------------------------------------------------- delete

TEST_F(InventarioEletronico, Excluir_ARegisteredInventory_IsTheBaseDelete)
{
    auto w = abrir();
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // Atualizacao_OK tells whether the server took the change;
    // Excluir_StartedMeanwhile_TheServerRefusesIt ends with it false.
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario WHERE ID_Inventario = 3"), "0");
}

// Covers both kinds of started inventory: 3 is in progress and 1 is closed. The window decides
// from the date it already holds, so the delete question is not asked.
TEST_F(InventarioEmAndamento, Excluir_AStartedInventory_IsRefused_RowsKept)
{
    auto w = abrir();
    irPara(*w, 3);
    messages.expect(Information, "Inventário já Iniciado. Exclusão Não Permitida!!");
    click(w.get(), "btnExcluir");
    messages.verify();
    irPara(*w, 1);
    messages.expect(Information, "Inventário já Iniciado. Exclusão Não Permitida!!");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario WHERE ID_Inventario IN (1, 3)"), "2");
    // The snapshot lot and the counted lot from the constructor are both still there, so the
    // refusal comes before any dependent row is removed.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario_Saldo") + "|" + servidor("SELECT COUNT(*) FROM CE_Inventario_Item"), "1|1");
}

// The server refuses the delete by itself when the inventory started after the window read it.
TEST_F(InventarioEletronico, Excluir_StartedMeanwhile_TheServerRefusesIt)
{
    auto w = abrir();
    // The window still holds the empty start date it read, so its own check passes and the
    // question is asked. The server sees the date and refuses, first with its reason and then with
    // the general message of the failed delete.
    session.server.exec("UPDATE CE_Inventario SET Data_Inicial = '2024-03-01 08:00:00' WHERE ID_Inventario = 3;");
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes)
        .expect(Information, "Inventário já Iniciado. Exclusão Não Permitida!!")
        .expect(Information, "Impossível efetuar exclusão de registro!");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario WHERE ID_Inventario = 3"), "1");
}

// ---------------------------------------------------------------- rights

// Without the register's menu item the server takes neither the processing nor a change.
class InventarioSemDireito : public RegistroTeste {
protected:
    // Just the first of the two grants: the window can be opened and read, but the server does not
    // accept its writes.
    InventarioSemDireito() : RegistroTeste(kInventarioEletronicoFixture) { session.server.grant({"CE"}); }
};

TEST_F(InventarioSemDireito, TheServerRefusesTheCommandAndTheChanges)
{
    // Built after the session and so destroyed before it, which the window needs because it was
    // created on the session's main window.
    TfrmCE_Inventario_Eletronico w(&session.main());
    showWindow(&w);
    // The window does not check this right itself: it asks as usual, and the Error arrives only
    // when the command reaches the server.
    messages.expect(Confirmation, "Esta Operação Iniciará o Inventário. Continuar?", Answer::Yes)
        .expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(&w, "btnProcessar_Lista_Inicial");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario_Saldo"), "0");
    EXPECT_EQ(servidor("SELECT COALESCE(Data_Inicial, '-') FROM CE_Inventario WHERE ID_Inventario = 3"), "-");

    // Editing is local and works without the right. The refusal comes on saving, when the change
    // is sent to the server.
    click(&w, "btnAlterar");
    replaceText(&w, "dbedtDescricao_do_Inventario", "Outra");
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Descricao_do_Inventario FROM CE_Inventario WHERE ID_Inventario = 3"), "Semestral");
    // The refused text is dropped: the field is back to the stored "Semestral" and the window
    // leaves edit mode, so what it shows agrees with the server again.
    EXPECT_EQ(w.cdsCE_Inventario_Eletronico.fieldByName("Descricao_do_Inventario")->asString(), "Semestral");
    EXPECT_FALSE(w.Editando());
}

} // namespace
