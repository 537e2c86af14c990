/*
 * Supplies the settings with which the inherited assignment window links sales destinations to one
 * third party: table and column names, three SQL sentences, the texts and the update command. It
 * adds no behaviour of its own, so a change in how rows are moved, saved or made default belongs
 * in the base class.
 */
#include "client/registers/UfrmPG_Destino_Venda_Terceiro.h"

#include "platform/widgets/WindowRegistry.h"

// In the sentences %1 stands for the company and %2 for the third party. The first lists
// destinations still free to assign: with 10 and 11 available and 10 already assigned to the third
// party, only 11 comes back. The second lists the assigned ones; its left join keeps a row even
// when no entity matches the person responsible for it. The third counts the rows marked 'S' as
// default, which goes with the message that a default already exists. Column names here must match
// those in the settings.
TfrmPG_Destino_Venda_Terceiro::TfrmPG_Destino_Venda_Terceiro(QWidget *owner)
    : TfrmAtribuicao_Padrao_Terceiro(owner, {.Nome = "frmPG_Destino_Venda_Terceiro",
                                             .Titulo = "Atribuição de Destino Venda à Clientes/Fornecedores",
                                             .Tabela = "PG_Destino_Venda",
                                             .Tabela_Terceiro = "PG_Destino_Venda_Terceiro",
                                             .Chave = "ID_Destino_Venda",
                                             .Descricao = "Descricao_Destino_Venda",
                                             .Coluna_Padrao = "Destino_Padrao_do_Terceiro",
                                             .Por_Empresa = true,
                                             .Sentenca_Disponiveis =
                                                 "Select A.ID_Destino_Venda, A.Descricao_Destino_Venda  From PG_Destino_Venda A"
                                                 "  Where A.ID_Empresa = %1 and A.Disponivel = 'S'"
                                                 "    and Not Exists (Select 1  From PG_Destino_Venda_Terceiro B"
                                                 "                     Where B.ID_Empresa = A.ID_Empresa"
                                                 "                       and B.ID_Destino_Venda = A.ID_Destino_Venda"
                                                 "                       and B.ID_Terceiro = %2)"
                                                 "  Order By A.Descricao_Destino_Venda",
                                             .Sentenca_Selecionados =
                                                 "Select A.*, B.Descricao_Destino_Venda, C.Descricao_Entidade As Descricao_Resp_Incl_Alteracao"
                                                 "  From PG_Destino_Venda_Terceiro A"
                                                 "  Inner Join PG_Destino_Venda B On B.ID_Empresa = A.ID_Empresa"
                                                 "                               and B.ID_Destino_Venda = A.ID_Destino_Venda"
                                                 "  Left Join CA_Entidade C On C.ID_Entidade = A.ID_Resp_Incl_Alteracao"
                                                 "  Where A.ID_Empresa = %1 and A.ID_Terceiro = %2"
                                                 "  Order By B.Descricao_Destino_Venda",
                                             .Sentenca_Padroes = "Select Count(*)  From PG_Destino_Venda_Terceiro"
                                                                 "  Where ID_Empresa = %1 and ID_Terceiro = %2"
                                                                 "    and Destino_Padrao_do_Terceiro = 'S'",
                                             .Texto_Padrao = "Destino Venda Padrão ",
                                             .Mensagem_Padrao = "Já existe um Destino Venda Padrão Setado para este Cliente",
                                             .Comando = "update_pg_destino_venda_terceiro"})
{
}

// Makes the window available under its class name, the text by which the registry knows it.
void registerWindows_UfrmPG_Destino_Venda_Terceiro()
{
    vx::registerWindow<TfrmPG_Destino_Venda_Terceiro>(QStringLiteral("TfrmPG_Destino_Venda_Terceiro"));
}
