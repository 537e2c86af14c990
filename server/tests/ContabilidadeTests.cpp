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

INSTANTIATE_TEST_SUITE_P(Backends, ContabilidadeDemoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
