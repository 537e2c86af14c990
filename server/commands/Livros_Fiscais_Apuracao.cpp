// "inserir_registros_apuracao_difal_estados_destino": after a new rate-difference (DIFAL)
// assessment, one assessment of the same month for each other state whose customers received
// that month's invoices with a destination share or a poverty-fund amount; a state that has its
// row already keeps it. The revenue codes stay empty: the user fills them in before the EFD.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include <QDate>

namespace vx::server {

namespace {

constexpr qint64 kDifal = 3;
constexpr qint64 kBrasil = 55;

QString inserirApuracaoDifalEstados(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_lf_apuracao");
    const QString naoEncontrada = QStringLiteral("Apuração de DIFAL %1 não encontrada nesta empresa.").arg(id);
    ctx.transaction([&] {
        const Row a = ctx.companyRow(QStringLiteral("LF_Apuracao"), {QStringLiteral("ID_LF_Apuracao")}, {Value(id)},
                                     {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Tipo_Apuracao"), QStringLiteral("Ano"),
                                      QStringLiteral("Mes"), QStringLiteral("Codigo_Estado")},
                                     naoEncontrada);
        if (inteiroOuZero(a[1]) != kDifal)
            ctx.refuse(naoEncontrada);
        const qint64 empresa = inteiroOuZero(a[0]), ano = inteiroOuZero(a[2]), mes = inteiroOuZero(a[3]), estado = inteiroOuZero(a[4]);
        const QDate inicio(int(ano), int(mes), 1);
        if (!inicio.isValid())
            ctx.refuse(naoEncontrada);
        // The month's invoices by the customer's state; the next month's first day bounds it.
        const OpenResult estados = ctx.query(
            QStringLiteral("SELECT C.Codigo_Estado, ROUND(SUM(COALESCE(A.ICMS_Interest_Valor_UF_Destino, 0)), 2), "
                           "ROUND(SUM(COALESCE(A.ICMS_Interest_Valor_FCP, 0)), 2), "
                           "ROUND(SUM(COALESCE(A.ICMS_Interest_Valor_UF_Destino, 0)) + SUM(COALESCE(A.ICMS_Interest_Valor_FCP, 0)), 2) "
                           "FROM FA_Nota_Fiscal_Item A "
                           "JOIN FA_Nota_Fiscal B ON B.ID_Serie = A.ID_Serie AND B.ID_Nota_Fiscal = A.ID_Nota_Fiscal "
                           "JOIN PG_Terceiro C ON C.ID_Terceiro = B.ID_Terceiro "
                           "WHERE A.ID_Empresa = ? AND B.ID_Status_Faturamento = 3 AND B.Data_Emissao_NF_Fat >= ? AND B.Data_Emissao_NF_Fat < ? "
                           "AND C.ID_Pais = ? AND C.Codigo_Estado <> ? "
                           "GROUP BY C.Codigo_Estado "
                           "HAVING SUM(COALESCE(A.ICMS_Interest_Valor_UF_Destino, 0)) > 0 OR SUM(COALESCE(A.ICMS_Interest_Valor_FCP, 0)) > 0 "
                           "ORDER BY C.Codigo_Estado"),
            {Value(empresa), dateTimeValue(inicio.startOfDay()), dateTimeValue(inicio.addMonths(1).startOfDay()), Value(kBrasil),
             Value(estado)});
        for (const Row &e : estados.rows) {
            if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM LF_Apuracao WHERE ID_Empresa = ? AND ID_Tipo_Apuracao = ? AND Ano = ? "
                                          "AND Mes = ? AND ID_Pais = ? AND Codigo_Estado = ?"),
                           {Value(empresa), Value(kDifal), Value(ano), Value(mes), Value(kBrasil), e[0]}))
                continue;
            // No items and no credits yet: the debits are the balance due.
            const Value zero(qint64(0));
            ctx.insert(QStringLiteral("LF_Apuracao"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Tipo_Apuracao"), QStringLiteral("Ano"), QStringLiteral("Mes"),
                        QStringLiteral("ID_Pais"), QStringLiteral("Codigo_Estado"), QStringLiteral("Saidas_no_Periodo"),
                        QStringLiteral("Total_Debitos_FCP"), QStringLiteral("Total_de_Saidas_no_Periodo"),
                        QStringLiteral("Total_de_Entradas_no_Periodo"), QStringLiteral("Saldo_Devedor"), QStringLiteral("Imposto_a_Recolher"),
                        QStringLiteral("Saldo_Credor")},
                       {Value(empresa), Value(kDifal), Value(ano), Value(mes), Value(kBrasil), e[0], e[1], e[2], e[3], zero, e[3], e[3], zero});
        }
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Livros_Fiscais_Apuracao(ServerCore &core)
{
    core.commands().add("SLF", "inserir_registros_apuracao_difal_estados_destino", inserirApuracaoDifalEstados);
}

} // namespace vx::server
