// The registers of cost-centre groups, cost centres, expenses, warehouse types, warehouses,
// units and packing: what a new record starts with, what is stored, the duplicate expense
// check on the button and on Enter, and the cost centre chosen for a warehouse.

#include "client/registers/UfrmPG_Almoxarifado.h"
#include "client/registers/UfrmPG_Centro_Custo.h"
#include "client/registers/UfrmPG_Centro_Custo_Grupo.h"
#include "client/registers/UfrmPG_Despesa.h"
#include "client/registers/UfrmPG_Embalagem.h"
#include "client/registers/UfrmPG_Tipo_Almoxarifado.h"
#include "client/registers/UfrmPG_Unidade.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Company 2 has a row of its own in several tables, so a list that forgets to filter by company
// shows up at once. Account 3101 even exists in both companies with different descriptions, which
// catches a lookup by account number alone. Account 31 is a totalling account ('T') and must not
// be offered for posting.
const QString kRegistrosFixture = QStringLiteral(
    "INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo) VALUES "
    "(12, 1, 'PRODUCAO'), (13, 1, 'ADM'), (20, 2, 'FILIAL');"
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_Abrev_CC, Descricao_CC, ID_Centro_Custo_Grupo, "
    "Codigo_Centro_Custo, Centro_de_Custo_Disponivel) VALUES (345, 1, 'CORTE', 'CORTE', 12, '2.01', 'N'), (40, 2, 'F', 'FILIAL', 20, '9', 'S');"
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Lancamento_ou_Totalizadora, "
    "ID_Conta_Totalizadora) VALUES (1, '31', 'DESPESAS OPERACIONAIS', 'T', NULL), (1, '3101', 'FRETES SOBRE VENDAS', 'L', '31'), "
    "(1, '3102', 'PEDAGIOS', 'L', '31'), (2, '3101', 'OUTRA EMPRESA', 'L', NULL);"
    "INSERT INTO PG_Despesa (ID_Despesa, ID_Empresa, Descricao_Despesa, ID_Conta_Contabil) VALUES (1, 1, 'FRETES', '3101'), "
    "(2, 1, 'ALUGUEL', NULL), (3, 2, 'ENERGIA', NULL);"
    "INSERT INTO PG_Tipo_Almoxarifado (ID_Tipo_Almoxarifado, Descricao_Tipo_Almoxarifado) VALUES (1, 'Matéria-Prima');"
    "INSERT INTO PG_Almoxarifado (ID_Almoxarifado, ID_Tipo_Almoxarifado, Nome_Almoxarifado, ID_Centro_Custo) VALUES (1, 1, 'Bobinas', 345);"
    "INSERT INTO PG_Unidade (ID_Empresa, Codigo_Unidade, Descricao_Unidade) VALUES (1, 'KG', 'Quilograma'), (2, 'TON', 'Tonelada');");

// Gives the tests a session that holds the menu grants of all seven registers. Most tests build
// the window directly on the main window; the first one goes through the menu.
class Registros : public RegistroTeste {
protected:
    Registros() : RegistroTeste(kRegistrosFixture)
    {
        session.server.grant({"PG_Centro_Custo_Grupo", "PG_Cadastro_Centros_Custo", "PG_Despesa", "PG_Cadastro_Tipos_Almoxarifado",
                              "PG_Cadastro_Almoxarifados", "PG_Cadastro_Unidades_Medida", "PG_Cadastro_Tipos_Embalagem"});
    }
    // Shared by the tests for windows opened from a register. As a member it outlives the register
    // windows, which are local to each test.
    Modals modals;
};

} // namespace

// Ties each menu item to the window it must open, so a renamed action or a lost connection fails
// with the name of the item.
TEST_F(Registros, EveryWindowOpensFromItsMenuItem)
{
    const struct {
        const char *item, *janela;
    } casos[] = {
        {"PG_Centro_Custo_Grupo", "frmPG_Centro_Custo_Grupo"},     {"PG_Cadastro_Centros_Custo", "frmPG_Centro_Custo"},
        {"PG_Despesa", "frmPG_Despesa"},                           {"PG_Cadastro_Tipos_Almoxarifado", "frmPG_Tipo_Almoxarifado"},
        {"PG_Cadastro_Almoxarifados", "frmPG_Almoxarifado"},       {"PG_Cadastro_Unidades_Medida", "frmPG_Unidade"},
        {"PG_Cadastro_Tipos_Embalagem", "frmPG_Embalagem"},
    };
    for (const auto &c : casos) {
        // The window is announced before the trigger, and its script closes it straight away, or
        // the modal call would not return.
        modals.expect(QString::fromLatin1(c.janela), [](QWidget &w) { reject(w); });
        QAction *item = session.main().findChild<QAction *>(QString::fromLatin1(c.item));
        // Stops before a missing action is used as a pointer.
        ASSERT_TRUE(item) << c.item;
        item->trigger();
        // Checking inside the loop pins a window that did not open to its own menu item instead of
        // to the end of the test.
        modals.verify();
    }
}

TEST_F(Registros, Groups_NewOneOfTheCompany_StaysCurrent_EditedOneStaysCurrent)
{
    TfrmPG_Centro_Custo_Grupo w(&session.main());
    showWindow(&w);
    // Group 20 of company 2 is missing from the list. PRODUCAO (12) comes before ADM (13), so the
    // order is not alphabetical.
    EXPECT_EQ(coluna(w.cdsPG_Centro_Custo_Grupo, "Descr_Centro_Custo_Grupo"), QStringList({"PRODUCAO", "ADM"}));
    click(&w, "btnIncluir");
    typeText(&w, "dbedtDescr_Centro_Custo_Grupo", "MANUTENCAO");
    click(&w, "btnconfirmar");
    // The company was never typed; the form fills it in for a new record.
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM PG_Centro_Custo_Grupo WHERE Descr_Centro_Custo_Grupo = 'MANUTENCAO'"), "1");
    // After saving, the cursor must stand on the new group and not jump back to the first row.
    EXPECT_EQ(w.cdsPG_Centro_Custo_Grupo.fieldByName("Descr_Centro_Custo_Grupo")->asString(), "MANUTENCAO");

    w.cdsPG_Centro_Custo_Grupo.first();
    click(&w, "btnAlterar");
    replaceText(&w, "dbedtDescr_Centro_Custo_Grupo", "PRODUCAO GERAL");
    click(&w, "btnconfirmar");
    // Compared by number, because the description is what has just changed.
    EXPECT_EQ(w.cdsPG_Centro_Custo_Grupo.fieldByName("ID_Centro_Custo_Grupo")->asInteger(), 12);
    EXPECT_EQ(servidor("SELECT Descr_Centro_Custo_Grupo FROM PG_Centro_Custo_Grupo WHERE ID_Centro_Custo_Grupo = 12"), "PRODUCAO GERAL");
}

// The availability box shows Sim and Não while the field stores S and N. The test follows both
// directions and checks that the boxes are locked outside editing.
TEST_F(Registros, CostCentres_NewIsAvailable_BoxesOnlyWhileEditing_NaoStoresN)
{
    TfrmPG_Centro_Custo w(&session.main());
    showWindow(&w);
    // Cost centre 40 belongs to company 2 and stays out of the list.
    EXPECT_EQ(coluna(w.cdsPG_Centro_Custo, "ID_Centro_Custo"), QStringList({"345"}));
    EXPECT_EQ(w.cbCentro_de_Custo_Disponivel->currentText(), "Não");
    EXPECT_FALSE(w.cbCentro_de_Custo_Disponivel->isEnabled());
    EXPECT_FALSE(w.dblkpID_Centro_Custo_Grupo->isEnabled());

    click(&w, "btnIncluir");
    EXPECT_TRUE(w.cbCentro_de_Custo_Disponivel->isEnabled());
    // Sim comes from the defaults of a new record; the record shown just before had Não.
    EXPECT_EQ(w.cbCentro_de_Custo_Disponivel->currentText(), "Sim");
    typeText(&w, "dbedtID_Centro_Custo", "346");
    // Typed in small letters and stored as DOBRA, so the change to capitals belongs to the field
    // and not to the user.
    typeText(&w, "dbedtDescricao_Abrev_CC", "dobra");
    typeText(&w, "dbedtDescricao_CC", "Dobradeira");
    escolher(w.dblkpID_Centro_Custo_Grupo, "ADM");
    typeText(&w, "dbedtCodigo_Centro_Custo", "2.02");
    // Moves away from the default on purpose: a box that did not write back to the record would
    // store S.
    w.cbCentro_de_Custo_Disponivel->setCurrentText("Não");
    click(&w, "btnconfirmar");
    EXPECT_FALSE(w.cbCentro_de_Custo_Disponivel->isEnabled());
    // Company 1 from the session, the abbreviation in capitals, group 13 for ADM, and N for Não.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Descricao_Abrev_CC || '|' || ID_Centro_Custo_Grupo || '|' || Centro_de_Custo_Disponivel "
                       "FROM PG_Centro_Custo WHERE ID_Centro_Custo = 346"),
              "1|DOBRA|13|N");
}

// The duplicate check runs both on confirm and on Enter in the description. It comes before the
// check for required fields: the account is still empty here, yet the duplicate is what gets
// reported.
TEST_F(Registros, Expenses_DuplicateDescriptionRefusedOnButtonAndEnter_NothingSaved)
{
    TfrmPG_Despesa w(&session.main());
    showWindow(&w);
    // Looking up 3101 without the company could return OUTRA EMPRESA instead.
    EXPECT_EQ(w.edtDescricao_Conta_Contabil->text(), "FRETES SOBRE VENDAS") << "the company's account";
    EXPECT_FALSE(w.btnConta_Contabil->isEnabled());

    click(&w, "btnIncluir");
    EXPECT_EQ(w.edtDescricao_Conta_Contabil->text(), "");
    // Differs from the stored FRETES in case and by a trailing space, and still counts as the same
    // expense.
    typeText(&w, "dbedtDescricao_Despesa", "Fretes ");
    messages.expect(Information, "Despesa já Cadastrada, Verifique!");
    click(&w, "btnconfirmar");
    messages.verify();
    // A refusal leaves the record open, so the user can correct the description without typing the
    // rest again.
    EXPECT_TRUE(w.Editando());

    messages.expect(Information, "Despesa já Cadastrada, Verifique!");
    // Enter in the description field triggers the same check without the button.
    pressKey(find<QWidget>(&w, "dbedtDescricao_Despesa"), Qt::Key_Return);
    messages.verify();
    EXPECT_TRUE(w.Editando());
    // The three rows of the test data, company 2's included.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Despesa"), "3");

    // Closing the search without a choice must leave the account empty and not take the row the
    // search happened to stand on.
    modals.expect("TfrmCT_Procura_Plano_Conta", [](QWidget &c) { reject(c); });
    click(&w, "btnConta_Contabil");
    EXPECT_TRUE(w.cdsPG_Despesa.fieldByName("ID_Conta_Contabil")->isNull()) << "closed without a choice, no account";
    // A description that is free gets past the duplicate check, and so reaches the one for
    // required fields, which names the missing account.
    replaceText(&w, "dbedtDescricao_Despesa", "Pedagio");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Conta Contábil antes de prosseguir");
    click(&w, "btnconfirmar");
    messages.verify();
}

TEST_F(Registros, Expenses_AccountFromTheSearch_SavedAndShown_EditedNameItselfIsNoDuplicate)
{
    TfrmPG_Despesa w(&session.main());
    showWindow(&w);
    click(&w, "btnIncluir");
    typeText(&w, "dbedtDescricao_Despesa", "Pedagio");
    // The accounting area's search, as the register opens it: posting accounts of the company.
    modals.expect("TfrmCT_Procura_Plano_Conta", [](QWidget &c) {
        auto *contas = find<vx::DBGrid>(&c, "dbgPlano_Conta");
        // Account 31 is left out as a totalling account, and 3101 appears once although company 2
        // has it as well.
        EXPECT_EQ(coluna(*contas->dataSet(), "ID_Conta_Contabil"), QStringList({"3101", "3102"}));
        selectText(contas, "3102");
        // A double click both chooses the row and closes the search, so this script needs no
        // reject.
        doubleClickCurrent(contas);
    });
    click(&w, "btnConta_Contabil");
    EXPECT_EQ(w.edtDescricao_Conta_Contabil->text(), "PEDAGIOS");
    click(&w, "btnconfirmar");
    // The account number is stored in the record; the description shown beside it was only looked
    // up.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ID_Conta_Contabil FROM PG_Despesa WHERE Descricao_Despesa = 'Pedagio'"), "1|3102");
    EXPECT_EQ(w.cdsPG_Despesa.fieldByName("Descricao_Despesa")->asString(), "Pedagio") << "the new expense stays current";

    w.cdsPG_Despesa.first();
    click(&w, "btnAlterar");
    // Differs from its own stored name in case alone. The check has to leave out the record being
    // edited, or no expense could be saved again under its own name. Unlike the cost centre
    // abbreviation, the text is stored as typed.
    replaceText(&w, "dbedtDescricao_Despesa", "fretes");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Descricao_Despesa FROM PG_Despesa WHERE ID_Despesa = 1"), "fretes");
}

TEST_F(Registros, WarehouseTypesAndUnits_SavedForTheCompany_UnitCodeTakesThreeCharacters)
{
    {
        // The inner block destroys this window before the next register is opened.
        TfrmPG_Tipo_Almoxarifado w(&session.main());
        showWindow(&w);
        click(&w, "btnIncluir");
        // The number of a warehouse type is entered by the user, not given out by the register.
        typeText(&w, "dbedtID_Tipo_Almoxarifado", "2");
        typeText(&w, "dbedtDescricao_Tipo_Almoxarifado", "Produto Acabado");
        click(&w, "btnconfirmar");
        EXPECT_EQ(servidor("SELECT Descricao_Tipo_Almoxarifado FROM PG_Tipo_Almoxarifado WHERE ID_Tipo_Almoxarifado = 2"), "Produto Acabado");
    }
    TfrmPG_Unidade w(&session.main());
    showWindow(&w);
    // TON belongs to company 2 and is not listed.
    EXPECT_EQ(coluna(w.cdsPG_Unidade, "Codigo_Unidade"), QStringList({"KG"}));
    click(&w, "btnIncluir");
    // Include puts the focus on the code, so the user can start typing at once.
    EXPECT_TRUE(find<QWidget>(&w, "dbedtCodigo_Unidade")->hasFocus());
    typeText(&w, "dbedtCodigo_Unidade", "PCSX");
    // The fourth character is dropped while typing, so PCSX becomes PCS and no message appears on
    // saving.
    EXPECT_EQ(find<QLineEdit>(&w, "dbedtCodigo_Unidade")->text(), "PCS");
    typeText(&w, "dbedtDescricao_Unidade", "Pecas");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Descricao_Unidade FROM PG_Unidade WHERE Codigo_Unidade = 'PCS'"), "1|Pecas");
}

// The cost centre is picked in a window of its own. Leaving that window without a choice empties
// the cost centre instead of keeping the old one.
TEST_F(Registros, Warehouses_CostCentreFromThePicker_ClosedWithoutChoiceClears)
{
    TfrmPG_Almoxarifado w(&session.main());
    showWindow(&w);
    // Put together from the group's description and the cost centre's: 345 is CORTE in group 12,
    // PRODUCAO.
    EXPECT_EQ(w.edtDescricao_CC->text(), "PRODUCAO - CORTE");
    EXPECT_FALSE(w.btnCentro_Custo->isEnabled());
    EXPECT_FALSE(w.dblkpID_Tipo_Almoxarifado->isEnabled());

    click(&w, "btnAlterar");
    EXPECT_TRUE(w.dblkpID_Tipo_Almoxarifado->isEnabled());
    modals.expect("frmPG_Procura_Centro_Custo", [](QWidget &p) { reject(p); });
    click(&w, "btnCentro_Custo");
    // The record had 345 before. An expense whose account search is closed without a choice holds
    // null, while here the field goes to 0.
    EXPECT_EQ(w.cdsPG_Almoxarifado.fieldByName("ID_Centro_Custo")->asInteger(), 0);
    EXPECT_EQ(w.edtDescricao_CC->text(), "");
    click(&w, "btnconfirmar");
    EXPECT_FALSE(w.btnCentro_Custo->isEnabled());
    // The 0 reaches the table as well, so a warehouse without a cost centre is stored with 0.
    EXPECT_EQ(servidor("SELECT ID_Centro_Custo FROM PG_Almoxarifado WHERE ID_Almoxarifado = 1"), "0");
}

TEST_F(Registros, Packing_NewIsAvailableWithPalletRequisition_DotTypesComma_BoxStored)
{
    TfrmPG_Embalagem w(&session.main());
    showWindow(&w);
    click(&w, "btnIncluir");
    EXPECT_EQ(w.cbEmitir_Requisicao_Estrados->currentText(), "Sim");
    EXPECT_TRUE(find<QWidget>(&w, "dbedtCodigo_Embalagem")->hasFocus());
    // No control is checked for this one, so the default is read from the record itself.
    EXPECT_EQ(w.cdsPG_Embalagem.fieldByName("Embalagem_Disponivel")->asString(), "S");
    typeText(&w, "dbedtDescricao_Embalagem", "Palete");
    replaceText(w.dbcalcCusto_Embalagem, "12.5");
    // The full stop typed is turned into the decimal comma at once; the query below shows that the
    // value is stored as 12.5.
    EXPECT_EQ(w.dbcalcCusto_Embalagem->text(), "12,5");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Custo_Embalagem || '|' || Emitir_Requisicao_Estrados || '|' || Embalagem_Disponivel "
                       "FROM PG_Embalagem WHERE Descricao_Embalagem = 'Palete'"),
              "1|12.5|S|S");

    // Alterar works on the current record, so this step relies on the new packing staying current
    // after it was saved.
    click(&w, "btnAlterar");
    w.cbEmitir_Requisicao_Estrados->setCurrentText("Não");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Emitir_Requisicao_Estrados FROM PG_Embalagem WHERE Descricao_Embalagem = 'Palete'"), "N");
}
