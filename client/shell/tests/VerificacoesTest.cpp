// The shared checks and the commands sent after a save, against the in-process server: the
// selects' answers on fixture rows, the exact command texts, the server's side of the
// commands, and what a refusal or a missing value gives.

#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/format/Format.h"
#include "server/core/dialect/SqlDialect.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vx::test;

namespace {

// Company 1 (SP) and its branch 2 (same group), company 3 in MG, outside the group, company 4 of no group.
const char *kBase = R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Empresa_Grupo) VALUES
  (1, '11222333000181', 55, 35, 10), (2, '11222333000262', 55, 35, 10), (3, '44555666000177', 55, 31, 20),
  (4, '77888999000166', 55, 31, NULL);
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP'), (55, 31, 'MG');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, ID_Pais, Codigo_Estado, Cliente_de_Programacao,
  Bloqueado_Venda, Bloqueado_Producao, Ret_Beneficiamento_Perc_Insumos, EMail) VALUES
  (100, 1, 'Vandrelux Aços', '11222333000181', 55, 35, 'N', 'N', 'N', NULL, NULL),
  (101, 1, 'Cliente Paulista', '55666777000188', 55, 35, 'S', 'S', 'N', 2.5, 'compras@paulista.com.br'),
  (102, 1, 'Cliente Mineiro', '66777888000199', 55, 31, NULL, 'N', 'S', 0, NULL),
  (300, 3, 'Vandrelux MG', '44555666000177', 55, 31, NULL, NULL, NULL, NULL, NULL),
  (301, 3, 'Fornecedor MG', '77888999000100', 55, 31, NULL, NULL, NULL, NULL, NULL);
INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica, ID_RespSist_Desenv, ID_Produto_ICMS_Devido_Ret_Benef) VALUES
  (1, 'S', 9, 29), (2, NULL, NULL, NULL);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, Entidade_Ativa) VALUES
  (1, 'Demo', 'demo', 9, 'S'), (9, 'Chefe', 'chefe', NULL, 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Controle_por_Lote,
  Aplicacao_Processo_Produtivo) VALUES (10, 6, 61, 'S', 'N'), (11, 7, 71, 'N', 'N'), (12, NULL, NULL, NULL, NULL);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Efetuar_Controle_de_Estoque) VALUES
  (20, 10, 's'), (21, 11, NULL), (22, 12, 'N'), (29, 11, 'N');
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Exige_Condicao_de_Pagamento,
  Permitir_Material_Produtivo, Permitir_Material_Nao_Produtivo) VALUES
  (1, 1, '5101', 'S', 'S', 'S', 'N'), (2, 1, '1556', 'E', 'N', 'N', 'S'), (3, 1, '5949', 'S', NULL, 'S', 'S'),
  (7, 1, '924', 'E', NULL, NULL, NULL), (8, 1, '901', 'S', NULL, NULL, NULL), (37, 3, '924', 'E', NULL, NULL, NULL);
)";

// Returns the recorded commands whose root element is exactly the given one. The closing '>' is
// part of the comparison, so a longer name that merely starts the same is not matched. The
// recorded order is kept, which lets the tests take back() as the latest command.
std::vector<QString> commandsNamed(const TestServer &server, const QString &root)
{
    std::vector<QString> out;
    for (const RecordedCommand &c : server.commands())
        if (c.input.startsWith(QLatin1Char('<') + root + QLatin1Char('>')))
            out.push_back(c.input);
    return out;
}

} // namespace

// ---- Invoice numbers ----

TEST(Verificacoes, ValidarNumeroNotaFiscal_FreeAndAtMostTwoAboveTheHighestOfTheLatestSeries)
{
    // Company 1 has two series, and series 5 started later, so it is the one that counts. Its
    // highest number is 100, which makes 102 the upper limit. Series 6 belongs to company 2, so
    // its 500 has no influence.
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    session.server.exec(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES
  (4, 1, 'Antiga', '2015-01-01 00:00:00'), (5, 1, 'Atual', '2016-01-01 00:00:00'), (6, 2, 'Filial', '2016-01-01 00:00:00');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal) VALUES (5, 99), (5, 100), (4, 101), (4, 900), (6, 500);
)");
    // 101 is valid although series 4 already uses it, because uniqueness is judged within the
    // latest series. 50 shows that a free number below the highest is accepted, while 100 is
    // refused as taken and 103 as too far ahead.
    const struct {
        int numero;
        bool valido;
    } casos[] = {{101, true}, {102, true}, {103, false}, {100, false}, {50, true}, {900, false}};
    for (const auto &c : casos)
        EXPECT_EQ(Validar_Numero_Nota_Fiscal(c.numero, 1), c.valido) << c.numero;

    // A company without invoices starts at 1 and 2.
    session.server.exec("INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (7, 3, 'MG', '2016-01-01 00:00:00');");
    // Company 3 has a series but no invoice in it, so the highest number counts as 0 and the limit
    // is 2.
    EXPECT_TRUE(Validar_Numero_Nota_Fiscal(2, 3));
    EXPECT_FALSE(Validar_Numero_Nota_Fiscal(3, 3));
}

// ---- Supplier invoices already in stock ----

TEST(Verificacoes, NotaFiscalCeLote_EmptySeriesAndZeroDate_SendOnlySupplierCompanyAndNumber)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // The lot has no series but does have a date. It must still be found when neither is sent,
    // because an absent element puts no condition on the lot.
    session.server.exec(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,
  Data_Emissao_NF_Recebimento) VALUES (1, 'A', 1, 101, NULL, 4711, '2016-03-10 00:00:00');
)");
    // The number is trimmed before it is sent. The zero date and, in the next call, an invalid
    // QDateTime both mean that no date is given, and neither produces an element.
    EXPECT_TRUE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QString(), QStringLiteral(" 4711 "), vx::zeroDateTime()));
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QString(), QStringLiteral("4712"), QDateTime()));
    const auto sent = commandsNamed(session.server, "verificar_nota_fiscal_ce_lote");
    // Both questions reached the server; the first is compared in full to prove that the series
    // and date elements are missing.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "<verificar_nota_fiscal_ce_lote><id_terceiro>101</id_terceiro><id_empresa>1</id_empresa>"
                       "<numero_nota_fiscal>4711</numero_nota_fiscal></verificar_nota_fiscal_ce_lote>");
    // frmMain keeps the latest reply, here the one for 4712, so code that reads Resultado_XML has
    // to do so before the next command.
    EXPECT_EQ(frmMain->Resultado_XML.documentElement().firstChildElement("nota_fiscal_existente").text(), "N");
}

TEST(Verificacoes, NotaFiscalCeLote_SeriesAndDate_SentTrimmedAndMatchedByDay)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    session.server.exec(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,
  Data_Emissao_NF_Recebimento) VALUES (1, 'A', 1, 101, 'U', 4711, '2016-03-10 00:00:00');
)");
    // The row is stored at midnight and the question carries 14:30. They match because the day
    // alone is compared, although the command text keeps the time.
    const QDateTime emissao(QDate(2016, 3, 10), QTime(14, 30));
    EXPECT_TRUE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QStringLiteral(" U "), QStringLiteral("4711"), emissao));
    EXPECT_EQ(commandsNamed(session.server, "verificar_nota_fiscal_ce_lote").back(),
              "<verificar_nota_fiscal_ce_lote><id_terceiro>101</id_terceiro><id_empresa>1</id_empresa>"
              "<serie_nota_fiscal>U</serie_nota_fiscal>"
              "<data_emissao_nf_recebimento>10/03/2016 14:30:00</data_emissao_nf_recebimento>"
              "<numero_nota_fiscal>4711</numero_nota_fiscal></verificar_nota_fiscal_ce_lote>");
    // From here on one key differs at a time: the day after, another series, another supplier.
    // Each difference alone is enough for the invoice to count as new.
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QStringLiteral("U"), QStringLiteral("4711"),
                                               QDateTime(QDate(2016, 3, 11), QTime(0, 0))));
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QStringLiteral("1"), QStringLiteral("4711"), emissao));
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(102, 1, QStringLiteral("U"), QStringLiteral("4711"), emissao));
    // Another company the user enters has no such lot.
    session.server.allowCompanies({2});
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(101, 2, QStringLiteral("U"), QStringLiteral("4711"), emissao));
}

TEST(Verificacoes, NotaFiscalCoRecebimento_ItsOwnDateElementAndTheReceiptsTable)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // The invoice exists as a goods receipt and not as a lot, so the two checks must give opposite
    // answers for the same keys.
    session.server.exec(R"(
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb) VALUES (50, 1, 101, '1', 880, '2016-05-02 00:00:00');
)");
    const QDateTime emissao(QDate(2016, 5, 2), QTime(0, 0));
    EXPECT_TRUE(Verificar_Nota_Fiscal_CO_Recebimento(101, 1, QStringLiteral("1"), QStringLiteral("880"), emissao));
    // The receipts command names its date element data_emissao_nf_receb, not
    // data_emissao_nf_recebimento as the lot command does. The midnight value travels as the day
    // alone.
    EXPECT_EQ(commandsNamed(session.server, "verificar_nota_fiscal_co_recebimento").back(),
              "<verificar_nota_fiscal_co_recebimento><id_terceiro>101</id_terceiro><id_empresa>1</id_empresa>"
              "<serie_nota_fiscal>1</serie_nota_fiscal><data_emissao_nf_receb>02/05/2016</data_emissao_nf_receb>"
              "<numero_nota_fiscal>880</numero_nota_fiscal></verificar_nota_fiscal_co_recebimento>");
    // Lots of that invoice do not make a goods receipt.
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QStringLiteral("1"), QStringLiteral("880"), emissao));
}

TEST(Verificacoes, NotaFiscalChecks_RefusalIsShownAndAnsweredAsBlocked)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // A number that is not one: the server refuses, the user reads why, and the invoice is
    // not taken as new.
    Messages messages;
    messages.expect(Warning, "Valor inválido em \"numero_nota_fiscal\": \"12A\".");
    // True means "already there", which stops the caller. A refused question therefore errs
    // towards blocking, so that an invoice nobody could check is not entered as new.
    EXPECT_TRUE(Verificar_Nota_Fiscal_CO_Recebimento(101, 1, QString(), QStringLiteral("12A"), QDateTime()));
    messages.verify();

    // The canned reply carries both a rejection and the answer N. The rejection has to win: the
    // text is shown and the result is true, even though N alone would give false.
    session.server.reply("SCE", "verificar_nota_fiscal_ce_lote",
                         "<verificar_nota_fiscal_ce_lote><mensagem_rejeicao>Estoque indisponível</mensagem_rejeicao>"
                         "<nota_fiscal_existente>N</nota_fiscal_existente></verificar_nota_fiscal_ce_lote>");
    messages.expect(Warning, "Estoque indisponível");
    EXPECT_TRUE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QString(), QStringLiteral("1"), QDateTime()));
}

TEST(Verificacoes, NotaFiscalChecks_EmptyReplyOrNoAnswerElement_False)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // Neither an empty reply nor one without nota_fiscal_existente is a refusal, so no message
    // appears and the invoice counts as new. Compare the rejection above, which answers true.
    session.server.reply("SCE", "verificar_nota_fiscal_ce_lote", "");
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QString(), QStringLiteral("1"), QDateTime()));
    session.server.reply("SCE", "verificar_nota_fiscal_ce_lote", "<verificar_nota_fiscal_ce_lote/>");
    EXPECT_FALSE(Verificar_Nota_Fiscal_CE_Lote(101, 1, QString(), QStringLiteral("1"), QDateTime()));
}

// ---- Counting and value checks ----

TEST(Verificacoes, CountingAndValueChecks_OnTheirRows)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // The closing entries of the group's branches: the user may enter each.
    session.server.allowCompanies({1, 2, 3, 4});
    // Several rows differ from a match in one detail. Quotation 2 has an item without a product
    // and one whose status is 2, so nothing in it counts. Receipt 71 has a lot from an order of
    // type 9, and its item from order 60, of type 2, has no lot; neither item satisfies the check
    // alone.
    session.server.exec(R"(
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Produto, ID_Status_Cotacao_Item) VALUES
  (1, 1, 20, 1), (2, 1, NULL, 1), (2, 2, 21, 2);
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_CO_Tipo_Pedido) VALUES (60, 2), (61, 9);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro) VALUES (70, 1, 101), (71, 1, 101);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, ID_Pedido_Compra, Controle_Lote_Serie_Lote,
  Controle_Lote_ID_Lote) VALUES (70, 1, 20, 60, 'A', 5), (71, 1, 21, 61, 'A', 6), (71, 2, 22, 60, NULL, NULL);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, ID_Origem_Compra) VALUES
  (1, 'A', 5, 100, 3), (1, 'A', 6, 101, 1), (1, 'B', 7, 100, NULL);
INSERT INTO FA_Nota_Fiscal_Retorno (ID_Serie, ID_Nota_Fiscal) VALUES (5, 300);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Tipo_Pedido_Venda, ID_Origem_Compra) VALUES
  (80, 1, 101, 6, 5), (81, 1, 102, 1, 1), (82, 1, 101, NULL, NULL);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2016, 'S'), (2015, 'N');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2016, 3, 'S'), (2016, 4, 'N');
INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Data_do_Lancamento) VALUES
  (2, 2016, 12, 7, '2016-12-31 00:00:00'), (1, 2016, 11, 6, '2016-11-30 00:00:00'), (3, 2016, 10, 7, '2016-10-31 00:00:00'),
  (4, 2016, 9, 7, '2016-09-30 00:00:00');
INSERT INTO CQ_Parametro (ID_Empresa, Travar_Programacao_Tol_Qualid) VALUES (1, ' s ');
)");
    // The closing cases turn on lot 7 and on the group. Company 2 shares group 10 with company 1,
    // so its December entry counts when company 1 asks. November fails because its entry is in lot
    // 6, October because company 3 is in group 20. Company 4 has no group: it finds its own
    // September entry, but company 1 does not.
    const struct {
        // Printed when a case fails, since the line number of the loop would be the same for every
        // case.
        const char *nome;
        // The call is wrapped so that it runs in the loop below and not while the table is built.
        std::function<bool()> verificar;
        // Flags are compared without regard to case or surrounding blanks: 's' and ' s ' count as
        // yes, while NULL counts as no. An id of 0 answers false in the cases that pass one.
        bool esperado;
    } casos[] = {
        {"cotação com produto ativo", [] { return Verificar_Cotacao_Possui_Itens_Produto(1); }, true},
        {"cotação só com serviço e cancelado", [] { return Verificar_Cotacao_Possui_Itens_Produto(2); }, false},
        {"cliente de programação", [] { return Verificar_Cliente_de_Programacao(101); }, true},
        {"cliente comum", [] { return Verificar_Cliente_de_Programacao(102); }, false},
        {"produto do grupo 6", [] { return Verificar_Produto_Grupo_6(20); }, true},
        {"produto de outro grupo", [] { return Verificar_Produto_Grupo_6(21); }, false},
        {"produto do subgrupo", [] { return Verificar_Produto_do_SubGrupo(71, 21); }, true},
        {"produto de outro subgrupo", [] { return Verificar_Produto_do_SubGrupo(61, 21); }, false},
        {"recebimento com lote de pedido tipo 2", [] { return Verificar_Recebimento_com_Lotes_de_Pedido(70); }, true},
        {"lote de pedido tipo 9", [] { return Verificar_Recebimento_com_Lotes_de_Pedido(71); }, false},
        {"recebimento 0", [] { return Verificar_Recebimento_com_Lotes_de_Pedido(0); }, false},
        {"lote da própria empresa", [] { return Verificar_Lote_Pertence_Empresa(1, "A", 5); }, true},
        {"lote de terceiro", [] { return Verificar_Lote_Pertence_Empresa(1, "A", 6); }, false},
        {"nota com retorno", [] { return Verificar_Nota_Fiscal_Possui_Retorno(" 5 ", 300); }, true},
        {"nota sem retorno", [] { return Verificar_Nota_Fiscal_Possui_Retorno("5", 301); }, false},
        {"produto no recebimento", [] { return Verificar_Produto_no_Recebimento(71, 22); }, true},
        {"produto fora do recebimento", [] { return Verificar_Produto_no_Recebimento(70, 22); }, false},
        {"pedido importado", [] { return Verificar_Pedido_Venda_Material_Importado(80); }, true},
        {"pedido nacional", [] { return Verificar_Pedido_Venda_Material_Importado(81); }, false},
        {"pedido interestadual", [] { return Verificar_Pedido_Venda_Interestadual(81); }, true},
        {"pedido no estado", [] { return Verificar_Pedido_Venda_Interestadual(80); }, false},
        {"pedido 0", [] { return Verificar_Pedido_Venda_Interestadual(0); }, false},
        {"encerramento em filial do grupo", [] { return Verificar_Lancamentos_de_Encerramento(2016, 12, 1); }, true},
        {"lote 6 não é encerramento", [] { return Verificar_Lancamentos_de_Encerramento(2016, 11, 1); }, false},
        {"encerramento de outro grupo", [] { return Verificar_Lancamentos_de_Encerramento(2016, 10, 1); }, false},
        {"encerramento da própria empresa sem grupo", [] { return Verificar_Lancamentos_de_Encerramento(2016, 9, 4); }, true},
        {"encerramento de empresa sem grupo", [] { return Verificar_Lancamentos_de_Encerramento(2016, 9, 1); }, false},
        {"responsável pelo pai", [] { return Verificar_Responsavel_Desenvolvimento(); }, true},
        {"ano disponível", [] { return Verificar_Ano_Contabil_Disponivel(2016); }, true},
        {"ano fechado", [] { return Verificar_Ano_Contabil_Disponivel(2015); }, false},
        {"mês disponível", [] { return Verificar_Mes_Contabil_Disponivel(2016, 3); }, true},
        {"mês fechado", [] { return Verificar_Mes_Contabil_Disponivel(2016, 4); }, false},
        {"NF-e ativa", [] { return Verificar_Nota_Fiscal_Eletronica_Ativa(1); }, true},
        {"NF-e nula", [] { return Verificar_Nota_Fiscal_Eletronica_Ativa(2); }, false},
        {"operação exige condição", [] { return Verificar_Operacao_Exige_Condicao_Pagamento(1, 1); }, true},
        {"operação sem exigência", [] { return Verificar_Operacao_Exige_Condicao_Pagamento(1, 2); }, false},
        {"controla estoque (minúsculo)", [] { return Verificar_Produto_Controla_Estoque(20); }, true},
        {"não controla estoque", [] { return Verificar_Produto_Controla_Estoque(21); }, false},
        {"travar programação", [] { return Verificar_Travar_Programacao_Tolerancia(); }, true},
        {"produto do grupo 7", [] { return Verificar_Produto_Grupo_7(21); }, true},
        {"produto do grupo 6 não é 7", [] { return Verificar_Produto_Grupo_7(20); }, false},
        {"pedido de beneficiamento", [] { return Verificar_Pedido_Venda_Beneficiamento(80); }, true},
        {"pedido comum", [] { return Verificar_Pedido_Venda_Beneficiamento(81); }, false},
        {"pedido sem tipo", [] { return Verificar_Pedido_Venda_Beneficiamento(82); }, false},
        {"lote importado", [] { return Verificar_Lote_Material_Importado(1, "A", 5); }, true},
        {"lote nacional", [] { return Verificar_Lote_Material_Importado(1, "A", 6); }, false},
        {"lote sem origem de compra", [] { return Verificar_Lote_Material_Importado(1, "B", 7); }, false},
        {"lote 0", [] { return Verificar_Lote_Material_Importado(1, "A", 0); }, false},
        {"percentual de insumos", [] { return Verificar_Terceiro_com_Perc_Insumos_Beneficiamento(101); }, true},
        {"percentual zero", [] { return Verificar_Terceiro_com_Perc_Insumos_Beneficiamento(102); }, false},
        {"percentual nulo", [] { return Verificar_Terceiro_com_Perc_Insumos_Beneficiamento(100); }, false},
        {"terceiro 0", [] { return Verificar_Terceiro_com_Perc_Insumos_Beneficiamento(0); }, false},
    };
    // The cases share one session and one set of rows, so a check added here must not change data
    // that a later case reads.
    for (const auto &c : casos)
        EXPECT_EQ(c.verificar(), c.esperado) << c.nome;

    // The user himself, inactive, is no longer the responsible.
    session.server.exec("UPDATE CA_Entidade SET Entidade_Ativa = 'N' WHERE ID_Entidade = 1;");
    // The parameter names entity 9, and the user is entity 1, whose parent is 9. That link made
    // the check true above; it stops counting once the user is inactive, although the parent is
    // still active.
    EXPECT_FALSE(Verificar_Responsavel_Desenvolvimento());
}

TEST(Verificacoes, NoGuardChecks_MissingValueThrowsConvertError)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // Resource 1 has a later event of type 30 with a quantity. It must be passed over, or it would
    // hide the type 20 event of 2 January, whose quantity is NULL.
    session.server.exec(R"(
INSERT INTO PR_Recurso_Evento (ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Quantidade_Produzida) VALUES
  (1, 20, '2016-01-01 08:00:00', 5), (1, 20, '2016-01-02 08:00:00', NULL), (1, 30, '2016-01-03 08:00:00', 9),
  (2, 20, '2016-01-01 08:00:00', 12.5);
)");
    EXPECT_TRUE(Verificar_Producao_Nao_Lancada_no_Recurso(1)); // the latest type-20 event has nothing
    // The latest type 20 event of resource 2 has 12.5 produced, so nothing is pending.
    EXPECT_FALSE(Verificar_Producao_Nao_Lancada_no_Recurso(2));
    EXPECT_FALSE(Verificar_Producao_Nao_Lancada_no_Recurso(3)); // never produced: nothing pending
    // Product 99 does not exist. These checks convert the value they read without testing for its
    // absence, so a caller has to pass an existing id or be ready for the exception.
    EXPECT_THROW(Verificar_Produto_Grupo_7(99), vx::ConvertError);
    EXPECT_THROW(Verificar_Produto_Grupo_7(22), vx::ConvertError); // type without group
    // A missing order throws, whereas order 82 in the test above exists with a NULL type and
    // simply answers false.
    EXPECT_THROW(Verificar_Pedido_Venda_Beneficiamento(99), vx::ConvertError);
    // The same arguments answered false above, where lot B/7 existed with a NULL origin. This
    // session has no such lot, so the call throws.
    EXPECT_THROW(Verificar_Lote_Material_Importado(1, "B", 7), vx::ConvertError);
}

TEST(Verificacoes, ImpressorasEtiqueta_BothNamesNeeded)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // The printer names are read from frmMain and not from the server, so a test sets them after
    // the session exists.
    frmMain->Impressora_Etiqueta_Cliente = "ZEBRA1";
    // A name made of blanks counts as not configured.
    frmMain->Impressora_Etiqueta_Processo = "  ";
    EXPECT_FALSE(Verificar_Impressoras_Etiqueta_Configuradas());
    frmMain->Impressora_Etiqueta_Processo = "ZEBRA2";
    EXPECT_TRUE(Verificar_Impressoras_Etiqueta_Configuradas());
}

TEST(Verificacoes, RecebimentoProcessoOP_PurchaseReceiptsForExternalProductionReceiptsForInternal)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // Process 1 of order 500 is external and is received through purchase order 60; process 2 is
    // internal and is received through production receipt 1. The item numbers differ too, 3 on the
    // purchase side and 4 on the production side, so looking in the wrong tables gives a wrong
    // answer.
    session.server.exec(R"(
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, Processo_Interno) VALUES
  (500, 1, 'N'), (500, 2, 'S'), (501, 1, NULL);
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Ordem_Producao, ID_OrdProd_Processo) VALUES (60, 500, 1), (61, 501, 1);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_OrdProd_Processo,
  ID_OrdProd_Proc_Item) VALUES (60, 1, 500, 1, 3), (61, 1, 501, 1, 1);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Status_Recebimento) VALUES (70, 2), (71, 3);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES
  (70, 1, 60, 1), (71, 1, 61, 1);
INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_OP_Receb)
  VALUES (1, 500, 2, 1), (2, 500, 1, 1);
INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, ID_Ordem_Producao_Proc_Item)
  VALUES (1, 1, 4);
)");
    // The external process reaches receipt 70, of status 2, through the item of purchase order 60.
    EXPECT_TRUE(Verificar_Recebimento_Processo_OP(500, 1));
    // The internal process finds production receipt 1, which has status 1.
    EXPECT_TRUE(Verificar_Recebimento_Processo_OP(500, 2));
    EXPECT_FALSE(Verificar_Recebimento_Processo_OP(501, 1)); // its receipt has status 3
    // The link runs from the receipt item to the order item, and that one names process item 3.
    // Asking for item 4 fails although the process itself has a receipt.
    EXPECT_TRUE(Verificar_Recebimento_Item_Processo_OP(500, 1, 3));
    EXPECT_FALSE(Verificar_Recebimento_Item_Processo_OP(500, 1, 4));
    // For the internal process the answers are reversed: item 4 is in the production receipt and
    // item 3 is not.
    EXPECT_TRUE(Verificar_Recebimento_Item_Processo_OP(500, 2, 4));
    EXPECT_FALSE(Verificar_Recebimento_Item_Processo_OP(500, 2, 3));

    // Status 3 takes a production receipt out of account, just as it does the purchase receipt of
    // order 501. It was the one receipt of process 2, so the answer turns to false.
    session.server.exec("UPDATE PR_Ordem_Producao_Receb SET ID_Status_OP_Receb = 3 WHERE ID_Ordem_Producao_Receb = 1;");
    EXPECT_FALSE(Verificar_Recebimento_Processo_OP(500, 2));
}

// ---- Checks that tell the user ----

TEST(Verificacoes, BlockedChecks_ShowTheirTextAndAnswerTrue)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // Lot 5 waits with status 1, and lot 6 has status 2. Lot 7 also waits, but in company 2, while
    // the session works in company 1.
    session.server.exec(R"(
INSERT INTO CQ_Inspecao (ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 'A', 5, 1), (1, 'A', 6, 2),
  (2, 'A', 7, 1);
)");
    Messages messages;
    // The expectations are listed in the order of the three calls below. Each check shows its own
    // text, so the caller needs no message of its own when the answer is true.
    messages.expect(Information, "Cliente bloqueado para Vendas! Impossível realizar esta operação!")
        .expect(Information, "Cliente bloqueado para Produção! Impossível realizar esta operação!")
        .expect(Information, "Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade");
    EXPECT_TRUE(Verificar_Cliente_Bloqueado_Vendas(101));
    EXPECT_TRUE(Verificar_Cliente_Bloqueado_Producao(102));
    EXPECT_TRUE(Verificar_Lote_Aguardando_Inspecao("A", 5));
    messages.verify();

    // The two customers are blocked for opposite things: 101 for sales and 102 for production.
    // Swapping them shows that each check reads its own flag.
    EXPECT_FALSE(Verificar_Cliente_Bloqueado_Vendas(102));
    EXPECT_FALSE(Verificar_Cliente_Bloqueado_Producao(101));
    EXPECT_FALSE(Verificar_Lote_Aguardando_Inspecao("A", 6));
    EXPECT_FALSE(Verificar_Lote_Aguardando_Inspecao("A", 7)); // waiting in another company
    // The four calls that answered false must have shown nothing, so the total is still the three
    // messages from before.
    EXPECT_TRUE(messages.shown().size() == 3) << messages.texts().join(" | ").toStdString();
}

// ---- Symbolic invoices and lots with a processor ----

TEST(Verificacoes, LoteExigeNFSimbolica_SpOrMgFrom2014UntilTheSymbolicReceipt)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // Lot 1 meets every condition, and each other lot misses one: the owner of lot 2 has the
    // company's own CNPJ, lot 3 came in under operation 2, and the owner of lot 4 is in MG.
    // Receipt 90 already has symbolic invoice 777 for lot 1, but its status is still 1.
    session.server.exec(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, ID_Operacao_Entrada, ID_Fornecedor,
  Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (1, 'A', 1, 101, 7, 101, 10, '2016-02-01 00:00:00'),
  (1, 'A', 2, 100, 7, 100, 11, '2016-02-01 00:00:00'),
  (1, 'A', 3, 101, 2, 101, 12, '2016-02-01 00:00:00'),
  (1, 'A', 4, 102, 7, 102, 13, '2016-02-01 00:00:00');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  ID_Status_Recebimento) VALUES (90, 1, 101, 10, '2016-02-01 00:00:00', 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote)
  VALUES (90, 1, 'A', 1);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero)
  VALUES (90, 1, 777);
)");
    EXPECT_TRUE(Verificar_Lote_Exige_NF_Simbolica("A", 1));  // SP third party, receipt not yet status 2
    EXPECT_FALSE(Verificar_Lote_Exige_NF_Simbolica("A", 2)); // the company's own lot
    EXPECT_FALSE(Verificar_Lote_Exige_NF_Simbolica("A", 3)); // not entered under 924
    EXPECT_FALSE(Verificar_Lote_Exige_NF_Simbolica("A", 4)); // owner in MG, company in SP

    // With status 2 the symbolic receipt is complete, and the same lot no longer requires an
    // invoice. The status decides this, since the symbolic invoice row was there before.
    session.server.exec("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 90;");
    EXPECT_FALSE(Verificar_Lote_Exige_NF_Simbolica("A", 1));
}

TEST(Verificacoes, LoteExigeNFSimbolica_MgOnlyForInvoicesFrom2014)
{
    // The second argument makes company 3 the session's company, so the MG rule applies without
    // any company being passed to the check.
    ClientSession session(kBase, 3);
    session.server.grant({"VD_Pedido_Venda"});
    // Lots 5 and 6 differ in the invoice date by one day across the limit: 31 December 2013 is
    // outside, 1 January 2014 is inside. Operation 37 is company 3's own entry under 924, as
    // operation 7 is for company 1. No receipt is inserted, so nothing can lift the requirement.
    session.server.exec(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, ID_Operacao_Entrada, ID_Fornecedor,
  Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (3, 'A', 5, 301, 37, 301, 14, '2013-12-31 00:00:00'), (3, 'A', 6, 301, 37, 301, 15, '2014-01-01 00:00:00'),
  (3, 'A', 7, 300, 37, 300, 16, '2016-01-01 00:00:00');
)");
    EXPECT_FALSE(Verificar_Lote_Exige_NF_Simbolica("A", 5));
    EXPECT_TRUE(Verificar_Lote_Exige_NF_Simbolica("A", 6));
    EXPECT_FALSE(Verificar_Lote_Exige_NF_Simbolica("A", 7)); // the MG company's own lot
}

TEST(Verificacoes, LoteEmBeneficiamento_SumsProcessesBalanceAndRequestsOfTheProcessor)
{
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // Three sources can place a lot with a processor, and a different lot is used for each: A/5
    // through processes, B/9 through a stock balance, C/3 through an invoice request. The
    // remaining rows must not count, such as request 41 with status 6 and request 42 under an
    // operation other than 901.
    session.server.exec(R"(
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa) VALUES (500, 1), (501, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo, Processo_Interno,
  ID_Terceiro_Processo, ID_Pedido_Compra, Serie_Lote_Pai, ID_Lote_Pai, Qtde_Bruta_Lote_Pai) VALUES
  (500, 1, 1, 'N', 101, NULL, 'A', 5, 1500), (501, 1, 4, 'N', 101, NULL, 'A', 5, 800),
  (501, 2, 1, 'N', 101, 60, 'A', 5, 700);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'B', 9, 2, 101, 250.5), (1, 'B', 9, 1, 101, 99);
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Terceiro, ID_Entrada_Saida, ID_Status_Solicitacao_NF) VALUES
  (40, 1, 101, 8, 1), (41, 1, 101, 8, 6), (42, 1, 101, 1, 1);
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, Serie_Lote, ID_Lote, Quantidade_Item_SolNF) VALUES
  (40, 1, 'C', 3, 10), (41, 1, 'D', 4, 10), (42, 1, 'D', 4, 10);
)");
    // The arguments after the lot are the company, the processor, and then the request, production
    // order and process to leave out; 0 leaves nothing out.
    EXPECT_TRUE(Verificar_Lote_em_Beneficiamento_com_Terceiro("A", 5, 1, 101, 0, 0, 0));
    // Leaving out process 500/1 removes its 1500. The answer is then false although order 501 has
    // 800 and 700 for the same lot, so neither the process of status 4 nor the one with a purchase
    // order is counted.
    EXPECT_FALSE(Verificar_Lote_em_Beneficiamento_com_Terceiro("A", 5, 1, 101, 0, 500, 1)); // its own process
    // The processor is part of the key: the same lot is not with third party 102.
    EXPECT_FALSE(Verificar_Lote_em_Beneficiamento_com_Terceiro("A", 5, 1, 102, 0, 0, 0));
    // A balance held by the third party is enough, without any production process for the lot.
    EXPECT_TRUE(Verificar_Lote_em_Beneficiamento_com_Terceiro("B", 9, 1, 101, 0, 0, 0));
    EXPECT_TRUE(Verificar_Lote_em_Beneficiamento_com_Terceiro("C", 3, 1, 101, 0, 0, 0));
    // A request that is being edited passes its own number, or it would find its own item and
    // block itself.
    EXPECT_FALSE(Verificar_Lote_em_Beneficiamento_com_Terceiro("C", 3, 1, 101, 40, 0, 0)); // the request itself
    EXPECT_FALSE(Verificar_Lote_em_Beneficiamento_com_Terceiro("D", 4, 1, 101, 0, 0, 0));  // cancelled or not 901
}

// ---- Products against the operation ----

TEST(Verificacoes, ProdutosIncompativeisComCFOP_ReceiptFirstThenInvoiceThenRequest)
{
    // The arguments are receipt, request, series and invoice. The first document present decides
    // alone, in the order receipt, invoice, request, whatever the others contain.
    ClientSession session(kBase);
    session.server.grant({"VD_Pedido_Venda"});
    // Operation 1 takes productive material only, 2 only non-productive, 3 both. Product 20 is
    // productive (lot control), 21 and 29 are not; 29 is the ICMS-due product of returns.
    session.server.exec(R"(
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Pedido_Compra_NF_Compl) VALUES (70, 1, NULL), (71, 1, NULL), (72, 1, 60);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, ID_Entrada_Saida) VALUES
  (70, 1, 20, 1), (70, 2, 29, 1), (71, 1, 20, 2), (72, 1, 20, 2);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,
  NF_Frete_Substituicao_Tributaria) VALUES (5, 300, 1, 'N', 'N', 'N'), (5, 301, 1, 'S', 'N', 'N');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Produto_Item_Fat, ID_Entrada_Saida) VALUES
  (5, 300, 1, 21, 1), (5, 301, 1, 21, 1);
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Entrada_Saida, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,
  NF_Frete_Substituicao_Tributaria) VALUES (40, 1, 1, 'N', 'N', 'N'), (41, 1, 3, 'N', 'N', 'N');
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Produto) VALUES (40, 1, 29), (41, 1, 21);
)");
    // Receipt 70 suits its operation (the ICMS-due product is left out); the invoice given
    // beside it does not, and is not looked at.
    EXPECT_FALSE(Verificar_Produtos_Incompativeis_com_CFOP(70, 40, 5, 300));
    // Product 20 is productive and operation 2 accepts non-productive material alone, so the pair
    // is refused.
    EXPECT_TRUE(Verificar_Produtos_Incompativeis_com_CFOP(71, 0, 0, 0));
    // Receipt 72 has the same product and operation as 71, so the link to order 60 is the one
    // thing that changes the answer.
    EXPECT_FALSE(Verificar_Produtos_Incompativeis_com_CFOP(72, 0, 0, 0)); // complementary invoice of an order
    // Request 41 would pass by itself, as a later line shows. The answer is true because invoice
    // 300 is looked at first and puts product 21 under operation 1.
    EXPECT_TRUE(Verificar_Produtos_Incompativeis_com_CFOP(0, 41, 5, 300));
    // Invoice 301 repeats the mismatch of 300, but its ICMS flag is S and that exempts it.
    EXPECT_FALSE(Verificar_Produtos_Incompativeis_com_CFOP(0, 0, 5, 301)); // complementary of ICMS
    EXPECT_TRUE(Verificar_Produtos_Incompativeis_com_CFOP(0, 40, 0, 0));   // ICMS-due product counts here
    // Operation 3 takes both kinds of material, so product 21 fits.
    EXPECT_FALSE(Verificar_Produtos_Incompativeis_com_CFOP(0, 41, 0, 0));
    // A series without an invoice number identifies no document, so there is nothing to object to.
    EXPECT_FALSE(Verificar_Produtos_Incompativeis_com_CFOP(0, 0, 5, 0));
}

// ---- Commands after a save ----

TEST(Verificacoes, AtualizarTerceiroNasOutrasFiliais_CopiesToTheGroupsBranches)
{
    ClientSession session(kBase);
    session.server.grant({"PG_Cadastro_Terceiros", "PG_Cadastro_Representantes", "PR_Ordem_Producao"});
    // Row 200 is the branch's version of third party 101. The ids differ; what ties the two
    // together is the CNPJ, which both rows have.
    session.server.exec(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Bloqueado_Venda) VALUES
  (200, 2, 'Nome antigo', '55666777000188', 'N');
)");
    EXPECT_TRUE(Atualizar_Terceiro_nas_Outras_Filiais(101, false));
    // The flag travels as 0 for false and, further down, as -1 for true; the server's side depends
    // on those exact texts.
    EXPECT_EQ(commandsNamed(session.server, "atualizar_terceiro_nas_outras_filiais").back(),
              "<atualizar_terceiro_nas_outras_filiais><id_terceiro>101</id_terceiro>"
              "<operacao_inclusao>0</operacao_inclusao></atualizar_terceiro_nas_outras_filiais>");
    // Both the name and the sales block were different in the branch, so this shows that the
    // existing row was overwritten with the values of 101.
    EXPECT_EQ(session.server.value("SELECT Razao_Social || '/' || Bloqueado_Venda FROM PG_Terceiro WHERE ID_Terceiro = 200"),
              "Cliente Paulista/S");
    // Still two rows with this CNPJ, one per company: the copy updated row 200 and did not add a
    // third.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM PG_Terceiro WHERE CNPJ_CPF = '55666777000188'"), "2");

    // A new third party gets a row in the branch; company 3 is of another group.
    EXPECT_TRUE(Atualizar_Terceiro_nas_Outras_Filiais(102, true));
    EXPECT_TRUE(commandsNamed(session.server, "atualizar_terceiro_nas_outras_filiais").back().contains(
        "<operacao_inclusao>-1</operacao_inclusao>"));
    // Third party 102 had no row in company 2, so one is created there under an id of its own.
    EXPECT_EQ(session.server.value("SELECT ID_Empresa FROM PG_Terceiro WHERE CNPJ_CPF = '66777888000199' AND ID_Terceiro <> 102"),
              "2");
    // Company 3 still has just the two rows it began with, 300 and 301.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Empresa = 3"), "2");
}

TEST(Verificacoes, CommandsAfterSave_RefusalShownAndAnsweredFalse)
{
    ClientSession session(kBase);
    session.server.grant({"PG_Cadastro_Terceiros", "PG_Cadastro_Representantes", "PR_Ordem_Producao"});
    Messages messages;
    // None of these ids exists in the session's rows. The server's text reaches the user as a
    // warning, and the function answers false, so a caller can stop without showing the reason
    // again.
    messages.expect(Warning, "Terceiro 999 não encontrado.")
        .expect(Warning, "Representante 5 não encontrado.")
        .expect(Warning, "Terceiro 998 não encontrado.")
        .expect(Warning, "Pedido de compra 61 não encontrado.");
    EXPECT_FALSE(Atualizar_Terceiro_nas_Outras_Filiais(999, false));
    EXPECT_FALSE(Atualizar_Representante_nas_Outras_Filiais(5));
    EXPECT_FALSE(Atualizar_Responsavel_Ultima_Alteracao_Terceiro(998, 1));
    EXPECT_FALSE(Alterar_Pedido_Compra_de_Beneficiamento(61, 500, 1));
}

TEST(Verificacoes, AtualizarRepresentante_OneLinkedCopyPerBranch)
{
    ClientSession session(kBase);
    session.server.grant({"PG_Cadastro_Terceiros", "PG_Cadastro_Representantes", "PR_Ordem_Producao"});
    // The representative starts in company 1 alone, so the first call has to create the copy in
    // branch 2 and the second has to find it again.
    session.server.exec(R"(
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES
  (5, 1, 'Representações Silva', 'S');
)");
    EXPECT_TRUE(Atualizar_Representante_nas_Outras_Filiais(5));
    // The name changes between the two calls, which tells an updated copy from one that was left
    // as it was.
    session.server.exec("UPDATE PG_Representante SET Nome_Razao_Representante = 'Silva & Filhos' WHERE ID_Representante = 5;");
    EXPECT_TRUE(Atualizar_Representante_nas_Outras_Filiais(5));
    // The command carries the id alone. The new name is read from the server's own row, so the
    // record has to be saved before the command is sent.
    EXPECT_EQ(commandsNamed(session.server, "atualizar_representante_nas_outras_filiais").back(),
              "<atualizar_representante_nas_outras_filiais><id_representante>5</id_representante>"
              "</atualizar_representante_nas_outras_filiais>");
    // The copy is found through ID_Representante_Origem, which points back to the original.
    // Without that link the second call could not know which row to update.
    const vx::OpenResult copias = session.server.query(
        "SELECT ID_Empresa, Nome_Razao_Representante FROM PG_Representante WHERE ID_Representante_Origem = 5");
    // One row after two calls: the second updated the copy and did not insert another. The ASSERT
    // also keeps the row accesses below from running on an empty result.
    ASSERT_EQ(copias.rows.size(), 1u);
    EXPECT_EQ(copias.rows[0][0].toInt(), 2);
    EXPECT_EQ(copias.rows[0][1].toString(), "Silva & Filhos");
}

TEST(Verificacoes, AtualizarResponsavelUltimaAlteracao_StampsUserAndServerTime)
{
    ClientSession session(kBase);
    session.server.grant({"PG_Cadastro_Terceiros", "PG_Cadastro_Representantes", "PR_Ordem_Producao"});
    // The server's clock is fixed so that the stamped time can be compared to the second.
    vx::sql::setClock([] { return QDateTime(QDate(2016, 7, 4), QTime(9, 15, 30)); });
    const bool aceito = Atualizar_Responsavel_Ultima_Alteracao_Terceiro(101, 7);
    // The clock is global, so it is put back before the first check, and the answer is kept in
    // aceito until then. Otherwise later tests could run with the fixed time.
    vx::sql::setClock({});
    EXPECT_TRUE(aceito);
    EXPECT_EQ(commandsNamed(session.server, "atualizar_responsavel_ultima_alteracao_terceiro").back(),
              "<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>101</id_terceiro>"
              "<id_resp_ultima_modificacao>7</id_resp_ultima_modificacao></atualizar_responsavel_ultima_alteracao_terceiro>");
    // The request names user 7, yet the row gets 1, the session's user, together with the time of
    // the fixed clock.
    EXPECT_EQ(session.server.value("SELECT ID_Resp_Ultima_Modificacao || ' ' || Data_Ultima_Modificacao FROM PG_Terceiro "
                                   "WHERE ID_Terceiro = 101"),
              "1 2016-07-04 09:15:30")
        << "the server stamps the session's user, whoever the request names";
}

TEST(Verificacoes, AlterarPedidoCompraDeBeneficiamento_LinksOrderAndProcess)
{
    ClientSession session(kBase);
    session.server.grant({"PG_Cadastro_Terceiros", "PG_Cadastro_Representantes", "PR_Ordem_Producao"});
    // Both rows start without a link to each other, so the values read back below can come from
    // the command alone.
    session.server.exec(R"(
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa) VALUES (60, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa) VALUES (500, 2, 1);
)");
    EXPECT_TRUE(Alterar_Pedido_Compra_de_Beneficiamento(60, 500, 2));
    // back() on an empty list is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(session.server.commands().empty());
    // This command is the last one recorded, so the method that carried it is checked as well as
    // its text.
    EXPECT_EQ(session.server.commands().back().method, "Executar_SPR_COM");
    EXPECT_EQ(session.server.commands().back().input,
              "<alterar_pedido_compra_de_beneficiamento><id_pedido_compra>60</id_pedido_compra>"
              "<id_ordem_producao>500</id_ordem_producao><id_ordem_producao_processo>2</id_ordem_producao_processo>"
              "</alterar_pedido_compra_de_beneficiamento>");
    // The link is written on both sides: the purchase order gets the production order and process,
    // and the process gets the purchase order. Each table holds a single row, so the queries need
    // no condition.
    EXPECT_EQ(session.server.value("SELECT ID_Ordem_Producao || '/' || ID_OrdProd_Processo FROM CO_Pedido"), "500/2");
    EXPECT_EQ(session.server.value("SELECT ID_Pedido_Compra FROM PR_Ordem_Producao_Processo"), "60");

    Messages messages;
    // Order 500 exists but has no process 3, so the server refuses and its text names both
    // numbers.
    messages.expect(Warning, "Processo 3 da ordem de produção 500 não encontrado.");
    EXPECT_FALSE(Alterar_Pedido_Compra_de_Beneficiamento(60, 500, 3));
}
