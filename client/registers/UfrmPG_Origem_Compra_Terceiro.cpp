#include "client/registers/UfrmPG_Origem_Compra_Terceiro.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_Origem_Compra_Terceiro::TfrmPG_Origem_Compra_Terceiro(QWidget *owner)
    : TfrmAtribuicao_Padrao_Terceiro(owner, {.Nome = "frmPG_Origem_Compra_Terceiro",
                                             .Titulo = "Atribuição Origem Compra à Clientes/Fornecedores",
                                             .Tabela = "PG_Origem_Compra",
                                             .Tabela_Terceiro = "PG_Origem_Compra_Terceiro",
                                             .Chave = "ID_Origem_Compra",
                                             .Descricao = "Descricao_Origem_Compra",
                                             .Coluna_Padrao = "Origem_Padrao_do_Terceiro",
                                             .Por_Empresa = false,
                                             .Somente_Disponiveis = false,
                                             .Texto_Padrao = "Origem Compra Padrão ",
                                             .Mensagem_Padrao = "Já existe uma Origem Compra Padrão Setada para este Fornecedor",
                                             .Comando = "update_pg_origem_compra_terceiro"})
{
}

void registerWindows_UfrmPG_Origem_Compra_Terceiro()
{
    vx::registerWindow<TfrmPG_Origem_Compra_Terceiro>(QStringLiteral("TfrmPG_Origem_Compra_Terceiro"));
}
