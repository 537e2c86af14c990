// The pending-contracts picker: the supplier's receipts of contract items still to receive
// (only the receipt's own company counts what was received), the service and product filters,
// a receipt awaiting approval that cannot be chosen, and the chosen row left as properties.

#include "client/purchasing/UfrmCO_Procura_Contrato_Recebimento.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"

using namespace vx::test;

namespace {

// Active contract 7 of supplier 3003 (item 1 product 2702 at 100,00, item 2 a service), contract
// 8 of the same supplier awaiting approval. Receipts of contract 7: 15 approved (2,5 of the
// product; 1 taken by receipt 21 of company 1, 2 by receipt 22 of company 2, 1 by the cancelled
// receipt 23), 16 awaiting approval (1), 17 received ("S"), 18 reproved, 19 approved of the
// service (4); 20 approved on contract 8.
const QString kCR_Fixture = QStringLiteral(R"(
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (2702, 1, 'BOBINA SAE 1008', 'TON');
INSERT INTO CO_Status_Contrato_Item_Receb (ID_Status_Contrato_Item_Receb, Descr_Status_Contrato_Receb) VALUES
  (1, 'Aguardando Aprovação'), (2, 'Aprovado'), (3, 'Reprovado');
INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Status_Contrato) VALUES (7, 1, 3003, 3), (8, 1, 3003, 2);
INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, ID_Produto, Descricao_Contrato_Item, Preco_Unitario_Contrato_Item,
  Aliquota_ICMS_Contrato_Item, Aliquota_IPI_Contrato_Item, Reducao_ICMS_Contrato_Item) VALUES
  (7, 1, 1, 2702, 'Chapa fina', 100.00, 12, 5, 0), (7, 2, 1, NULL, 'Manutenção', 350.00, 0, 0, 0), (8, 1, 1, 2702, 'Chapa', 90, 12, 5, 0);
INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item, Data_Prev_Contrato_ItemRec,
  Qtde_Contrato_ItemRec, Receb_Contrato_Item_Efetuado, ID_Status_Contrato_Item_Receb, Outras_Despesas_Acessorias) VALUES
  (15, 1, 7, 1, '2024-03-15 00:00:00', 2.5, 'N', 2, 10.00), (16, 1, 7, 1, '2024-03-20 00:00:00', 1, 'N', 1, NULL),
  (17, 1, 7, 1, '2024-03-01 00:00:00', 1, 'S', 2, NULL), (18, 1, 7, 1, '2024-03-01 00:00:00', 1, 'N', 3, NULL),
  (19, 1, 7, 2, '2024-03-25 00:00:00', 4, 'N', 2, NULL), (20, 1, 8, 1, '2024-03-25 00:00:00', 4, 'N', 2, NULL);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento) VALUES (21, 1, 3003, 1), (22, 2, 3003, 2),
  (23, 1, 3003, 3);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Contrato_Item_Receb, Quantidade_Recebida) VALUES
  (21, 1, 1, 15, 1), (22, 1, 2, 15, 2), (23, 1, 1, 15, 1);
)");

class Procura_Contrato_Recebimento : public RegistroTeste {
protected:
    Procura_Contrato_Recebimento() : RegistroTeste(kCR_Fixture + Comportamentos_Usuario({66}, 7), 1, 7) { session.server.grant({"CO_Recebimento"}); }

    std::unique_ptr<TfrmCO_Procura_Contrato_Recebimento> abrir(bool servico, int produto = -1)
    {
        auto w = std::make_unique<TfrmCO_Procura_Contrato_Recebimento>(&session.main());
        w->setProperty("Terceiro", 3003);
        w->setProperty("Procura_de_Servico", servico);
        if (produto >= 0)
            w->setProperty("ID_Produto", produto);
        showWindow(w.get());
        return w;
    }

    static QStringList linhas(TfrmCO_Procura_Contrato_Recebimento &w)
    {
        QStringList r;
        vx::ClientDataSet &ds = w.cdsCO_Contrato_Item_Receb;
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.fieldByName("ID_Contrato_Item_Recebimento")->asString() + QLatin1Char('=')
                     + ds.fieldByName("Qtde_Contrato_ItemRec")->asDecimal().toString(3) + QLatin1Char(' ')
                     + ds.fieldByName("Descricao_Item")->asString().trimmed() + QLatin1Char(' ')
                     + ds.fieldByName("Descr_Status_Contrato_Receb")->asString().trimmed();
        r.sort();
        return r;
    }
};

} // namespace

TEST_F(Procura_Contrato_Recebimento, ListsWhatIsStillToReceive_CountingOnlyTheReceiptsOwnCompany)
{
    auto w = abrir(false);
    EXPECT_EQ(w->windowTitle(), "Contratos Pendentes");
    // 2,5 less the 1 of receipt 21: neither company 2's receipt nor the cancelled one counts.
    EXPECT_EQ(linhas(*w), QStringList({"15=1.500 BOBINA SAE 1008 Aprovado", "16=1.000 BOBINA SAE 1008 Aguardando Aprovação"}));
    EXPECT_EQ(linhas(*abrir(false, 2702)).size(), 2);
    EXPECT_TRUE(linhas(*abrir(false, 2703)).isEmpty());
    EXPECT_EQ(linhas(*abrir(true)), QStringList({"19=4.000 Manutenção Aprovado"}));

    // Fully received by the receipts of its company, the receipt leaves the list.
    session.server.exec("UPDATE CO_Recebimento_Item SET Quantidade_Recebida = 2.5 WHERE ID_Recebimento = 21;");
    EXPECT_EQ(linhas(*abrir(false)), QStringList({"16=1.000 BOBINA SAE 1008 Aguardando Aprovação"}));
}

TEST_F(Procura_Contrato_Recebimento, AReceiptAwaitingApproval_CannotBeChosen_AnApprovedOneIsLeftAsProperties)
{
    auto w = abrir(false);
    ASSERT_TRUE(w->cdsCO_Contrato_Item_Receb.locate("ID_Contrato_Item_Recebimento", vx::Value(qint64(16))));
    messages.expect(Information, "Item não pode ser recebido, verifique o Status do mesmo!");
    w->Escolher();
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Contrato_Selecionado);

    ASSERT_TRUE(w->cdsCO_Contrato_Item_Receb.locate("ID_Contrato_Item_Recebimento", vx::Value(qint64(15))));
    w->Escolher();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(w->property("Contrato_Selecionado").toBool());
    EXPECT_EQ(w->property("ID_Contrato_Item_Recebimento").toInt(), 15);
    EXPECT_EQ(w->property("ID_Produto").toInt(), 2702);
    EXPECT_EQ(w->property("Qtde_Contrato_ItemRec").toString(), "1.500");
    EXPECT_EQ(w->property("Preco_Unitario_Contrato_Item").toString(), "100.00");
    EXPECT_EQ(w->property("Aliquota_ICMS_Contrato_Item").toString(), "12.00");
}

TEST_F(Procura_Contrato_Recebimento, AnEmptyListChoosesNothing)
{
    session.server.exec("DELETE FROM CO_Recebimento_Item; DELETE FROM CO_Contrato_Item_Recebimento;");
    auto w = abrir(false);
    w->Escolher();
    EXPECT_TRUE(w->isVisible());
    w->reject();
    EXPECT_FALSE(w->property("Contrato_Selecionado").toBool());
}
