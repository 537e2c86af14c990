// The taxation registers: the code registers, the ICMS rates between states, the taxation
// types and the tax situations, each opened through the window registry as the menu opens it.

#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"
#include "client/registers/UfrmArvore_PIS_COFINS_CST_Grupo.h"
#include "client/registers/UfrmPG_ICMS_Est_Orig_Est_Dest.h"
#include "client/registers/UfrmPG_IPI_CST.h"
#include "client/registers/UfrmPG_IPI_Enquadramento_Legal.h"
#include "client/registers/UfrmPG_PIS_COFINS_CST.h"
#include "client/registers/UfrmPG_PIS_COFINS_CST_Grupo.h"
#include "client/registers/UfrmPG_Situacao_Tributaria.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// The row counts here are the ones the table of windows expects, so a row added to a register's
// table changes that test too. The states are inserted out of name order and under two countries,
// which lets the lookup tests check both sorting and filtering. The only rate row is taxed at 12
// with a reduction of 0.
const QString kCadastrosFixture = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil'), (54, 'Argentina');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES
  (55, 35, 'SP', 'São Paulo'), (55, 31, 'MG', 'Minas Gerais'), (54, 1, 'BA', 'Buenos Aires');
INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (1, 'Tributado'), (2, 'Isento'), (5, 'Diferido');
INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES
  (1, 1, 'Entrada com crédito'), (1, 2, 'Saída tributada');
INSERT INTO PG_IPI_CST (Codigo_IPI_CST, ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Entrada_ou_Saida, Descricao_IPI_CST) VALUES
  (0, 1, 1, 'E', 'Entrada com recuperação de crédito'), (50, 1, 2, 'S', 'Saída tributada');
INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST, Grupo_NFe) VALUES (1, '00', 'Integral', 'ICMS00');
INSERT INTO PG_PIS_COFINS_CST_Grupo (ID_PIS_COFINS_CST_Grupo, Descr_PIS_COFINS_CST_Grupo, ID_Tipo_Tributacao) VALUES
  (4, 'Operação tributável', 1), (7, 'Operação isenta', 2);
INSERT INTO PG_PIS_COFINS_CST (Codigo_PIS_COFINS_CST, ID_PIS_COFINS_CST_Grupo, Entrada_ou_Saida, Descricao_PIS_COFINS_CST) VALUES
  ('01', 4, 'S', 'Operação tributável');
INSERT INTO PG_IPI_Enquadramento_Legal (Codigo_Enquadramento_Legal_IPI, ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descr_Enquadramento_Legal_IPI)
  VALUES (999, 1, 2, 'Tributação normal');
INSERT INTO PG_Situacao_Tributaria (ID_Situacao_Tributaria, Descricao_Situacao_Tributaria) VALUES (1, 'Tributada');
INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino,
  ID_Tipo_Tributacao_ICMS, Aliquota_ICMS, Perc_Reducao_ICMS, Aliquota_ICMS_Frete) VALUES (55, 35, 55, 31, 1, 12, 0, 12);
)");

// Menu names, not always table names: PG_Cadastro_ICMS is no table of the fixture. They are
// granted so that the server accepts the changes the tests save.
const QStringList kMenus = {"PG_Tipo_Tributacao", "PG_IPI_CST_Grupo", "PG_IPI_CST", "PG_IPI_Enquadramento_Legal", "PG_ICMS_CST",
                            "PG_PIS_COFINS_CST_Grupo", "PG_PIS_COFINS_CST", "PG_Situacao_Tributaria", "PG_Cadastro_ICMS"};

class Cadastros : public RegistroTeste {
protected:
    // The grant is given for every test of the class; the one about the missing grant deletes it
    // again.
    Cadastros() : RegistroTeste(kCadastrosFixture) { session.server.grant(kMenus); }

    template <class Janela>
    std::unique_ptr<Janela> abrir(const char *classe)
    {
        // Created but not run as a modal window, so the test can go on clicking and reading while
        // it is open. The caller owns it, and it closes with the returned pointer.
        auto w = vx::WindowRegistry::instance().create<Janela>(QString::fromLatin1(classe), nullptr);
        showWindow(w.get());
        return w;
    }
};

} // namespace

// Every window opens from the registry (the menu's way) with its caption and its rows.
TEST_F(Cadastros, EveryWindowIsRegistered_OpensWithItsCaptionAndRows)
{
    struct Caso {
        const char *classe, *titulo;
        int linhas;
    };
    // Captions are compared character by character, including the two blanks in "Tipos de
    // Tributação". The number is the count of fixture rows in that register's table.
    const Caso casos[] = {
        {"TfrmPG_Tipo_Tributacao", "Cadastro de Tipos de  Tributação", 3},
        {"TfrmPG_IPI_CST_Grupo", "Cadastro de Grupo CST IPI", 2},
        {"TfrmPG_IPI_CST", "Cadastro de CST IPI", 2},
        {"TfrmPG_IPI_Enquadramento_Legal", "Cadastro de Enquadramento Legal IPI", 1},
        {"TfrmPG_ICMS_CST", "Cadastro de CST ICMS", 1},
        {"TfrmPG_PIS_COFINS_CST_Grupo", "Cadastro de Grupo CST PIS COFINS", 2},
        {"TfrmPG_PIS_COFINS_CST", "Cadastro de CST PIS COFINS", 1},
        {"TfrmPG_Situacao_Tributaria", "Cadastro de Situação Tributária", 1},
        {"TfrmPG_ICMS_Est_Orig_Est_Dest", "Cadastro de ICMS de Estado-Origem para Estado-Destino", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        Modals modals;
        // Registered before the window opens, since the modal call does not return until the
        // window is closed.
        modals.expect(c.classe, [&](QWidget &w) {
            // The cast to a reference throws if the class registered under that name is not a
            // register, which fails the case.
            auto &cadastro = dynamic_cast<TfrmPadraoCadastro &>(w);
            EXPECT_EQ(cadastro.windowTitle(), QString::fromUtf8(c.titulo));
            // Moving to the last record first makes the count cover the whole set even where rows
            // arrive in blocks.
            cadastro.Ds_padrao.dataSet()->last();
            EXPECT_EQ(cadastro.Ds_padrao.dataSet()->recordCount(), c.linhas);
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(c.classe), nullptr);
    }
    // The pickers are only looked up, not opened: a register reaches them by these names, so a
    // missing registration would otherwise show only at the click.
    for (const char *picker : {"TfrmArvore_IPI_CST_Grupo", "TfrmArvore_ICMS_CST", "TfrmArvore_PIS_COFINS_CST_Grupo"})
        EXPECT_TRUE(vx::WindowRegistry::instance().has(QString::fromLatin1(picker))) << picker;
}

// No key is typed. The fixture has groups 4 and 7, and the new one is expected as 8, following the
// highest key and not the number of rows. The 5 after the slash is "Diferido", stored by its id.
TEST_F(Cadastros, PisCofinsGroup_KeyAssignedByTheServer)
{
    auto w = abrir<TfrmPG_PIS_COFINS_CST_Grupo>("TfrmPG_PIS_COFINS_CST_Grupo");
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtDescr_PIS_COFINS_CST_Grupo", "Suspensiva");
    escolher(find<QComboBox>(w.get(), "dblkpID_Tipo_Tributacao"), "Diferido");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(servidor("SELECT ID_PIS_COFINS_CST_Grupo || '/' || ID_Tipo_Tributacao FROM PG_PIS_COFINS_CST_Grupo "
                       "WHERE Descr_PIS_COFINS_CST_Grupo = 'Suspensiva'"),
              "8/5");
}

// Here a picker closed without a choice leaves the group alone, unlike the IPI picker of the tax
// situation block, which empties its set.
TEST_F(Cadastros, IpiCst_PickerClosedWithoutPickKeepsTheValues_PickWritesThem_ButtonOnlyWhileEditing)
{
    auto w = abrir<TfrmPG_IPI_CST>("TfrmPG_IPI_CST");
    EXPECT_EQ(w->edtTipo_Tributacao->text(), "Tributado");
    EXPECT_EQ(w->edtIPI_CST_Grupo->text(), "Entrada com crédito");
    EXPECT_EQ(find<QComboBox>(w.get(), "cbEntrada_ou_Saida")->currentText(), "Entrada");
    EXPECT_FALSE(w->btnArvore_IPI_CST_Grupo->isEnabled());
    // Goes from code 0, an entry in group 1, to code 50, an exit in group 2; both the choice and
    // the group's description have to follow.
    click(w.get(), "btnProximo");
    EXPECT_EQ(find<QComboBox>(w.get(), "cbEntrada_ou_Saida")->currentText(), "Saída");
    EXPECT_EQ(w->edtIPI_CST_Grupo->text(), "Saída tributada");

    pressKeys(w.get(), QKeySequence("Ctrl+A"));
    ASSERT_TRUE(w->btnArvore_IPI_CST_Grupo->isEnabled()) << "the shortcut enables it as the button does";
    Modals modals;
    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) { reject(p); });
    click(w.get(), "btnArvore_IPI_CST_Grupo");
    // Both the field and the description are checked, because the text alone could stay right
    // while the record had lost its group.
    EXPECT_EQ(w->cdsPG_IPI_CST.fieldByName("ID_IPI_CST_Grupo")->asString(), "2");
    EXPECT_EQ(w->edtIPI_CST_Grupo->text(), "Saída tributada");

    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) {
        selectText(p.tree(), "Entrada com crédito");
        doubleClickCurrent(p.tree());
    });
    click(w.get(), "btnArvore_IPI_CST_Grupo");
    EXPECT_EQ(w->edtIPI_CST_Grupo->text(), "Entrada com crédito");
    click(w.get(), "btnconfirmar");
    // Saving ends the edit, so the button is locked again.
    EXPECT_FALSE(w->btnArvore_IPI_CST_Grupo->isEnabled());
    // Read from the server by code 50, the record that was current when the shortcut started the
    // change.
    EXPECT_EQ(servidor("SELECT ID_IPI_CST_Grupo FROM PG_IPI_CST WHERE Codigo_IPI_CST = 50"), "1");
}

// A choice box can show an entry while its field is still null. The first record picks "Saída"
// explicitly; the second accepts the "Entrada" it is shown and must store it.
TEST_F(Cadastros, IpiCst_NewRecordStoresTheChoiceItShows)
{
    auto w = abrir<TfrmPG_IPI_CST>("TfrmPG_IPI_CST");
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtCodigo_IPI_CST", "99");
    escolher(find<QComboBox>(w.get(), "cbEntrada_ou_Saida"), "Saída");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(find<QComboBox>(w.get(), "cbEntrada_ou_Saida")->currentText(), "Saída");
    // The second inclusion must start from "Entrada" again and not carry over the "Saída" of the
    // record just saved.
    click(w.get(), "btnIncluir");
    EXPECT_EQ(find<QComboBox>(w.get(), "cbEntrada_ou_Saida")->currentText(), "Entrada");
    typeText(w.get(), "dbedtCodigo_IPI_CST", "98");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Entrada_ou_Saida FROM PG_IPI_CST WHERE Codigo_IPI_CST = 99"), "S");
    EXPECT_EQ(servidor("SELECT Entrada_ou_Saida FROM PG_IPI_CST WHERE Codigo_IPI_CST = 98"), "E") << "what it showed, not NULL";
}

// The description box shows text looked up from the group, so cancelling the record has to refresh
// it as well. Framework 999 belongs to group 2, whose text must return after group 1 was picked.
TEST_F(Cadastros, LegalFramework_CancelShowsTheStoredGroupAgain)
{
    auto w = abrir<TfrmPG_IPI_Enquadramento_Legal>("TfrmPG_IPI_Enquadramento_Legal");
    EXPECT_EQ(w->edtIPI_CST_Grupo->text(), "Saída tributada");
    click(w.get(), "btnAlterar");
    Modals modals;
    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) {
        selectText(p.tree(), "Entrada com crédito");
        doubleClickCurrent(p.tree());
    });
    click(w.get(), "btnArvore_IPI_CST_Grupo");
    EXPECT_EQ(w->edtIPI_CST_Grupo->text(), "Entrada com crédito");
    click(w.get(), "btnCancelar");
    EXPECT_EQ(w->edtIPI_CST_Grupo->text(), "Saída tributada");
    // Cancelling also locks the picker, just as saving does.
    EXPECT_FALSE(w->btnArvore_IPI_CST_Grupo->isEnabled());
}

TEST_F(Cadastros, PisCofinsCst_GroupThroughItsPicker)
{
    auto w = abrir<TfrmPG_PIS_COFINS_CST>("TfrmPG_PIS_COFINS_CST");
    EXPECT_EQ(w->edtPIS_COFINS_CST_Grupo->text(), "Operação tributável");
    EXPECT_EQ(find<QComboBox>(w.get(), "cbEntrada_ou_Saida")->currentText(), "Saída");
    click(w.get(), "btnAlterar");
    Modals modals;
    modals.expect<TfrmArvore_PIS_COFINS_CST_Grupo>("TfrmArvore_PIS_COFINS_CST_Grupo", [](TfrmArvore_PIS_COFINS_CST_Grupo &p) {
        selectText(p.tree(), "Operação isenta");
        doubleClickCurrent(p.tree());
    });
    click(w.get(), "btnArvore_PIS_COFINS_CST_Grupo");
    EXPECT_EQ(w->edtPIS_COFINS_CST_Grupo->text(), "Operação isenta");
    click(w.get(), "btnconfirmar");
    // The code is text with a leading zero, hence the quotes. The group goes from 4 to 7, the id
    // of "Operação isenta".
    EXPECT_EQ(servidor("SELECT ID_PIS_COFINS_CST_Grupo FROM PG_PIS_COFINS_CST WHERE Codigo_PIS_COFINS_CST = '01'"), "7");
}

// Rate and reduction make sense only for the type "Tributado". Any change to "Isento" has to null
// the two fields, not just disable their editors, or the old 12 would be saved with an exempt row.
TEST_F(Cadastros, IcmsRates_TypeOtherThanTaxedEmptiesAndLocksRateAndReduction)
{
    auto w = abrir<TfrmPG_ICMS_Est_Orig_Est_Dest>("TfrmPG_ICMS_Est_Orig_Est_Dest");
    EXPECT_FALSE(w->dblkpID_Pais_Origem->isEnabled()) << "lookups locked while browsing";
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->dblkpID_Tipo_Tributacao_ICMS->isEnabled());
    escolher(w->dblkpID_Tipo_Tributacao_ICMS, "Isento");
    auto &t = w->cdsPG_ICMS_Est_Orig_Est_Dest;
    EXPECT_TRUE(t.fieldByName("Aliquota_ICMS")->isNull());
    EXPECT_TRUE(t.fieldByName("Perc_Reducao_ICMS")->isNull());
    EXPECT_FALSE(w->dbcalcAliquota_ICMS->isEnabled());
    EXPECT_FALSE(w->dbcalcPerc_Reducao_ICMS->isEnabled());
    // The freight rate does not depend on the ICMS type and stays open for editing.
    EXPECT_TRUE(w->dbcalcAliquota_ICMS_Frete->isEnabled());
    click(w.get(), "btnconfirmar");
    // In SQL, joining text with a null gives null, so COALESCE turns each empty value into a
    // visible word. The 2 is the id of "Isento".
    EXPECT_EQ(servidor("SELECT ID_Tipo_Tributacao_ICMS || '/' || COALESCE(Aliquota_ICMS, 'nulo') || '/' || COALESCE(Perc_Reducao_ICMS, 'nulo') "
                       "FROM PG_ICMS_Est_Orig_Est_Dest"),
              "2/nulo/nulo");
    EXPECT_FALSE(w->dblkpID_Tipo_Tributacao_ICMS->isEnabled());

    click(w.get(), "btnAlterar");
    escolher(w->dblkpID_Tipo_Tributacao_ICMS, "Tributado");
    // Going back to the taxed type unlocks the editors but does not bring the former 12 back; the
    // rate has to be typed again.
    EXPECT_TRUE(t.fieldByName("Aliquota_ICMS")->isNull());
    EXPECT_TRUE(w->dbcalcAliquota_ICMS->isEnabled());
    EXPECT_TRUE(w->dbcalcPerc_Reducao_ICMS->isEnabled());
    // A "." typed in the rate is the decimal comma.
    typeText(w->dbcalcAliquota_ICMS, "7.5");
    EXPECT_EQ(w->dbcalcAliquota_ICMS->text(), "7,5");
    leave(w->dbcalcAliquota_ICMS);
    click(w.get(), "btnconfirmar");
    // The comma belongs to the display only: "7,5" on the screen is the number 7.5 in the table.
    EXPECT_EQ(servidor("SELECT Aliquota_ICMS FROM PG_ICMS_Est_Orig_Est_Dest"), "7.5");
}

// Each side has its own state list, filtered by the country chosen on that side, so the country
// must be picked before the state.
TEST_F(Cadastros, IcmsRates_ACountryOffersOnlyItsStates_NewRowSaved)
{
    auto w = abrir<TfrmPG_ICMS_Est_Orig_Est_Dest>("TfrmPG_ICMS_Est_Orig_Est_Dest");
    click(w.get(), "btnIncluir");
    escolher(w->dblkpID_Pais_Origem, "Argentina");
    EXPECT_EQ(coluna(w->cdsEstado_Origem, "Nome_Estado"), QStringList({"Buenos Aires"}));
    // The entry's text is the state's name followed by its abbreviation, and the whole of it is
    // needed to choose the entry.
    escolher(w->dblkpCodigo_Estado_Origem, "Buenos Aires BA");
    escolher(w->dblkpID_Pais_Destino, "Brasil");
    // In order of name, although the fixture inserts São Paulo first.
    EXPECT_EQ(coluna(w->cdsEstado_Destino, "Nome_Estado"), QStringList({"Minas Gerais", "São Paulo"}));
    escolher(w->dblkpCodigo_Estado_Destino, "São Paulo SP");
    // The tax type is still missing, so the first confirmation is refused. The record stays in
    // inclusion with what was already chosen, and the test completes it without starting over.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Tributação ICMS antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    escolher(w->dblkpID_Tipo_Tributacao_ICMS, "Tributado");
    typeText(w->dbcalcAliquota_ICMS, "4");
    leave(w->dbcalcAliquota_ICMS);
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    // Both key pairs are in the condition, because the fixture's own row for 35 to 31 is in the
    // table as well.
    EXPECT_EQ(servidor("SELECT Aliquota_ICMS FROM PG_ICMS_Est_Orig_Est_Dest WHERE ID_Pais_Origem = 54 AND Codigo_Estado_Origem = 1 "
                       "AND ID_Pais_Destino = 55 AND Codigo_Estado_Destino = 35"),
              "4");
}

// This window ignores the two shortcuts while browsing. The count is checked in the dataset and on
// the server, so neither a local nor a saved change could pass unseen.
TEST_F(Cadastros, IcmsRates_CtrlIAndCtrlDWhileBrowsingDoNothing)
{
    auto w = abrir<TfrmPG_ICMS_Est_Orig_Est_Dest>("TfrmPG_ICMS_Est_Orig_Est_Dest");
    pressKeys(w.get(), QKeySequence("Ctrl+I"));
    EXPECT_FALSE(w->Editando());
    pressKeys(w.get(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(w->cdsPG_ICMS_Est_Orig_Est_Dest.recordCount(), 1);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_ICMS_Est_Orig_Est_Dest"), "1");
    // Shows that the keys do reach the window, so the silence of the other two is not just a
    // shortcut that never arrived.
    pressKeys(w.get(), QKeySequence("Ctrl+A"));
    EXPECT_TRUE(w->Editando()) << "the other shortcuts still work";
    EXPECT_TRUE(w->dblkpID_Pais_Origem->isEnabled());
}

// The code is the key of the record and is typed by the user here, not assigned. It is open only
// during an inclusion, and the test goes through the ways out of one: saving by shortcut and
// cancelling with Escape.
TEST_F(Cadastros, TaxSituation_CodeTypedOnlyWhileIncluding)
{
    auto w = abrir<TfrmPG_Situacao_Tributaria>("TfrmPG_Situacao_Tributaria");
    EXPECT_TRUE(w->dbedtID_Situacao_Tributaria->isReadOnly());
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->dbedtID_Situacao_Tributaria->isReadOnly());
    typeText(w.get(), "dbedtID_Situacao_Tributaria", "40");
    typeText(w.get(), "dbedtDescricao_Situacao_Tributaria", "Isenta");
    pressKeys(w.get(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(w->dbedtID_Situacao_Tributaria->isReadOnly());
    EXPECT_EQ(servidor("SELECT Descricao_Situacao_Tributaria FROM PG_Situacao_Tributaria WHERE ID_Situacao_Tributaria = 40"), "Isenta");
    // A change to an existing record must not open the code, or its key could be altered.
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->dbedtID_Situacao_Tributaria->isReadOnly());
    click(w.get(), "btnCancelar");
    click(w.get(), "btnIncluir");
    // Sent to the code's own editor, which has the input at that moment, so the key has to work
    // from inside it and not only from the button.
    pressKey(w->dbedtID_Situacao_Tributaria, Qt::Key_Escape);
    EXPECT_TRUE(w->dbedtID_Situacao_Tributaria->isReadOnly()) << "Escape cancels and locks it too";
}

TEST_F(Cadastros, WithoutTheMenuGrant_TheServerRefusesTheChange)
{
    // Removes the grants made in the constructor before the window is created, so it runs without
    // them from the start.
    session.server.exec("DELETE FROM CA_Modulo_Menu_Entidade;");
    auto w = abrir<TfrmPG_Situacao_Tributaria>("TfrmPG_Situacao_Tributaria");
    // Opening and editing still work without the grant; the refusal comes only when the change is
    // sent at the confirmation.
    click(w.get(), "btnAlterar");
    typeText(w.get(), "dbedtDescricao_Situacao_Tributaria", " alterada");
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnconfirmar");
    // The fixture has a single situation, so no condition is needed; the old text shows that
    // nothing of the refused change was written.
    EXPECT_EQ(servidor("SELECT Descricao_Situacao_Tributaria FROM PG_Situacao_Tributaria"), "Tributada");
}
