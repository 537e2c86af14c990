// A receipt to integrate into the fixed assets from the receipt window: Usiminas' invoice 9880
// of a press bought as an asset (entry type 3551, CFOP 551, machinery against suppliers), finalised today by the demo user,
// its one line of 8.500,00 becoming asset "8801-1" once "Integrar ao Ativo Fixo" is pressed by a
// user holding behaviour 114.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

void createDemo_Recebimento_Ativo_Fixo_Demo(Database &db)
{
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Taxed as the purchase for industrialisation (3501), so that its register saves it unchanged.
    db.execute(QStringLiteral("INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida,"
                              " Descricao_Entrada_Saida, Exige_Pedido_de_Compra, Criar_Novo_Lote, Recebimento_Inicial, ID_Conta_Contabil_Debito,"
                              " ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI,"
                              " Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS,"
                              " Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo,"
                              " Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa,"
                              " NF_de_Servicos) VALUES (3551, 1, '551', 'E', 'Compra de Bem para o Ativo Imobilizado', 'N', 'N', 'N',"
                              " '12101', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N',"
                              " 'Compra de Bem para o Ativo Imobilizado', 'N')"));
    db.execute(QStringLiteral("INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb,"
                              " Nota_Fiscal_Receb, Data_Emissao_NF_Receb, Data_Chegada_NF_Receb, Data_Entrada_NF_Receb,"
                              " Data_Entrada_NF_Receb_Original, Data_Modificacao_Receb, ID_Resp_Modificacao_Receb, ID_Especie,"
                              " ID_Responsavel_Frete, ID_Status_Recebimento, CFOPS_NF_Receb, Valor_Frete_Receb, Valor_Mercadoria_Receb,"
                              " Valor_Total_NF_Receb, Data_Finalizacao_Recebimento)"
                              " VALUES (8801, 1, 3003, 3003, '1', 9880, ?, ?, ?, ?, ?, 1, 55, 1, 2, '1.551', 0, 8500.00, 8500.00, ?)"),
               {Value(hoje + QStringLiteral(" 00:00:00")), Value(hoje + QStringLiteral(" 07:30:00")), Value(hoje + QStringLiteral(" 08:00:00")),
                Value(hoje + QStringLiteral(" 08:00:00")), Value(hoje + QStringLiteral(" 08:30:00")), Value(hoje + QStringLiteral(" 08:30:00"))});
    db.execute(QStringLiteral("INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque,"
                              " ID_Entrada_Saida, ID_Produto, Codigo_Unidade, Quantidade_Recebida, Preco_Unitario_Recebido,"
                              " Valor_Mercadoria_Receb_Item, Valor_Total_Recebido, Codigo_ICMS_CST, Ignorar_Pendencia_Ret_Mercadoria)"
                              " VALUES (8801, 1, 1, 1, 3551, 4, 'TON', 1, 8500.00, 8500.00, 8500.00, '90', 'N')"));
}

} // namespace vx::server
