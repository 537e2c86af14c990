// The accounting periods on the demo, on SQLite and on PostgreSQL: the balances the
// totalisation left agree with the entries, every document balances, and the rules of the
// months and of the balances hold for a session that sends its rows by hand.

#include "server/tests/CompanyFixture.h"

#include "platform/format/Decimal.h"

#include <map>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

class ContabilidadeDemoTest : public CompanyFixture {};

Decimal decimal(const Value &v) { return v.isNull() ? Decimal() : Decimal::fromString(v.toString()); }

} // namespace

// 11/2026's opening balance of every account (posting and totalling) is 10/2026's plus
// October's movement on the account's own side; each document's debits equal its credits.
TEST_P(ContabilidadeDemoTest, Balances_FollowTheEntries_DocumentsBalance)
{
    for (const qint64 empresa : {1, 2}) {
        SCOPED_TRACE(empresa);
        std::map<QString, std::pair<QString, QString>> contas; // code -> (nature, totalling account)
        for (const Row &r : db().query(QStringLiteral("SELECT ID_Conta_Contabil, Tipo_de_Conta_Contabil, ID_Conta_Totalizadora "
                                                      "FROM CT_Plano_Conta WHERE ID_Empresa = ?"),
                                       {}, {Value(empresa)})
                                .rows)
            contas[r[0].toString()] = {r[1].toString(), r[2].isNull() ? QString() : r[2].toString()};
        std::map<QString, Decimal> movimento; // debits less credits of October, per account and those above it
        for (const Row &r : db().query(QStringLiteral("SELECT ID_Conta_Contabil, Valor_Debito, Valor_Credito FROM CT_Lancamento "
                                                      "WHERE ID_Empresa = ? AND Ano = 2026 AND Mes = 10"),
                                       {}, {Value(empresa)})
                                .rows)
            for (QString c = r[0].toString(); !c.isEmpty(); c = contas.at(c).second)
                movimento[c] = movimento[c] + decimal(r[1]) - decimal(r[2]);
        std::map<std::pair<QString, qint64>, Decimal> saldos;
        for (const Row &r : db().query(QStringLiteral("SELECT ID_Conta_Contabil, Mes, Saldo_Inicial FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = ? "
                                                      "AND Ano = 2026 AND Mes IN (10, 11) AND Informado_Manualmente = 'N'"),
                                       {}, {Value(empresa)})
                                .rows)
            saldos[{r[0].toString(), r[1].toInt()}] = decimal(r[2]);
        ASSERT_EQ(saldos.size(), contas.size() * 2) << "every account in both months";
        for (const auto &[conta, tipo] : contas) {
            const Decimal lado = tipo.first == QLatin1String("D") ? movimento[conta] : Decimal() - movimento[conta];
            EXPECT_EQ((saldos[{conta, 11}]).toString(2), (saldos[{conta, 10}] + lado).toString(2)) << conta.toStdString();
        }
        const OpenResult desiguais = db().query(QStringLiteral("SELECT Ano, Mes, Identificador_Lancto FROM CT_Lancamento WHERE ID_Empresa = ? "
                                                               "GROUP BY Ano, Mes, ID_Lote, Identificador_Lancto "
                                                               "HAVING SUM(Valor_Debito) <> SUM(Valor_Credito)"),
                                                {}, {Value(empresa)});
        EXPECT_TRUE(desiguais.rows.empty());
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Empresa = ? AND ID_Lote = 7 AND Ano = 2025 AND Mes = 12"),
                       {Value(empresa)})
                      .value(0)
                      .toInt() > 0,
                  true);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT Ano, Mes FROM CT_Ano_Mes WHERE Disponivel = 'N'")), QStringList({"2025|12"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE Informado_Manualmente = 'S'")), QStringList({"1"}));
}

// A session of the head office holding every right sends rows as a window would not: the
// server keeps the months' and the balances' rules; a balance of another company, even the
// branch of its group, is refused by the company rule before any rule of the table.
TEST_P(ContabilidadeDemoTest, HandSentRows_KeepThePeriodRules)
{
    const QString sessao = user(90, QStringLiteral("contador"), 1);
    const auto mes = [](qint64 ano, qint64 m, const char *disponivel) {
        return NamedValues{{QStringLiteral("Ano"), Value(ano)}, {QStringLiteral("Mes"), Value(m)}, {QStringLiteral("Disponivel"), Value(disponivel)}};
    };
    const auto mudar = [](const char *disponivel) { return NamedValues{{QStringLiteral("Disponivel"), Value(disponivel)}}; };
    // 12/2025 has its closing: reopening is refused, closing 11/2026 (no closing yet) too.
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes"), {DeltaAction::Update, mes(2025, 12, "N"), mudar("S")}),
              QStringLiteral("Ano / Mês Contábil não pode ser reaberto, pois existem registros de Encerramento!"));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes"), {DeltaAction::Update, mes(2026, 11, "S"), mudar("N")}),
              QStringLiteral("Ano / Mês Contábil não pode ser encerrado, pois não existem registros de Encerramento!"));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes"), {DeltaAction::Insert, {}, mes(2031, 1, "S")}),
              QStringLiteral("Ano Contábil não está disponível!"));
    EXPECT_EQ(rows(QStringLiteral("SELECT Disponivel FROM CT_Ano_Mes WHERE Ano = 2025 AND Mes = 12")), QStringList({"N"}));

    const auto saldo = [](qint64 empresa, const char *conta, qint64 ano, qint64 m, const char *manual) {
        return NamedValues{{QStringLiteral("ID_Empresa"), Value(empresa)}, {QStringLiteral("ID_Conta_Contabil"), Value(conta)},
                           {QStringLiteral("Ano"), Value(ano)},         {QStringLiteral("Mes"), Value(m)},
                           {QStringLiteral("Saldo_Inicial"), Value("1.00")}, {QStringLiteral("Informado_Manualmente"), Value(manual)}};
    };
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes_Saldo"), {DeltaAction::Insert, {}, saldo(1, "11101", 2025, 12, "S")}),
              QStringLiteral("Ano/Mês da Contabilidade não está disponível"));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes_Saldo"), {DeltaAction::Delete, saldo(1, "11101", 2026, 10, "N"), {}}),
              QStringLiteral("Apenas os saldos informados manualmente que podem ser excluídos"));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes_Saldo"), {DeltaAction::Insert, {}, saldo(1, "11101", 2026, 12, "X")}),
              QStringLiteral("Informe se o Saldo foi Informado Manualmente (S ou N)."));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes_Saldo"), {DeltaAction::Insert, {}, saldo(2, "11101", 2026, 12, "S")}),
              QStringLiteral("O registro deve ser da empresa 1 desta sessão."));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Ano_Mes_Saldo"), {DeltaAction::Delete, saldo(1, "11101", 2026, 9, "S"), {}}), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE Ano = 2026 AND Mes = 9")), QStringList({"0"}));
}

// Manual entries sent by hand by a user of the head office holding only their menu item (not
// behaviour 132): the server keeps the period, status, responsible and balance rules the
// window tests, stamps the responsible and refuses lines of an entry no longer open.
TEST_P(ContabilidadeDemoTest, ManualEntries_HandSentRowsAndCommands_KeepTheEntryRules)
{
    const QString sessao = user(90, QStringLiteral("contador"), 1, {QStringLiteral("CT_Lancamento_Manual")});
    const auto cabecalho = [](qint64 ano, qint64 mes, const char *data) {
        return NamedValues{{QStringLiteral("ID_Empresa"), Value(qint64(1))},        {QStringLiteral("Ano"), Value(ano)},
                           {QStringLiteral("Mes"), Value(mes)},                     {QStringLiteral("Data_do_Lancamento_Manual"), Value(data)},
                           {QStringLiteral("ID_Status_Lancamento_Manual"), Value(qint64(1))}, {QStringLiteral("ID_Resp_Inclusao"), Value(qint64(1))}};
    };
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual"), {DeltaAction::Insert, {}, cabecalho(2026, 11, "2026-12-05 00:00:00")}),
              QStringLiteral("Data do Lançamento difere do Período Informado"));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual"), {DeltaAction::Insert, {}, cabecalho(2025, 12, "2025-12-10 00:00:00")}),
              QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
    NamedValues cancelado = cabecalho(2026, 11, "2026-11-20 00:00:00");
    cancelado.push_back({QStringLiteral("Motivo_Cancelamento"), Value("por fora")});
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual"), {DeltaAction::Insert, {}, cancelado}),
              QStringLiteral("O campo Motivo_Cancelamento do Lançamento Manual é gravado somente pelo servidor."));
    // A new header names user 1 as its responsible: the server stamps the session's user.
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual"), {DeltaAction::Insert, {}, cabecalho(2026, 11, "2026-11-20 00:00:00")}),
              QString());
    const QStringList novo = rows(QStringLiteral("SELECT ID_Lancamento_Manual, ID_Resp_Inclusao, ID_Status_Lancamento_Manual, "
                                                 "Data_Inclusao IS NOT NULL FROM CT_Lancamento_Manual WHERE ID_Lancamento_Manual > 4"));
    ASSERT_EQ(novo.size(), 1);
    const qint64 id = novo[0].section(QLatin1Char('|'), 0, 0).toLongLong();
    EXPECT_EQ(novo[0].section(QLatin1Char('|'), 1), QStringLiteral("90|1|1"));

    // The finalised entry 3: its header and its lines stay as they are.
    const NamedValues tres{{QStringLiteral("ID_Lancamento_Manual"), Value(qint64(3))}};
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual"),
                    {DeltaAction::Update, tres, {{QStringLiteral("Data_do_Lancamento_Manual"), Value("2026-11-24 00:00:00")}}}),
              QStringLiteral("Alteração não permitida!"));
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual"), {DeltaAction::Delete, tres, {}}), QStringLiteral("Exclusão não permitida!"));
    const auto linha = [](qint64 lancamento, qint64 item, qint64 empresa, const char *conta, qint64 centro, const char *debito,
                          const char *credito) {
        return NamedValues{{QStringLiteral("ID_Lancamento_Manual"), Value(lancamento)},
                           {QStringLiteral("ID_Lancamento_Manual_Item"), Value(item)},
                           {QStringLiteral("ID_Empresa"), Value(empresa)},
                           {QStringLiteral("ID_Conta_Contabil"), Value(conta)},
                           {QStringLiteral("ID_Centro_Custo"), Value(centro)},
                           {QStringLiteral("Historico_do_Lancamento_Manual"), Value("AJUSTE")},
                           {QStringLiteral("Valor_do_Debito"), debito ? Value(debito) : Value()},
                           {QStringLiteral("Valor_do_Credito"), credito ? Value(credito) : Value()}};
    };
    const QString bloqueado = QStringLiteral("Lançamento Manual em Status que não permite modificações");
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual_Item"), {DeltaAction::Insert, {}, linha(3, 3, 1, "42102", 101, nullptr, "5.00")}),
              bloqueado);
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual_Item"), {DeltaAction::Insert, {}, linha(4, 3, 1, "42102", 101, "5.00", nullptr)}),
              bloqueado);
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual_Item"),
                    {DeltaAction::Update, {{QStringLiteral("ID_Lancamento_Manual"), Value(qint64(3))}, {QStringLiteral("ID_Lancamento_Manual_Item"), Value(qint64(1))}},
                     {{QStringLiteral("Valor_do_Debito"), Value("900.00")}}}),
              bloqueado);

    // Lines of the new entry: the same company and account on the other side, no value, two
    // sides, a totalling account, a company outside the group are refused; the branch's
    // account of the same code is accepted.
    const QString item = QStringLiteral("CT_Lancamento_Manual_Item");
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 1, 1, "42102", 101, "250.00", nullptr)}), QString());
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 2, 1, "42102", 101, nullptr, "250.00")}),
              QStringLiteral("Conta Contábil já existe neste Lançamento, não são permitidas duplicações"));
    const QString semValor = QStringLiteral("Informe um valor acima de zero no Débito ou no Crédito do lançamento, e somente em um deles.");
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 2, 1, "11101", 101, "0.00", nullptr)}), semValor);
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 2, 1, "11101", 101, "1.00", "1.00")}), semValor);
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 2, 1, "42", 101, nullptr, "1.00")}),
              QStringLiteral("Conta Contábil 42 não é uma conta de lançamento da empresa 1."));
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 2, 2, "42102", 301, "100.00", nullptr)}), QString());
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 3, 1, "11101", 101, nullptr, "300.00")}), QString());

    // The commands by hand: another user's entry, then this unbalanced one without 132.
    const QString finalizar = QStringLiteral("<finalizar_lancamento_manual><id_lancamento_manual>%1</id_lancamento_manual>"
                                             "</finalizar_lancamento_manual>");
    const auto recusa = [](const char *texto) {
        return QStringLiteral("<finalizar_lancamento_manual><mensagem_rejeicao>%1</mensagem_rejeicao></finalizar_lancamento_manual>")
            .arg(QString::fromUtf8(texto));
    };
    EXPECT_EQ(command(sessao, QStringLiteral("SCT"), finalizar.arg(1)),
              recusa("Somente o responsável pela inclusão pode efetuar a Finalização do lançamento!"));
    EXPECT_EQ(command(sessao, QStringLiteral("SCT"), finalizar.arg(id)),
              recusa("Impossível Finalizar o Lançamento, verifique valores de Débito e Crédito"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 4 AND Identificador_Lancto = ?"), {Value(id)}),
              QStringList({"0"}));
    // Balanced: one entry per line, in the line's company, debits equal to credits.
    EXPECT_EQ(apply(sessao, item,
                    {DeltaAction::Update, {{QStringLiteral("ID_Lancamento_Manual"), Value(id)}, {QStringLiteral("ID_Lancamento_Manual_Item"), Value(qint64(3))}},
                     {{QStringLiteral("Valor_do_Credito"), Value("350.00")}}}),
              QString());
    EXPECT_EQ(command(sessao, QStringLiteral("SCT"), finalizar.arg(id)),
              QStringLiteral("<finalizar_lancamento_manual><ok>S</ok></finalizar_lancamento_manual>"));
    EXPECT_EQ(rows(QStringLiteral("SELECT L.ID_Empresa, L.ID_Conta_Contabil, L.Valor_Debito, L.Valor_Credito FROM CT_Lancamento L, "
                                  "CT_Lancamento_Manual_Item I WHERE I.ID_Lancto_Contabil_Gerado = L.ID_Lancamento AND I.ID_Lancamento_Manual = ?"),
                   {Value(id)}),
              QStringList({"1|11101|0|350", "1|42102|250|0", "2|42102|100|0"}));
    EXPECT_EQ(apply(sessao, item, {DeltaAction::Insert, {}, linha(id, 4, 1, "11102", 101, "1.00", nullptr)}), bloqueado);

    // A header of status 1 deleted takes its lines.
    EXPECT_EQ(apply(sessao, QStringLiteral("CT_Lancamento_Manual"), {DeltaAction::Delete, {{QStringLiteral("ID_Lancamento_Manual"), Value(qint64(2))}}, {}}),
              QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CT_Lancamento_Manual_Item WHERE ID_Lancamento_Manual = 2")), QStringList({"0"}));
}

// The demo's billing costs of 11/2026 are those its processing writes: processing the month
// again for the head office leaves the same rows, of both operation types, with the outside
// process of the decaped coil (the demo's other process rows of that item are an earlier run's).
TEST_P(ContabilidadeDemoTest, BillingCosts_AreWhatTheMonthsProcessingWrites)
{
    const QString custos = QStringLiteral(
        "SELECT ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote, Tipo_de_Operacao, Data_Emissao_NF_Fat, "
        "CAST(ROUND(Quantidade_Item_Fat * 1000) AS INTEGER), CAST(ROUND(Custo_Unit_Aquisicao * 10000) AS INTEGER), "
        "CAST(ROUND(Custo_Unit_Processos_Externos * 10000) AS INTEGER), CAST(ROUND(Custo_Unit_Processos_Internos * 10000) AS INTEGER), "
        "CAST(ROUND(Custo_Unit_Embalagem * 10000) AS INTEGER), CAST(ROUND(Custo_Unit_Transporte * 10000) AS INTEGER), "
        "CAST(ROUND(Custo_Unit_Outras_Despesas * 10000) AS INTEGER), CAST(ROUND(Custo_Unit_Comissao_Vendas * 10000) AS INTEGER) "
        "FROM CU_Mensal_Faturamento");
    const QString processos = QStringLiteral(
        "SELECT ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Recurso, ID_Ordem_Producao_Receb, NF_Remessa_Serie, "
        "NF_Remessa_Numero, ID_Recebimento, ID_Recebimento_Item, CAST(ROUND(Custo_Unit_Processo * 10000) AS INTEGER), "
        "CAST(ROUND(Custo_Unit_Processo_Transporte * 10000) AS INTEGER) FROM CU_Mensal_Faturamento_Processo");
    // The processing writes the outside processes only: the demo's production receipt and
    // remittance rows go.
    const QStringList antes = rows(custos),
                      processosAntes = rows(processos + QStringLiteral(" WHERE ID_Ordem_Producao_Receb IS NULL AND NF_Remessa_Numero IS NULL"));
    EXPECT_EQ(rows(processos).size(), 3);
    const QString sessao = user(90, QStringLiteral("custos"), 1, {QStringLiteral("CU_Processar_Mensal_Faturamento")});
    EXPECT_EQ(command(sessao, QStringLiteral("SCT"),
                      QStringLiteral("<processar_custo_mensal_faturamento><id_empresa>1</id_empresa><todas_as_filiais>N</todas_as_filiais>"
                                     "<todas_as_empresas>N</todas_as_empresas><data_inicial>01/11/2026</data_inicial>"
                                     "<data_final>30/11/2026</data_final></processar_custo_mensal_faturamento>")),
              QString());
    EXPECT_EQ(rows(custos), antes);
    EXPECT_EQ(rows(processos), processosAntes);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT Tipo_de_Operacao FROM CU_Mensal_Faturamento")),
              QStringList({"Venda", "Venda de Serviços de Beneficiamento"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Nota_Fiscal, ID_Nota_Fiscal_Item FROM CU_Mensal_Faturamento_Processo")), QStringList({"97004|2"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ContabilidadeDemoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
