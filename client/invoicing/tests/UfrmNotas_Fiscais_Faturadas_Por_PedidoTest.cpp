// The invoices billed for a sales order or a truck loading: the heading lines, only issued
// invoices of the company, each invoice once, and the double click opening the invoice window.

#include "client/invoicing/UfrmNotas_Fiscais_Faturadas_Por_Pedido.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include <QLabel>

using namespace vx::test;

namespace {

// Order 123 of customer 9 was billed by invoices 800 (two items, loading 12) and 801 (series 2);
// 802 billed it but is cancelled; 803 is of another company; 804 billed order 124 on loading 12.
const QString kFaturadasFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (9, 1, 'Usina Sul S.A.', 'Usina Sul');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (123, 1, 9), (124, 1, 9);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat) VALUES
  (1, 800, 1, 9, 3, '2024-03-05 10:00:00'), (2, 801, 1, 9, 3, '2024-03-06 10:00:00'), (1, 802, 1, 9, 5, '2024-03-06 10:00:00'),
  (1, 803, 2, 9, 3, '2024-03-06 10:00:00'), (1, 804, 1, 9, 3, '2024-03-07 10:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Carregamento) VALUES
  (1, 800, 1, 1, 123, 12), (1, 800, 2, 1, 123, 12), (2, 801, 1, 1, 123, NULL), (1, 802, 1, 1, 123, NULL), (1, 803, 1, 2, 123, NULL),
  (1, 804, 1, 1, 124, 12);
)");

class NotasFaturadas : public RegistroTeste {
protected:
    NotasFaturadas() : RegistroTeste(kFaturadasFixture, 1, 1) { session.server.grant({"FA_Nota_Fiscal"}); }

    std::unique_ptr<TfrmNotas_Fiscais_Faturadas_Por_Pedido> abrirCom(const char *propriedade, int valor)
    {
        auto w = std::make_unique<TfrmNotas_Fiscais_Faturadas_Por_Pedido>(&session.main());
        w->setProperty(propriedade, valor);
        showWindow(w.get());
        return w;
    }
};

} // namespace

TEST_F(NotasFaturadas, FromAnOrder_CustomerAndOrderLines_IssuedInvoicesOnce)
{
    auto w = abrirCom("ID_Pedido_Venda", 123);
    EXPECT_EQ(w->windowTitle(), "NF´s Faturadas");
    EXPECT_EQ(w->lblCliente->text(), "Usina Sul");
    EXPECT_EQ(w->lblPedido->text(), "Pedido de Venda: 000123");
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal, "ID_Nota_Fiscal"), QStringList({"800", "801"}));
}

TEST_F(NotasFaturadas, FromALoading_NoCustomer_AndTheDoubleClickOpensTheInvoice)
{
    auto w = abrirCom("ID_Carregamento", 12);
    EXPECT_EQ(w->lblCliente->text(), "");
    EXPECT_EQ(w->lblPedido->text(), "Carregamento: 000012");
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal, "ID_Nota_Fiscal"), QStringList({"800", "804"}));

    JanelaSubstituta nota(QStringLiteral("TfrmFA_Nota_Fiscal"));
    w->cdsFA_Nota_Fiscal.last();
    Modals modals;
    modals.expect("TfrmFA_Nota_Fiscal", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Empresa").toInt(), 1);
        EXPECT_EQ(j.property("ID_Serie").toInt(), 1);
        EXPECT_EQ(j.property("ID_Nota_Fiscal").toInt(), 804);
        accept(j);
    });
    w->gridNotas_FiscaisDblClick();
}
