// Demo rows of the consolidated freight report, dated in the month before the demo is made:
// two receipts of the steel mill (3) whose freight the company pays, brought by Rápido Sul (1),
// and two finished loadings of fractioned delivery, one per customer, each with its invoice
// request and its invoice.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

// The rows go in from parent to child: gate visits, receipts and their items, then loadings, their
// items, requests and invoices. The numbers 4501 and 4502 are reused as keys in several tables, so
// the column tells which record is meant. No transaction is opened here; a failing insert is left
// to the caller.
void createDemo_Frete_Demo(Database &db)
{
    const QDate inicio = QDate::currentDate().addMonths(-1);
    // Starting from the first of the month keeps the dates independent of today's day: on 31 March
    // addMonths gives the last day of February, and this turns it into 1 February.
    const QDate mes(inicio.year(), inicio.month(), 1);
    // The day counts from 1, so dia(5, "07:30:00") is the fifth at 07:30. The highest day used is
    // 24, which every month has.
    auto dia = [&](int d, const char *hora) { return Value(mes.addDays(d - 1).toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(hora)); };

    db.execute(QStringLiteral("INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Data_Entrada, Data_Saida) "
                              "VALUES (4501, 1, 1, ?, ?), (4502, 1, 3, ?, ?)"),
               {dia(5, "07:30:00"), dia(5, "10:10:00"), dia(19, "13:00:00"), dia(19, "15:45:00")});
    // Each entry time falls within its gate visit: 09:40 between 07:30 and 10:10, and 15:20
    // between 13:00 and 15:45. The supplier's invoice is dated the day before.
    db.execute(QStringLiteral("INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, "
                              "Nota_Fiscal_Receb, Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Transportadora, "
                              "ID_PT_Entrada_Saida, ID_Responsavel_Frete, Custo_Frete_NF_Receb) VALUES "
                              "(4501, 1, 3, 3, '1', 61230, ?, ?, 2, 1, 4501, 2, 2290.50), "
                              "(4502, 1, 3, 3, '1', 61577, ?, ?, 2, 1, 4502, 2, 3120.00)"),
               {dia(4, "00:00:00"), dia(5, "09:40:00"), dia(18, "00:00:00"), dia(19, "15:20:00")});
    db.execute(QStringLiteral("INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Quantidade_Recebida, "
                              "Quantidade_Bruta_Recebida, Outras_Despesas_Acessorias) VALUES "
                              "(4501, 1, 12.350, 12.420, 0), (4501, 2, 14.600, 14.690, 35.00), (4502, 1, 24.800, 24.950, 0)"));

    // The second loading has NULL extra costs, not zero, so the demo holds both a filled and an
    // absent value.
    db.execute(QStringLiteral("INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Transportadora, "
                              "ID_Tipo_Caminhao, Data_Inclusao, ID_Tipo_Distribuicao, Custo_Unit_Frete_por_Tonelada, Valor_Custos_Extras) "
                              "VALUES (4501, 1, 4, 1, 3, ?, 2, 85.00, 120.00), (4502, 1, 4, 2, 2, ?, 2, 74.00, NULL)"),
               {dia(11, "08:20:00"), dia(24, "16:05:00")});
    // Loading 4501 adds up to 21.110 net and 21.230 gross over its two items.
    db.execute(QStringLiteral("INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, Quantidade_Carregada, "
                              "Quantidade_Bruta_Carregada) VALUES (4501, 1, 9.870, 9.930), (4501, 2, 11.240, 11.300), (4502, 1, 6.450, 6.500)"));
    db.execute(QStringLiteral("INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Terceiro, ID_Status_Solicitacao_NF, "
                              "ID_Carregamento) VALUES (4501, 1, 1, 5, 4501), (4502, 1, 2, 5, 4502)"));
    // Each invoice carries the same customer and loading as its request, and is issued after the
    // loading was entered, 10:00 against 08:20 on the eleventh.
    db.execute(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, "
                              "Data_Emissao_NF_Fat, ID_Carregamento) VALUES (1, 4501, 1, 1, 3, ?, 4501), (1, 4502, 1, 2, 3, ?, 4502)"),
               {dia(11, "10:00:00"), dia(24, "17:30:00")});
}

} // namespace vx::server
