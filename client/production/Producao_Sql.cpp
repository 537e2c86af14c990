#include "client/production/Producao_Sql.h"

#include "client/stock/Inventario_Eletronico.h"

QString Numero_de_Lote_Producao(const QString &Serie, const QString &ID_Lote)
{
    // One expression for the lot number everywhere: the stock area's.
    return Inventario_Eletronico::Numero_de_Lote(Serie, ID_Lote);
}
