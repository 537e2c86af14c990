// The order picker of a quotation: the items of the same customer and representative (by CNPJ)
// in statuses 5, 9 and 10, issued within 90 days and linked to no quotation; the confirmed
// double-click sets both outputs.

#include "client/sales/UfrmProcura_VD_Cotacao.h"
#include "client/sales/UfrmVD_Cotacao_Busca_Pedido_Venda.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"
#include "server/core/dialect/SqlDialect.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace vx::test;

namespace {

// The clock is fixed at 2024-06-30 12:00: 89 days before is 2024-04-02 12:00, 91 days 2024-03-31.
const QString kBuscaPedidoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Nome_Fantasia_Empresa) VALUES (1, 55, 'Vandrelux'), (2, 55, 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (500, 1, 'ACME', '12345678000195'),
  (600, 2, 'ACME Filial', '12345678000195'), (700, 1, 'Outra', '99999999000199');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, CNPJ_CPF_Representante) VALUES
  (7, 1, 'Sul', '52998224725'), (8, 2, 'Sul Filial', '52998224725');
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES (5, 'Encerrado'), (9, 'Aprovado'),
  (10, 'Faturado'), (1, 'Não Finalizado');
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Cotacao_Venda, ID_Pedido_Venda,
  ID_Pedido_Venda_Item) VALUES (41, 1, 500, 7, 3, NULL, NULL), (50, 1, 500, 7, 3, 530, 1);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Pedido_Venda, Data_Emissao_PV) VALUES
  (527, 2, 600, 8, 9, '2024-04-02 12:30:00'), (528, 1, 500, 7, 9, '2024-03-31 12:00:00'), (529, 1, 500, 7, 1, '2024-06-01 10:00:00'),
  (530, 1, 500, 7, 10, '2024-06-01 10:00:00'), (531, 1, 700, 7, 5, '2024-06-01 10:00:00'), (532, 1, 500, 7, 5, '2024-06-01 10:00:00');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,
  Valor_Unitario_Item_PV) VALUES (527, 3, 'CHAPA 2,00', 12.5, 5.6), (528, 1, 'CHAPA', 1, 1), (529, 1, 'CHAPA', 1, 1),
  (530, 1, 'CHAPA', 1, 1), (530, 2, 'BOBINA', 2, 2), (531, 1, 'CHAPA', 1, 1), (532, 1, 'TIRA', 3, 3);
)");

// The fixture holds one order for each reason to list or drop a line, so a wrong filter shows up
// as an extra or absent row in the expected list. Both tests inherit the fixed clock, and the
// second one gives it up midway.
class BuscaPedidoCotacao : public RegistroTeste {
protected:
    BuscaPedidoCotacao() : RegistroTeste(kBuscaPedidoFixture)
    {
        // The picker runs as a user with a right on VD_Pedido_Venda, although the test opens it
        // directly instead of from the quotation window.
        session.server.grant({"VD_Pedido_Venda"});
        // The orders of the same CNPJs in every company: the user may enter each.
        session.server.allowCompanies({1, 2, 3});
        // With now at 2024-06-30 12:00 the 90-day limit falls on 2024-04-01 12:00. Order 527 of
        // 2024-04-02 12:30 is inside it and order 528 of 2024-03-31 12:00 is outside, whatever day
        // the test runs.
        vx::sql::setClock([] { return QDateTime(QDate(2024, 6, 30), QTime(12, 0)); });
    }
    // The clock is set through a free function and not on an object of this test, so it must be
    // put back here or later tests would go on living in June 2024.
    ~BuscaPedidoCotacao() override { vx::sql::setClock({}); }
    Modals modals;
};

} // namespace

// Runs the picker from opening to choice: first the rows it lists for quotation 41, then a
// double-click refused at the confirmation, then the same double-click confirmed.
TEST_F(BuscaPedidoCotacao, MesmosCNPJsStatus5_9_10_Ate90Dias_SemVinculo_ConfirmaDefineSaidas)
{
    TfrmVD_Cotacao_Busca_Pedido_Venda w(&session.main());
    // Both inputs go in as dynamic properties before the window is shown. Quotation 41 belongs to
    // customer 500 and representative 7, whose CNPJs are the ones the orders are matched by.
    w.setProperty("ID_Cotacao_Venda", 41);
    w.setProperty("ID_Representante_Sugerido", 7);
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "PV Gerado pela Cotação");
    QStringList linhas;
    // Each row is flattened to "order/item company status", so one comparison checks the rows,
    // their order and the two looked-up names together.
    for (w.cdsVD_Pedido_Cotacao.first(); !w.cdsVD_Pedido_Cotacao.eof(); w.cdsVD_Pedido_Cotacao.next())
        linhas << w.cdsVD_Pedido_Cotacao.fieldByName("ID_Pedido_Venda")->asString() + "/"
                      + w.cdsVD_Pedido_Cotacao.fieldByName("ID_Pedido_Venda_Item")->asString() + " "
                      + w.cdsVD_Pedido_Cotacao.fieldByName("Nome_Fantasia_Empresa")->asString() + " "
                      + w.cdsVD_Pedido_Cotacao.fieldByName("Status_Pedido")->asString();
    // Order 527 is in through the CNPJs alone, as its customer 600 and representative 8 are
    // company 2's own records. 528 is too old, 529 has status 1, 531 is another customer's, and
    // 530/1 is already linked to quotation 50 while its item 2 is still free.
    EXPECT_EQ(linhas, QStringList({"527/3 Filial Aprovado", "530/2 Vandrelux Faturado", "532/1 Vandrelux Encerrado"}));

    // The loop above left the dataset past its end. The double-click handler works on the current
    // row, so the cursor has to return to 527/3 first.
    w.cdsVD_Pedido_Cotacao.first();
    messages.expect(Confirmation, "Confirma que o PV/Item: 527/3 foi Gerado da Cotação Nº 41 ?", Answer::No);
    w.dbgVD_Pedido_CotacaoDblClick();
    messages.verify();
    // After a No the output is still 0 and the window stays open, so the user can pick another
    // row.
    EXPECT_EQ(w.ID_Pedido_Venda_Gerado, 0);
    EXPECT_TRUE(w.isVisible());
    messages.expect(Confirmation, "Confirma que o PV/Item: 527/3 foi Gerado da Cotação Nº 41 ?", Answer::Yes);
    w.dbgVD_Pedido_CotacaoDblClick();
    messages.verify();
    // The outputs are read back through the property system here, the way a caller that knows the
    // window only by name would get them. Item 3 shows that the item number comes from the row and
    // is not a default of 1.
    EXPECT_EQ(w.property("ID_Pedido_Venda_Gerado").toInt(), 527);
    EXPECT_EQ(w.property("ID_Pedido_Venda_Item_Gerado").toInt(), 3);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// ---- The picker's and the search's selects on both databases ----

TEST_F(BuscaPedidoCotacao, SelecoesNosDoisBancos)
{
    // The search's selects as the dialog composes them (behaviour 12: every representative).
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                       "VALUES (1, 1, 12, 'S')"));
    QStringList procuras;
    // The search composes a different select when it filters for the analysis, so both forms are
    // collected: index 0 without the flag, index 1 with it.
    for (bool analise : {false, true}) {
        TfrmProcura_VD_Cotacao procura(&session.main());
        procura.setProperty("Filtro_para_Analise_de_Cotacoes", analise);
        showWindow(&procura);
        // The apostrophe would end the SQL literal early if it were not doubled, and the select
        // would then fail on the databases below.
        typeText(procura.edtNome_Cliente, QStringLiteral("D'AVILA"));
        procura.edtData_Inicial->setDate(QDate(2024, 3, 1));
        // The final date is a whole day: quotation 41, issued on 2024-03-09 at 18:00, must be
        // found, and 42, issued at 2024-03-10 00:00, must not.
        procura.edtData_Final->setDate(QDate(2024, 3, 9));
        click(procura.btnFiltrar);
        // The text of the select is kept because the window is gone at the end of the turn, while
        // the databases are reached only later.
        procuras << procura.Sentenca_SQL;
    }
    // These order dates hang on the real current time, 10 and 100 days back, so they stay on
    // either side of the 90-day limit on any day.
    const QDateTime agora = QDateTime::currentDateTime();
    const QString fixture = QStringLiteral(
        "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Nome_Fantasia_Empresa) VALUES (1, 55, 'Vandrelux');"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF) VALUES (500, 1, 'ACME', 'Acme', '1');"
        "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, CNPJ_CPF_Representante) VALUES (7, 1, 'Sul', '2');"
        "INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES (9, 'Aprovado');"
        "INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta');"
        "INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 3, 7);"
        "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Cotacao_Venda, Razao_Social_do_Cliente,"
        " ID_Resp_Emissao_CT, Data_Emissao_CT) VALUES (41, 1, 500, 7, 1, 'Ferro D''AVILA', 3, '2024-03-09 18:00:00'),"
        " (42, 1, 500, 7, 1, 'Ferro D''AVILA', 3, '2024-03-10 00:00:00');"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Pedido_Venda, Data_Emissao_PV) VALUES"
        " (527, 1, 500, 7, 9, '%1'), (528, 1, 500, 7, 9, '%2');"
        "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV) VALUES (527, 1, 'A'), (528, 1, 'B');")
                                .arg(agora.addDays(-10).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                     agora.addDays(-100).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // The fixed clock has to go before the picker's select is composed. Measured from June 2024,
    // the limit would no longer separate the two orders dated from today.
    vx::sql::setClock({});
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(fixture);
        // Returns the first column of each row, which is the company's name in the picker's select
        // and the quotation number in the search's.
        auto primeira = [&](const QString &sql) {
            QStringList r;
            for (const auto &row : core.select(sql).rows)
                r << row[0].toString();
            return r;
        };
        // A single name means a single row: order 527, 10 days old, is listed and order 528, 100
        // days old, is not.
        EXPECT_EQ(primeira(TfrmVD_Cotacao_Busca_Pedido_Venda::Sentenca_Pedidos_da_Cotacao(41, 7)), QStringList({"Vandrelux"}));
        // The select is added to the failure text, since the assertion alone would not tell which
        // of the composed conditions went wrong.
        EXPECT_EQ(primeira(procuras[0]), QStringList({"41"})) << procuras[0].toStdString();
        EXPECT_EQ(primeira(procuras[1]), QStringList({"41"})) << procuras[1].toStdString();
    });
}
