// The items of a tax assessment: an ICMS item's code and one supporting group, the groups
// clearing one another, the items numbered per assessment with the caller's type, the invoice
// look-ups kept to their company; and the invoice picker: one row per series of a company.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_Apuracao_Item.h"
#include "client/tax/UfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Invoice 1234 in series 1 and 3 of company 1 and in series 2 of company 2; receipt 700 of Alfa.
// ICMS assessment 10 and IPI assessment 11 of company 1; item 1 of assessment 12 names invoice
// 1234 without a series, item 2 invoice 5555, which only company 2 issued.
const QString kNotas = QStringLiteral(R"(
INSERT INTO LF_Tipo_Apuracao (ID_Tipo_Apuracao, Descricao_Tipo_Apuracao) VALUES (1, 'ICMS'), (2, 'IPI');
INSERT INTO LF_Tipo_Apuracao_Item (ID_Tipo_Apuracao_Item, Descricao_Tipo_Apuracao_Item) VALUES (1, 'Outros Débitos'), (3, 'Outros Créditos');
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes) VALUES (10, 1, 1, 2026, 11), (11, 1, 2, 2026, 11),
  (12, 1, 2, 2026, 10);
INSERT INTO LF_Apuracao_Item (ID_LF_Apuracao, ID_LF_Apuracao_Item, ID_Tipo_Apuracao_Item, Descricao_Apuracao_Item, Valor_Apuracao_Item,
  ID_Serie, ID_Nota_Fiscal) VALUES (12, 1, 3, 'Crédito da nota', 10.00, NULL, 1234), (12, 2, 3, 'Nota da filial', 5.00, NULL, 5555);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Receb, Valor_Total_NF_Receb) VALUES
  (700, 1, 10, '2026-11-03 00:00:00', 321.00);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Vandrelux', 'Matriz'), (2, 'Vandrelux Sul', 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES
  (10, 1, 'Metalúrgica Alfa Ltda', 'Alfa'), (11, 1, 'Comercial D''Ávila Ltda', 'D''Ávila'), (12, 2, 'Cliente Sul Ltda', 'Sul');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, Valor_Total_NF_Fat) VALUES
  (1, 1234, 1, 10, '2026-11-05 10:00:00', 1500.00), (3, 1234, 1, 11, '2026-11-12 15:30:00', 2750.50),
  (2, 1234, 2, 12, '2026-11-07 09:00:00', 999.00), (1, 1235, 1, 10, '2026-11-06 10:00:00', 10.00),
  (2, 5555, 2, 12, '2026-11-08 09:00:00', 50.00);
)");

// Given to modals.expect beside the class itself as template argument. This is plain text, so the
// compiler will not notice if the class is renamed and the name here is not.
const char *kPicker = "TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura";

// GoogleTest builds a new fixture object for each test, so every test starts from the rows of
// kNotas and can count on assessments 10 and 11 having no items yet.
class Apuracao_Item : public RegistroTeste {
protected:
    Apuracao_Item() : RegistroTeste(kNotas)
    {
        // Both companies are allowed because one test points the picker at company 2; the rows of
        // kNotas are split between the two so that a look-up ignoring the company would show
        // itself.
        session.server.grant({"Registros_de_Apuracao"});
        session.server.allowCompanies({1, 2});
    }

    // The items window of an assessment and an item type, shown.
    std::unique_ptr<TfrmLF_Apuracao_Item> itens(qint64 apuracao, qint64 tipo)
    {
        // The assessment and the item type are handed over through public fields before the window
        // is shown, since the tests read captions, enabled groups and loaded rows straight after
        // showing it.
        auto w = std::make_unique<TfrmLF_Apuracao_Item>(&session.main());
        w->ID_LF_Apuracao = apuracao;
        w->Tipo_de_Apuracao = tipo;
        showWindow(w.get());
        return w;
    }

    // Reads the saved column from the server, not from the window's dataset, so it proves what
    // confirming really stored. A NULL comes back as the text 'NULL' and so differs from an empty
    // string. The column name goes into the statement unquoted.
    QString coluna(const char *c, qint64 item, qint64 apuracao = 10)
    {
        return servidor(QStringLiteral("SELECT COALESCE(CAST(%1 AS TEXT), 'NULL') FROM LF_Apuracao_Item WHERE ID_LF_Apuracao = %2 AND "
                                       "ID_LF_Apuracao_Item = %3")
                            .arg(QString::fromLatin1(c))
                            .arg(apuracao)
                            .arg(item));
    }

    // A modal window blocks the call that opens it, so a test first registers what to do with it
    // through expect, then acts, then calls verify.
    Modals modals;
};

} // namespace

// Invoice number 1234 exists three times in the fixture. Without a company set on the picker,
// series 1 and 3 are listed and series 2 of company 2 is not, which makes two rows.
TEST_F(Apuracao_Item, Picker_OneRowPerSeriesOfTheCompany_ADoubleClickGivesTheRow)
{
    TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura picker(&session.main());
    picker.ID_Nota_Fiscal_Informada = 1234;
    showWindow(&picker);
    EXPECT_EQ(picker.windowTitle(), "Procura NFs Faturamento");
    vx::ClientDataSet &ds = picker.cdsFA_Nota_Fiscal;
    ASSERT_EQ(ds.recordCount(), 2) << "company 2's series is not listed";
    EXPECT_EQ(findTextInAnyColumn(picker.dbgFA_Nota_Fiscal, "Comercial D'Ávila Ltda").isValid(), true);
    selectTextInAnyColumn(picker.dbgFA_Nota_Fiscal, "Comercial D'Ávila Ltda");
    // Stops the test unless choosing the grid row also moved the dataset to series 3; the values
    // checked after the double click are those of the current row.
    ASSERT_EQ(ds.fieldByName("ID_Serie")->asInteger(), 3);
    doubleClickCurrent(picker.dbgFA_Nota_Fiscal);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.ID_Serie_Nota_Fiscal_Selecionada, 3);
    EXPECT_EQ(picker.ID_Nota_Fiscal_Selecionada, 1234);
    EXPECT_EQ(picker.Data_Emissao_NF_Fat_Selecionada, QDateTime(QDate(2026, 11, 12), QTime(15, 30)));
    EXPECT_EQ(picker.Razao_Social_Terceiro_Selecionado, "Comercial D'Ávila Ltda");
    EXPECT_DOUBLE_EQ(picker.Valor_Total_Faturamento, 2750.50);
}

TEST_F(Apuracao_Item, Picker_ABranchsInvoices_NoneFoundChoosesNothing)
{
    // ID_Empresa set before showing replaces the company of the session: the same number 1234 now
    // gives the single row of series 2.
    TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura filial(&session.main());
    filial.ID_Empresa = 2;
    filial.ID_Nota_Fiscal_Informada = 1234;
    showWindow(&filial);
    ASSERT_EQ(filial.cdsFA_Nota_Fiscal.recordCount(), 1);
    EXPECT_EQ(filial.cdsFA_Nota_Fiscal.fieldByName("ID_Serie")->asInteger(), 2);

    TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura nenhuma(&session.main());
    nenhuma.ID_Nota_Fiscal_Informada = 9999;
    showWindow(&nenhuma);
    EXPECT_EQ(nenhuma.cdsFA_Nota_Fiscal.recordCount(), 0);
    // With no row there is nothing to click, so the handler is called directly. It must neither
    // close the window nor fill the selection, whose number stays 0.
    nenhuma.dbgFA_Nota_FiscalDblClick();
    EXPECT_TRUE(nenhuma.isVisible());
    EXPECT_EQ(nenhuma.ID_Nota_Fiscal_Selecionada, 0);
}

// The checks come in a fixed order: a code of 0 counts as not filled and is refused first, then a
// code without a complete group is refused, and the third confirmation saves. The window stays on
// the same new row in between, so each step types only what the last message asked for.
TEST_F(Apuracao_Item, IcmsItem_TheCodeFirst_ThenOneWholeGroup_ThenSavedWithTheOriginsFirstCharacter)
{
    auto w = itens(10, 1);
    EXPECT_EQ(w->windowTitle(), "Registro de Itens da Apuração");
    EXPECT_TRUE(w->Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS);
    EXPECT_TRUE(w->gbProcesso->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->cdsLF_Apuracao_Item.fieldByName("ID_LF_Apuracao_Item")->asInteger(), 1);
    typeText(w.get(), "dbedtDescricao_Apuracao_Item", "Ajuste de credito");
    typeText(w.get(), "dbedtValor_Apuracao_Item", "10,00");
    typeText(w.get(), "dbedtCodigo_de_Ajuste_Lancto", "0");
    messages.expect(Information, "Favor Preencher o Código de Ajuste de Lançamento e de Apuração de Imposto!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    replaceText(w.get(), "dbedtCodigo_de_Ajuste_Lancto", "123");
    messages.expect(Information, "Favor preencher completamente um dos Grupos de Informações!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // These three fields are enough for the process group to count as complete; the process number
    // is not typed here. The combo text "1- Justiça Federal" is stored as "1".
    typeText(w.get(), "dbedtInfAdic_Descricao_Resumida", "Decisao judicial");
    chooseInCombo(w->dbcbInfAdic_Indicador_de_Origem, "1- Justiça Federal");
    typeText(w.get(), "dbedtInfAdic_Descricao_Complementar", "Processo 0001/2026 da Vara Federal");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(coluna("InfAdic_Indicador_de_Origem", 1), "1");
    EXPECT_EQ(coluna("Codigo_de_Ajuste_Lancto", 1), "123");
    EXPECT_EQ(coluna("ID_Tipo_Apuracao_Item", 1), "1") << "the caller's item type";
}

TEST_F(Apuracao_Item, IpiItem_CodeAndGroupsDisabled_TheItemsNumberedOneAndTwoWithTheCallersType)
{
    auto w = itens(11, 3);
    EXPECT_FALSE(w->Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS);
    EXPECT_FALSE(w->dbedtCodigo_de_Ajuste_Lancto->isEnabled());
    for (QGroupBox *g : {w->gbRecebimento, w->gbNota_Fiscal, w->gbFilial, w->gbProcesso})
        EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();
    // Both items are entered in the same open window. The numbers 1 and 2 are given on inclusion,
    // and the type 3 read back at the end is the one passed to itens.
    for (const char *descricao : {"Primeiro", "Segundo"}) {
        click(w.get(), "btnIncluir");
        typeText(w.get(), "dbedtDescricao_Apuracao_Item", descricao);
        typeText(w.get(), "dbedtValor_Apuracao_Item", "5,50");
        click(w.get(), "btnconfirmar");
        EXPECT_TRUE(w->Atualizacao_OK) << descricao;
    }
    EXPECT_EQ(coluna("Descricao_Apuracao_Item", 1, 11), "Primeiro");
    EXPECT_EQ(coluna("Descricao_Apuracao_Item", 2, 11), "Segundo");
    EXPECT_EQ(coluna("ID_Tipo_Apuracao_Item", 2, 11), "3");
}

TEST_F(Apuracao_Item, OwnInvoiceThenAnUnknownReceipt_TheReceiptRefusedAndTheInvoiceCleared_ZeroDoesNothing)
{
    auto w = itens(10, 1);
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtCodigo_de_Ajuste_Lancto", "123");
    // Registered before the field is left, because leaving edtNota_Fiscal is what runs the look-up
    // and opens the picker. Number 1234 has two series in company 1, so the user has to choose;
    // the double click chooses series 3.
    modals.expect<TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura>(
        kPicker, [](TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura &p) {
            EXPECT_EQ(p.ID_Nota_Fiscal_Informada, 1234);
            selectTextInAnyColumn(p.dbgFA_Nota_Fiscal, "Comercial D'Ávila Ltda");
            doubleClickCurrent(p.dbgFA_Nota_Fiscal);
        });
    typeText(w.get(), "edtNota_Fiscal", "1234");
    leave(w->edtNota_Fiscal);
    modals.verify();
    vx::ClientDataSet &ds = w->cdsLF_Apuracao_Item;
    EXPECT_EQ(ds.fieldByName("ID_Serie")->asInteger(), 3);
    EXPECT_EQ(ds.fieldByName("ID_Nota_Fiscal")->asInteger(), 1234);
    EXPECT_EQ(w->edtTerceiro_Nota_Fiscal->text(), "Comercial D'Ávila Ltda");
    EXPECT_EQ(w->edtEmissao_Nota_Fiscal->text(), "12/11/2026");

    // "0" and nothing look nothing up and clear nothing.
    for (const char *nada : {"0", ""}) {
        replaceText(w.get(), "edtRecebimento", nada);
        leave(w->edtRecebimento);
        EXPECT_EQ(ds.fieldByName("ID_Nota_Fiscal")->asInteger(), 1234) << nada;
    }
    // The unknown receipt is refused, yet the groups exclude one another from the moment a number
    // is typed: series, invoice and the invoice's edit are emptied, and no receipt takes their
    // place.
    replaceText(w.get(), "edtRecebimento", "9999");
    messages.expect(Information, "Recebimento não localizado");
    leave(w->edtRecebimento);
    messages.verify();
    EXPECT_TRUE(ds.fieldByName("ID_Serie")->isNull());
    EXPECT_TRUE(ds.fieldByName("ID_Nota_Fiscal")->isNull());
    EXPECT_TRUE(ds.fieldByName("ID_Recebimento")->isNull());
    EXPECT_TRUE(w->edtNota_Fiscal->text().isEmpty());

    // A known receipt fills its group.
    replaceText(w.get(), "edtRecebimento", "700");
    leave(w->edtRecebimento);
    EXPECT_EQ(ds.fieldByName("ID_Recebimento")->asInteger(), 700);
    EXPECT_EQ(w->edtTerceiro_Recebimento->text(), "Metalúrgica Alfa Ltda");
    EXPECT_EQ(w->edtValor_Recebimento->text(), "321,00");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(coluna("ID_Serie", 1), "NULL");
    EXPECT_EQ(coluna("ID_Nota_Fiscal", 1), "NULL");
    EXPECT_EQ(coluna("ID_Recebimento", 1), "700");
}

// Items saved without a series are looked up by number within the session's company. Company 1 has
// 1234 in series 1 and 3, and the third party shown is that of series 1.
TEST_F(Apuracao_Item, AnItemsInvoiceWithoutSeries_ShowsTheCurrentCompanysInvoiceOnly)
{
    auto w = itens(12, 3);
    ASSERT_EQ(w->cdsLF_Apuracao_Item.recordCount(), 2);
    w->cdsLF_Apuracao_Item.first();
    EXPECT_EQ(w->edtNota_Fiscal->text(), "1234");
    EXPECT_EQ(w->edtTerceiro_Nota_Fiscal->text(), "Metalúrgica Alfa Ltda");
    // Moving to item 2 has to empty the edits filled for item 1 as well, since 5555 finds nothing
    // in company 1 and no new text would overwrite the old.
    w->cdsLF_Apuracao_Item.next();
    EXPECT_EQ(w->edtNota_Fiscal->text(), "") << "company 2's invoice 5555 is not this company's";
    EXPECT_EQ(w->edtTerceiro_Nota_Fiscal->text(), "");
}
