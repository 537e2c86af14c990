// The purchasing parameters of both companies on the rows an earlier data file inserts (data
// files only insert): who answers for receipt divergences and cancelled receipts, the tolerated
// differences of a received invoice, the users (by login) told of every finalised receipt, the
// NF-e XML mailboxes that lead the notes of emitted purchase orders, per company group, and the
// two mailboxes a receipt without its NF-e XML names.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Compras_Parametros_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE CO_Parametro SET ID_Resp_Diverg_Recebimento = ?, ID_Resp_Cancelamento_NF_Receb = ?,"
                              " Dif_Max_Alteracao_Vlr_Merc_NF = ?, Dif_Max_Alteracao_Vlr_Total_NF = ?, Dif_Alt_Vlr_Merc_NF_Ret_Benef = ?,"
                              " EMail_Informativo_Entr_Normal = ?, Nota_Envio_XML_NFe_Grupo_1 = ?, Nota_Envio_XML_NFe_Grupo_10 = ?,"
                              " Email_Recebimento_NFe_1 = ?, Email_Recebimento_NFe_2 = ?"),
               {Value(qint64(4)), Value(qint64(2)), Value(QStringLiteral("1.00")), Value(QStringLiteral("5.00")), Value(QStringLiteral("0.50")),
                Value(QStringLiteral("demo;ana.souza")),
                Value(QStringLiteral("Enviar o XML da NF-e para nfe@vandrelux.example. ")),
                Value(QStringLiteral("Enviar o XML da NF-e para nfe.grupo10@vandrelux.example. ")), Value(QStringLiteral("nfe@vandrelux.example")),
                Value(QStringLiteral("nfe.recebimento@vandrelux.example"))});
}

} // namespace vx::server
