// The demo user's receipt of Usiminas' invoice 9101 (8701, 870_recebimento.sql) made finalisable
// end to end, on the rows the data files insert: the purchase it books (goods, not services)
// asks a payment condition, the receipt has its weight, its freight of 1.250,00, the two
// instalments on dates agreed with the supplier (condition 5) and its line the 5 % IPI, so that
// the totals the finalisation refreshes meet the NF-e's (871_recebimento_nfe.sql: 64.312,50 with
// ICMS 7.350,00 and IPI 3.062,50). Ana Souza hears of receipts finalised with a title already
// overdue: she holds behaviour 99 (900_financeiro.sql).

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Recebimento_Finalizacao_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE PG_Entrada_Saida SET Exige_Condicao_de_Pagamento = 'S', NF_de_Servicos = 'N' WHERE ID_Entrada_Saida = 3501"
                              " AND ID_Empresa = 1"));
    db.execute(QStringLiteral("UPDATE CO_Recebimento SET ID_Condicao_Pagamento = 5, Peso_Total_Receb = 12.5, Valor_Frete_Receb = 1250.00"
                              " WHERE ID_Recebimento = 8701"));
    db.execute(QStringLiteral("UPDATE CO_Recebimento_Item SET IPI_Aliquota_Receb_Item = 5.00 WHERE ID_Recebimento = 8701"));
}

} // namespace vx::server
