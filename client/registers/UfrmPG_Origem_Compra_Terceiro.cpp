/*
 * Assigns purchase origins to customers and suppliers by configuring a general assignment window.
 * The class adds no behaviour of its own: the constructor hands the base class a description with
 * the tables, key, queries, texts and server command to work with. A change to what this window
 * lists or checks is therefore made in that description.
 */
#include "client/registers/UfrmPG_Origem_Compra_Terceiro.h"

#include "platform/widgets/WindowRegistry.h"

// In the queries %1 marks the place of the third party's id. The first two split the origins: one
// with a row for that third party in PG_Origem_Compra_Terceiro is left out of the available list
// by Not Exists and appears among the selected ones. The Left Join keeps an assignment whose
// responsible entity is not found, with an empty name. Sentenca_Padroes counts the rows marked
// 'S', so 0 means that no default is set yet. Designated initialisers must keep the order in which
// the structure declares its members.
TfrmPG_Origem_Compra_Terceiro::TfrmPG_Origem_Compra_Terceiro(QWidget *owner)
    : TfrmAtribuicao_Padrao_Terceiro(owner, {.Nome = "frmPG_Origem_Compra_Terceiro",
                                             .Titulo = "Atribuição Origem Compra à Clientes/Fornecedores",
                                             .Tabela = "PG_Origem_Compra",
                                             .Tabela_Terceiro = "PG_Origem_Compra_Terceiro",
                                             .Chave = "ID_Origem_Compra",
                                             .Descricao = "Descricao_Origem_Compra",
                                             .Coluna_Padrao = "Origem_Padrao_do_Terceiro",
                                             .Por_Empresa = false,
                                             .Sentenca_Disponiveis =
                                                 "Select A.ID_Origem_Compra, A.Descricao_Origem_Compra  From PG_Origem_Compra A"
                                                 "  Where Not Exists (Select 1  From PG_Origem_Compra_Terceiro B"
                                                 "                     Where B.ID_Origem_Compra = A.ID_Origem_Compra"
                                                 "                       and B.ID_Terceiro = %1)"
                                                 "  Order By A.Descricao_Origem_Compra",
                                             .Sentenca_Selecionados =
                                                 "Select A.*, B.Descricao_Origem_Compra, C.Descricao_Entidade As Descricao_Resp_Incl_Alteracao"
                                                 "  From PG_Origem_Compra_Terceiro A"
                                                 "  Inner Join PG_Origem_Compra B On B.ID_Origem_Compra = A.ID_Origem_Compra"
                                                 "  Left Join CA_Entidade C On C.ID_Entidade = A.ID_Resp_Incl_Alteracao"
                                                 "  Where A.ID_Terceiro = %1"
                                                 "  Order By B.Descricao_Origem_Compra",
                                             .Sentenca_Padroes = "Select Count(*)  From PG_Origem_Compra_Terceiro"
                                                                 "  Where ID_Terceiro = %1 and Origem_Padrao_do_Terceiro = 'S'",
                                             .Texto_Padrao = "Origem Compra Padrão ",
                                             .Mensagem_Padrao = "Já existe uma Origem Compra Padrão Setada para este Fornecedor",
                                             .Comando = "update_pg_origem_compra_terceiro"})
{
}

void registerWindows_UfrmPG_Origem_Compra_Terceiro()
{
    vx::registerWindow<TfrmPG_Origem_Compra_Terceiro>(QStringLiteral("TfrmPG_Origem_Compra_Terceiro"));
}
