#include "client/registers/UfrmPG_Destino_Venda_Terceiro.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_Destino_Venda_Terceiro::TfrmPG_Destino_Venda_Terceiro(QWidget *owner)
    : TfrmAtribuicao_Padrao_Terceiro(owner, {.Nome = "frmPG_Destino_Venda_Terceiro",
                                             .Titulo = "Atribuição de Destino Venda à Clientes/Fornecedores",
                                             .Tabela = "PG_Destino_Venda",
                                             .Tabela_Terceiro = "PG_Destino_Venda_Terceiro",
                                             .Chave = "ID_Destino_Venda",
                                             .Descricao = "Descricao_Destino_Venda",
                                             .Coluna_Padrao = "Destino_Padrao_do_Terceiro",
                                             .Por_Empresa = true,
                                             .Somente_Disponiveis = true,
                                             .Texto_Padrao = "Destino Venda Padrão ",
                                             .Mensagem_Padrao = "Já existe um Destino Venda Padrão Setado para este Cliente",
                                             .Comando = "update_pg_destino_venda_terceiro"})
{
}

void registerWindows_UfrmPG_Destino_Venda_Terceiro()
{
    vx::registerWindow<TfrmPG_Destino_Venda_Terceiro>(QStringLiteral("TfrmPG_Destino_Venda_Terceiro"));
}
