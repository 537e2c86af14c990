// The complementary-tax order picker: the supplier's approved orders of types 8 and 16 of the
// company that no goods receipt took (a cancelled one does not count), their descriptions, and
// the chosen order left to the receipt window.

#include "client/purchasing/UfrmCO_Procura_Pedido_Complementar_ICMS_IPI.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"

#include <QLabel>

using namespace vx::test;

namespace {

// Supplier 3003: order 801 (type 8) received by receipt 31 being entered, 802 (type 8) whose only
// receipt 32 is cancelled, 803 (type 16), 804 of type 1, 805 of type 8 not approved, 806 of type 8
// of company 2; 807 of type 8 of supplier 3004.
const QString kPCC_Fixture = QStringLiteral(R"(
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Status_Pedido_Compra, Vlr_Tot_ICMS_Complementar,
  Vlr_Tot_IPI_Complementar, ID_Condicao_Pagamento) VALUES (801, 1, 8, 3003, 3, 10, 0, 2), (802, 1, 8, 3003, 3, 120.5, 12, 2),
  (803, 1, 16, 3003, 3, 30, 0, NULL), (804, 1, 1, 3003, 3, 0, 0, 2), (805, 1, 8, 3003, 1, 5, 0, 2), (806, 2, 8, 3003, 3, 5, 0, 2),
  (807, 1, 8, 3004, 3, 5, 0, 2);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, ID_Pedido_Compra_NF_Compl) VALUES
  (31, 1, 3003, 1, 801), (32, 1, 3003, 3, 802);
)");

class Procura_Pedido_Complementar : public RegistroTeste {
protected:
    Procura_Pedido_Complementar() : RegistroTeste(kPCC_Fixture + Comportamentos_Usuario({66}, 7), 1, 7) { session.server.grant({"CO_Recebimento"}); }

    std::unique_ptr<TfrmCO_Procura_Pedido_Complementar_ICMS_IPI> abrir()
    {
        auto w = std::make_unique<TfrmCO_Procura_Pedido_Complementar_ICMS_IPI>(&session.main());
        w->setProperty("ID_do_Terceiro", 3003);
        w->setProperty("Razao_Social_Terceiro", QStringLiteral("Usina Norte"));
        showWindow(w.get());
        return w;
    }
};

} // namespace

TEST_F(Procura_Pedido_Complementar, OffersTheApprovedComplementaryOrdersNotYetReceived)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Procura de Pedidos");
    EXPECT_EQ(w->lbFornecedor->text(), "Usina Norte");
    EXPECT_EQ(coluna(w->cdsCO_Pedido, "ID_Pedido_Compra"), QStringList({"802", "803"}));
    EXPECT_EQ(coluna(w->cdsCO_Pedido, "Descricao_Item"),
              QStringList({"Complementar ICMS e/ou IPI", "Serviços de Transporte (Complementar de ICMS)"}));
    w->cdsCO_Pedido.first();
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("Vlr_Tot_ICMS_Complementar")->displayText(), "120,50");
}

TEST_F(Procura_Pedido_Complementar, TheChosenOrderIsLeftToTheReceiptWindow)
{
    auto w = abrir();
    w->cdsCO_Pedido.first();
    w->Escolher();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->property("Pedido_Selecionado").toInt(), 802);
    EXPECT_EQ(w->property("Vlr_Tot_IPI_Complementar").toString(), "12.00");
    EXPECT_EQ(w->property("ID_Condicao_Pagamento").toInt(), 2);

    auto nenhum = abrir();
    nenhum->reject();
    EXPECT_EQ(nenhum->property("Pedido_Selecionado").toInt(), 0);
}
