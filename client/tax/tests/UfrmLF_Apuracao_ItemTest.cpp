// The invoice picker of the assessment items: the invoices of one number of one company, one
// row per series, and the chosen row's values.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"

using namespace vx::test;

namespace {

// Invoice 1234 in series 1 and 3 of company 1 and in series 2 of company 2.
const QString kNotas = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Vandrelux', 'Matriz'), (2, 'Vandrelux Sul', 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES
  (10, 1, 'Metalúrgica Alfa Ltda', 'Alfa'), (11, 1, 'Comercial D''Ávila Ltda', 'D''Ávila'), (12, 2, 'Cliente Sul Ltda', 'Sul');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, Valor_Total_NF_Fat) VALUES
  (1, 1234, 1, 10, '2026-11-05 10:00:00', 1500.00), (3, 1234, 1, 11, '2026-11-12 15:30:00', 2750.50),
  (2, 1234, 2, 12, '2026-11-07 09:00:00', 999.00), (1, 1235, 1, 10, '2026-11-06 10:00:00', 10.00);
)");

class Apuracao_Item : public RegistroTeste {
protected:
    Apuracao_Item() : RegistroTeste(kNotas)
    {
        session.server.grant({"Registros_de_Apuracao"});
        session.server.allowCompanies({1, 2});
    }
};

} // namespace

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
    nenhuma.dbgFA_Nota_FiscalDblClick();
    EXPECT_TRUE(nenhuma.isVisible());
    EXPECT_EQ(nenhuma.ID_Nota_Fiscal_Selecionada, 0);
}
