// Invoice request totals: the products and invoice values by destination, country, pieces and
// the server's base reduction, the header's ICMS and IPI kept in step with the items while open,
// the freight share of items worth nothing on both databases; the server's rules on the items;
// the item grid and the item window agreeing on a line.

#include "client/invoicing/UfrmFA_Solicitacao_NF_Item.h"
#include "client/invoicing/ufrmFA_Solicitacao_NF.h"
#include "client/shell/tests/RegistroTeste.h"

#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"

using namespace vx::test;

namespace {

// User 1 requests everything; customer 500 is Brazilian, 502 abroad. Requests of user 1, all
// on operation 1 "101 S": 64 destination 5 (1 × 100,00, IPI 10 %); 65 abroad (1 × 1.000,00,
// ICMS 18 %); 66 freight 100,00 over a 2,5 t item sold as 10 pieces at 50,00 (IPI 10 %) and a
// 1 t item at 125,00; 67 finalised without items, its IPI 33,00; 68 freight 50,00 over
// zero-price items; 69 open with ICMS 10,00 stored against items of 10,01; 71 finalised, the
// same items; 72 destination 2 (1 × 1.000,00, ICMS 18 %, reduction 10 %).
const QString kSNFT_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário', 'usuario'), (2, 'Ana', 'ana');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES
  (500, 1, 'ACME LTDA', 55, 35), (502, 1, 'GLOBEX INC', 249, NULL);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Entrada_Saida_Disponivel) VALUES (1, 1, '101', 'S', 'Venda', 'S');
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Descricao_Geral_SolNF, ID_Responsavel_SolNF, ID_Resp_Aprov_SolNF,
                               ID_Status_Solicitacao_NF, ID_Terceiro, ID_Entrada_Saida, NF_de_Entrada, ID_Destino_Venda,
                               Valor_Frete_SolNF, Valor_Total_do_ICMS, Valor_Total_do_IPI, ID_Responsavel_Frete,
                               Calculo_por_Capac_Tot_de_Carga) VALUES
  (64, 1, 'Destino 5', 1, 2, 1, 500, 1, 'N', 5, NULL, 0, 9.30, 1, 'N'),
  (65, 1, 'Exterior', 1, 2, 1, 502, 1, 'N', 1, NULL, 0, 0, 1, 'N'),
  (66, 1, 'Pecas', 1, 2, 1, 500, 1, 'N', 1, 100, 0, 0, 1, 'N'),
  (67, 1, 'Sem itens', 2, 2, 2, 500, 1, 'N', 1, NULL, 0, 33, 1, 'N'),
  (68, 1, 'Preco zero', 1, 2, 1, 500, 1, 'N', 1, 50, 0, 0, 1, 'N'),
  (69, 1, 'Um centavo', 1, 2, 1, 500, 1, 'N', 1, NULL, 10, 0, 1, 'N'),
  (71, 1, 'Finalizada', 2, 2, 2, 500, 1, 'N', 1, NULL, 10, 0, 1, 'N'),
  (72, 1, 'Consumidor', 1, 2, 1, 500, 1, 'N', 2, NULL, 162, 0, 1, 'N'),
  (73, 1, 'Sem frete', 1, 2, 1, 500, 1, 'N', 1, NULL, 0, 0, NULL, 'N');
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Codigo_Unidade,
                                    Quantidade_Item_SolNF, Quantidade_Pecas_Item_SolNF, Preco_Unitario_Item_SolNF,
                                    Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF, Aliquota_IPI_SolNF, ID_Ativo_Fixo) VALUES
  (64, 1, 1, 1, 'TON', 1, NULL, 100, 0, 0, 10, NULL),
  (65, 1, 1, 1, 'TON', 1, NULL, 1000, 18, 0, 0, NULL),
  (66, 1, 1, 1, 'TON', 2.5, 10, 50, 0, 0, 10, NULL),
  (66, 2, 1, 1, 'TON', 1, NULL, 125, 0, 0, 0, NULL),
  (68, 1, 1, 1, 'TON', 3, NULL, 0, 0, 0, 0, 7),
  (68, 2, 1, 1, 'TON', 2, NULL, 0, 0, 0, 0, NULL),
  (69, 1, 1, 1, 'TON', 1, NULL, 55.61, 18, 0, 0, NULL),
  (71, 1, 1, 1, 'TON', 1, NULL, 55.61, 18, 0, 0, NULL),
  (72, 1, 1, 1, 'TON', 1, NULL, 1000, 18, 10, 0, NULL),
  (73, 1, 1, 1, 'TON', 1, NULL, 100, 0, 0, 10, NULL);
)");

// Builds the server's answer to the rates question with ICMS fixed at 18 %, so a test varies
// nothing but the reduction flag. An empty argument gives an empty reduzir_base_icms element, a
// case the reduction test uses too.
QString snftReducao(const char *reduzir)
{
    return QStringLiteral("<retornar_aliquotas><aliquota_icms>18</aliquota_icms><reduzir_base_icms>%1</reduzir_base_icms></retornar_aliquotas>")
        .arg(QLatin1String(reduzir));
}

// Each test starts from a server loaded with the requests above and a rates answer of 18 % without
// reduction. The tests that read stored totals count on the recalculation and its save taking
// place while the window opens.
class SolicitacaoNFTotais : public RegistroTeste {
protected:
    SolicitacaoNFTotais() : RegistroTeste(kSNFT_Fixture)
    {
        session.server.grant({QStringLiteral("FA_Solicitacao_NF")});
        // This is only the default. A test may register another answer for the same command, and
        // the later one counts from then on.
        session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"), snftReducao("N"));
    }

    // Opens a new request window on one request. The number has to be set before the window is
    // shown, because the opening is what loads the request and recalculates it. The caller owns
    // the window; dropping the result closes it again at once.
    std::unique_ptr<TfrmFA_Solicitacao_NF> abrirNa(int solicitacao)
    {
        auto w = std::make_unique<TfrmFA_Solicitacao_NF>(&session.main());
        // Qt finds the property by its text, so a misspelt name would still compile and the
        // request would simply not be selected.
        w->setProperty("ID_Solicitacao_NF_Selecionada", solicitacao);
        showWindow(w.get());
        return w;
    }

    // Reads a header column from the server instead of the window, so the result proves what was
    // saved. The column name is pasted into the statement and must be a literal of the test; the
    // value comes back as text for the caller to convert.
    QString armazenado(int solicitacao, const char *coluna)
    {
        return servidor(QStringLiteral("Select %1 From FA_Solicitacao_NF Where ID_Solicitacao_NF = %2").arg(QLatin1String(coluna)).arg(solicitacao));
    }
};

// The amounts are kept as text and turned into decimals, so that the comparison with the window's
// fields is exact to the cent.
struct SNFTCaso {
    int solicitacao;
    const char *produtos;
    const char *nota;
    const char *porque;
};

TEST_F(SolicitacaoNFTotais, ProductsAndInvoiceTotals)
{
    // Worked through: 64 is 100,00 less 7 % = 93,00, plus IPI 9,30 = 102,30. 65 is 1.000,00 / (1 -
    // 0,18) = 1.219,51. 66 has products 10 × 50,00 + 1 × 125,00 = 625,00; the freight is split by
    // 125,00 against 125,00, 50,00 to each item; IPI is 10 % of 550,00 = 55,00; 625,00 + 100,00 +
    // 55,00 = 780,00.
    const SNFTCaso casos[] = {
        {64, "100.00", "102.30", "destination 5 takes 7 % off before the IPI; the products keep the full value"},
        {65, "1000.00", "1219.51", "abroad the ICMS is included in its own base, which is the invoice value"},
        {66, "625.00", "780.00", "the pieces price the item (500,00) while its freight share (50,00) follows 2,5 t × 50,00"},
        {67, "0.00", "33.00", "without items the invoice shows the header's IPI"},
        {68, "0.00", "0.00", "zero-price items take no freight share"},
    };
    for (const SNFTCaso &c : casos) {
        auto w = abrirNa(c.solicitacao);
        EXPECT_EQ(w->calcedtValor_Produtos->value(), vx::Decimal::fromString(QString::fromLatin1(c.produtos))) << c.porque;
        EXPECT_EQ(w->calcedtValor_Nota->value(), vx::Decimal::fromString(QString::fromLatin1(c.nota))) << c.porque;
        // The grid must stay usable for the finalised request 67 and for requests without a value
        // as well.
        EXPECT_TRUE(w->dbgFA_Solicitacao_NF_Item->isEnabled());
    }
    // All the windows of the loop are closed by now and none was confirmed. Request 65 started
    // with a stored ICMS of 0, so 219,51 (1.219,51 - 1.000,00) can only have been written by the
    // opening.
    EXPECT_EQ(armazenado(65, "Valor_Total_do_ICMS").toDouble(), 219.51);
    EXPECT_EQ(armazenado(66, "Valor_Total_do_IPI").toDouble(), 55.00) << "(50,00 + 500,00) × 10 %";
    EXPECT_EQ(armazenado(64, "Valor_Total_do_IPI").toDouble(), 9.30) << "in step already";
}

// The server's reduction flag lowers the base that is the invoice value for destination 2.
TEST_F(SolicitacaoNFTotais, ReducedBaseOnlyWhenTheServerSaysS)
{
    // The answer is registered before the window opens, since the rates are asked for on the way
    // in. Only "S" lowers the base: 1.000,00 less 10 % is 900,00. An empty flag must behave like
    // "N".
    for (const auto &[reduzir, nota] : {std::pair{"S", "900.00"}, std::pair{"N", "1000.00"}, std::pair{"", "1000.00"}}) {
        session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"), snftReducao(reduzir));
        auto w = abrirNa(72);
        EXPECT_EQ(w->calcedtValor_Nota->value(), vx::Decimal::fromString(QString::fromLatin1(nota))) << reduzir;
    }
    // The item's own 10 % reduction counts for the ICMS whatever the flag says: 1.000,00 × 0,90 ×
    // 0,18 = 162,00. The flag moves the invoice value alone, so three openings leave this column
    // as the fixture stored it.
    EXPECT_EQ(armazenado(72, "Valor_Total_do_ICMS").toDouble(), 162.00) << "18 % of 1.000,00 less 10 %: in step, never rewritten";
    const QStringList enviados = session.server.commandTexts(QStringLiteral("retornar_aliquotas"));
    // An assertion that stops the test, because last() on an empty list is not allowed.
    ASSERT_FALSE(enviados.isEmpty());
    // The whole text is compared, so the order of the elements is fixed as well. Destination 2 and
    // customer 500 come from the header of request 72, the product from its item.
    EXPECT_EQ(enviados.last(), "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><id_entrada_saida>1</id_entrada_saida>"
                               "<id_destino_venda>2</id_destino_venda><terceiro_destino>500</terceiro_destino></retornar_aliquotas>");
}

TEST_F(SolicitacaoNFTotais, OpenOwnRequestIsSavedAtOnce_FinalisedNever)
{
    // 18 % of 55,61 is 10,0098, rounded to 10,01, against 10,00 stored. A difference of one cent
    // is enough to trigger the save.
    auto w = abrirNa(69);
    EXPECT_EQ(armazenado(69, "Valor_Total_do_ICMS").toDouble(), 10.01) << "saved without Confirm";
    // After the automatic save the window must look untouched: nothing to confirm, no edit in
    // progress and no change waiting in the dataset.
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    EXPECT_FALSE(w->cdsFA_Solicitacao_NF.isEditing());
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.changeCount(), 0);
    // The returned window is destroyed at the end of this statement, so the check below sees the
    // effect of the opening alone.
    abrirNa(71);
    EXPECT_EQ(armazenado(71, "Valor_Total_do_ICMS").toDouble(), 10.00) << "a finalised request keeps its totals";
    // A header the save refuses (its freight payer missing) keeps its stored totals, unchanged.
    messages.expect(Information, "Impossível efetuar alterações");
    // The IPI of 73 works out at 10 % of 100,00 = 10,00 against 0 stored, so the opening tries to
    // save and is refused. The message is announced beforehand because it appears during the
    // opening. The edit must then be abandoned, not left open.
    auto recusada = abrirNa(73);
    EXPECT_FALSE(recusada->cdsFA_Solicitacao_NF.isEditing());
    EXPECT_EQ(armazenado(73, "Valor_Total_do_IPI").toDouble(), 0.0);
}

// ---- On both databases ----

TEST(SolicitacaoNFTotaisServidor, FreightShareOfItemsWorthNothingIsZero)
{
    onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kSNFT_Fixture);
        // Runs the very statement the window class builds, so its SQL is tried on each database
        // and not only its result in the window. The first argument chooses the insurance share
        // instead of the freight share. The statement has to return a row even when the share is
        // zero.
        const auto parte = [&](bool seguro, int solicitacao, int item) {
            return core.select(TfrmFA_Solicitacao_NF::Sentenca_Rateio_Item(seguro, solicitacao, item))
                .rows.at(0)
                .at(0)
                .toFloat();
        };
        // Both items of 68 are worth 0, so the total to divide by is 0 as well; the share must
        // come out as 0 and not as an error.
        EXPECT_EQ(parte(false, 68, 1), 0.0);
        EXPECT_EQ(parte(true, 68, 2), 0.0);
        // By stored quantity both items are worth 125,00, hence 100,00 × 125 / 250 = 50,00. By
        // pieces it would be 100,00 × 500 / 625 = 80,00.
        EXPECT_EQ(parte(false, 66, 1), 50.0) << "the stored 2,5 t, not the pieces";
        EXPECT_EQ(parte(true, 66, 1), 0.0) << "no insurance";
    });
}

TEST(SolicitacaoNFTotaisServidor, ItemsFollowTheirRequest)
{
    onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kSNFT_Fixture);
        // The fixture has no re-entry request. This link turns the open request 69 into one for
        // the deletion tried below.
        core.database().script(QStringLiteral("UPDATE FA_Solicitacao_NF SET NF_Reentrada_ID_Nota_Fiscal = 88 WHERE ID_Solicitacao_NF = 69;"));
        // The rules on the items depend on who is calling, so the session must be in place before
        // the first delta is applied.
        vx::server::setRequestSession({1, 1, QStringLiteral("teste")});
        // Sends a single change through the server's own provider and returns the first error
        // message, or an empty text when the change was accepted.
        const auto aplicar = [&](vx::DeltaAction acao, int solicitacao, int item, vx::NamedValues valores) {
            vx::NamedValues chave{{QStringLiteral("ID_Solicitacao_NF"), vx::Value(solicitacao)},
                                  {QStringLiteral("ID_Solicitacao_NF_Item"), vx::Value(item)}};
            // A new row has no earlier key to be found by, so the key columns travel among the
            // values, with the company added, and the key is left empty. Updates and deletions
            // keep the key apart from the changed values.
            if (acao == vx::DeltaAction::Insert) {
                valores.insert(valores.end(), chave.begin(), chave.end());
                valores.push_back({QStringLiteral("ID_Empresa"), vx::Value(1)});
                chave.clear();
            }
            const vx::ApplyResult r = core.apply(
                vx::ApplyRequest{QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF_Item"), 0, {{acao, chave, valores}}});
            return r.errors.empty() ? QString() : r.errors[0].message;
        };
        const vx::NamedValues ativo7{{QStringLiteral("ID_Ativo_Fixo"), vx::Value(7)}};
        // Item 1 of request 68 already carries asset 7. The rule must catch it both on a new item
        // and on an existing one that is changed to it, yet leave the same asset free for request
        // 64.
        EXPECT_EQ(aplicar(vx::DeltaAction::Insert, 68, 3, ativo7), "Este Ativo Fixo já está cadastrado nesta Solicitação de N.F.");
        EXPECT_EQ(aplicar(vx::DeltaAction::Update, 68, 2, ativo7), "Este Ativo Fixo já está cadastrado nesta Solicitação de N.F.");
        EXPECT_EQ(aplicar(vx::DeltaAction::Insert, 64, 2, ativo7), "") << "another request";
        // Request 67 has no item 1 at all. The refusal still comes, so the rule looks at the
        // request named in the key before the row matters.
        EXPECT_EQ(aplicar(vx::DeltaAction::Update, 67, 1, {{QStringLiteral("Preco_Unitario_Item_SolNF"), vx::Value(1)}}),
                  "Essa solicitação não pode ser alterada.")
            << "finalised, without behaviour 173";
        EXPECT_EQ(aplicar(vx::DeltaAction::Delete, 71, 1, {}), "Essa solicitação não pode ser excluída.");
        EXPECT_EQ(aplicar(vx::DeltaAction::Delete, 69, 1, {}), "Não podem ser efetuadas alterações nas Solicitação de Nota Fiscal de Reentrada!!!");
        // Both requests are open, so only the change of the key column itself can be the reason
        // for this refusal.
        EXPECT_EQ(aplicar(vx::DeltaAction::Update, 66, 2, {{QStringLiteral("ID_Solicitacao_NF"), vx::Value(65)}}),
                  "O item permanece na sua Solicitação de Nota Fiscal.");
        // Granted only now, since behaviour 173 lifts the refusal on finalised requests checked
        // above. The deletion of item 1 of 71 is then repeated unchanged and passes.
        core.database().script(QStringLiteral(
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 173, 'S');"));
        EXPECT_EQ(aplicar(vx::DeltaAction::Delete, 71, 1, {}), "") << "the tax department on a finalised request";
        EXPECT_EQ(aplicar(vx::DeltaAction::Delete, 66, 2, {}), "");
        // Request 66 began with two items and 71 with one. Two accepted deletions leave item 1 of
        // 66, which also shows that the refused calls removed nothing.
        EXPECT_EQ(core.select(QStringLiteral("Select Count(*) From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF In (66, 71)")).rows[0][0].toInt(), 1);
        // The session is held outside the core, so it is cleared before the next database or test
        // runs.
        vx::server::setRequestSession({});
    });
}

} // namespace

// The item grid of the request and the item window it opens show one value for one line: the
// destination's deduction, the customer abroad, pieces and destination 2 alike.
TEST_F(SolicitacaoNFTotais, ItemGridAndItemWindowShowTheSameLine)
{
    // Taxes expected for the first item alone, as opposed to the header totals of SNFTCaso.
    struct Caso {
        int solicitacao;
        const char *ipi, *icms;
        const char *porque;
    };
    // The line's IPI leaves the freight out: 66 shows 10 % of 500,00 = 50,00 here, while its
    // header stores 55,00 with the freight share included.
    const Caso casos[] = {
        {64, "9.30", "0", "destination 5: 10 % of 93,00"},
        {65, "0", "219.51", "abroad: 18 % of 1.000,00 grossed up"},
        {66, "50.00", "0", "10 pieces at 50,00"},
        {72, "0", "162.00", "destination 2: 18 % of 1.000,00 less 10 %"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.porque);
        auto w = abrirNa(c.solicitacao);
        vx::ClientDataSet &itens = w->cdsFA_Solicitacao_NF_Item;
        ASSERT_GE(itens.recordCount(), 1);
        // The double click opens the current line, and 66 has two; the expected amounts belong to
        // the first.
        itens.first();
        // Kept in variables so that the item window is compared with what the grid showed, not
        // just with the literals.
        const vx::Decimal ipi = itens.fieldByName(QStringLiteral("Valor_IPI"))->asDecimal();
        const vx::Decimal icms = itens.fieldByName(QStringLiteral("Valor_ICMS"))->asDecimal();
        EXPECT_EQ(ipi, vx::Decimal::fromString(QString::fromLatin1(c.ipi)));
        EXPECT_EQ(icms, vx::Decimal::fromString(QString::fromLatin1(c.icms)));
        Modals modals;
        bool aberta = false;
        // The handler runs while the double click waits on the modal window, so it must be
        // registered first. The flag is needed because the comparisons inside would be skipped
        // without a trace if the window never opened.
        modals.expect<TfrmFA_Solicitacao_NF_Item>("TfrmFA_Solicitacao_NF_Item", [&](TfrmFA_Solicitacao_NF_Item &item) {
            aberta = true;
            EXPECT_EQ(item.calcValor_IPI->value(), ipi);
            EXPECT_EQ(item.calcValor_ICMS->value(), icms);
        });
        w->dbgFA_Solicitacao_NF_ItemDblClick();
        EXPECT_TRUE(aberta);
    }
}
