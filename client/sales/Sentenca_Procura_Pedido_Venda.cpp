/*
 * Builds the order search's select in two parts so that conditions can go between them. Both forms
 * call VD_Pedido A, which the order clause relies on; alias B exists only in the short form, whose
 * inner join leaves out orders without a matching customer.
 */
#include "client/sales/Sentenca_Procura_Pedido_Venda.h"

#include "platform/format/SqlValue.h"

QString Sentenca_Procura_Pedido_Venda(int Empresa, bool Todos_Campos)
{
    const QString empresa = vx::sqlNumber(Empresa);
    return Todos_Campos ? QStringLiteral("Select A.*  From VD_Pedido A  Where A.ID_Empresa = %1").arg(empresa)
                        : QStringLiteral("Select A.ID_Pedido_Venda, A.ID_Terceiro, A.Data_Emissao_PV, A.ID_Status_Pedido_Venda,"
                                         " B.Razao_Social, B.Tipo_de_Pessoa, B.CNPJ_CPF"
                                         "  From VD_Pedido A  Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
                                         "  Where A.ID_Empresa = %1")
                              .arg(empresa);
}

QString Ordem_Procura_Pedido_Venda()
{
    return QStringLiteral("  Order By A.ID_Pedido_Venda");
}
