// The by-product available balance: own lots outside warehouse 2, or the customer's lots
// received for processing under the return operations; less what open loadings hold and what
// released expeditions outside any loading hold; a loading may leave its own quantities out.

#include "client/invoicing/Saldo_SubProduto.h"
#include "client/shell/tests/RegistroTeste.h"

using namespace vx::test;

namespace {

// Company 1's own third party is 900; customer 500 sent lots A/3 (with its child A/4) under
// 901 E and A/5 under 924 E. Product 60 is the by-product; operations 1 = 124 S, 2 = 125 S,
// 3 = 101 S. Loadings 70 (status 1), 71 (4, not counted) and 72 (2); expeditions 1-3 are
// loaded, 4 and 5 only released (5 sits in the finished loading 71, which holds nothing).
const QString kSspFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 900), (2, 901);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (1, 1, '124', 'S'), (1, 2, '125', 'S'), (1, 3, '101', 'S'), (1, 10, '901', 'E'), (1, 11, '924', 'E');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, ID_Operacao_Entrada,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'A', 1, 60, 900, NULL, NULL, NULL), (1, 'A', 2, 60, 900, NULL, NULL, NULL), (1, 'A', 3, 60, 500, 10, NULL, NULL),
  (1, 'A', 4, 60, 500, NULL, 'A', 3), (1, 'A', 5, 60, 500, 11, NULL, NULL), (1, 'A', 6, 61, 900, NULL, NULL, NULL),
  (2, 'A', 1, 60, 900, NULL, NULL, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 1, 1, 0, 100), (1, 'A', 2, 2, 0, 50), (1, 'A', 3, 1, 0, 30), (1, 'A', 4, 3, 0, 20), (1, 'A', 5, 1, 0, 7),
  (1, 'A', 6, 1, 0, 40), (2, 'A', 1, 1, 0, 1000);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto) VALUES (123, 1, 60), (123, 2, 61);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Expedicao, Quantidade_Liberada,
                          ID_Entrada_Saida, Serie_Lote, ID_Lote) VALUES
  (1, 1, 123, 1, 2, 12, 3, NULL, NULL), (2, 1, 123, 1, 2, 5, 3, NULL, NULL), (3, 1, 123, 1, 2, 4, 1, NULL, NULL),
  (4, 1, 123, 1, 1, 8, 3, NULL, NULL), (5, 1, 123, 1, 4, 6, 1, NULL, NULL), (6, 1, 123, 2, 1, 9, 3, NULL, NULL),
  (7, 1, 123, 1, 2, 3, 3, 'A', 1);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (70, 1, 1), (71, 1, 4), (72, 1, 2);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada,
                                  ID_Status_Carregamento_Item) VALUES
  (70, 1, 1, 1, 12, 1), (71, 1, 1, 2, 5, 1), (72, 1, 1, 3, 4, 1), (71, 2, 1, 5, 6, 1), (70, 2, 1, 7, 3, 1);
)");

class SaldoSubProduto : public RegistroTeste {
protected:
    SaldoSubProduto() : RegistroTeste(kSspFixture) { session.server.grant({"FA_Nota_Fiscal"}); }
};

TEST_F(SaldoSubProduto, CountsTheRightLotsLessWhatLoadingsAndReleasesHold)
{
    struct Caso {
        int operacao, dono, carregamento;
        const char *saldo;
    };
    const Caso casos[] = {
        {0, 0, 0, "70"},    // own lots 100 - loaded 12 + 4 - released 8 + 6
        {0, 0, 70, "82"},   // loading 70's own 12 left out
        {1, 500, 0, "40"},  // 124 S: the customer's 901 E lots 30 + 20 (child) - loaded 4 - released 6
        {2, 500, 0, "7"},   // 125 S: the 924 E lot only
        {3, 500, 0, "80"},  // another operation: own lots, only its own loads and releases
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Retornar_Saldo_SubProduto(60, c.operacao, c.dono, c.carregamento).toString(), QString::fromLatin1(c.saldo))
            << c.operacao << " " << c.carregamento;
}

TEST_F(SaldoSubProduto, NothingInStockNothingHeldIsZero)
{
    EXPECT_EQ(Retornar_Saldo_SubProduto(99, 0, 0, 0).toString(), QStringLiteral("0"));
}

} // namespace
