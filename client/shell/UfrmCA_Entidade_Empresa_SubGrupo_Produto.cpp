/*
 * Fits the shared two-list assignment window to product subgroups by giving it a definition record
 * and one select per list. The base constructor takes the record, while the two overrides build
 * their SQL each time they are called. The selects complement each other: a pair is listed as
 * assigned when the link table has a row for it and this user, and as available when it has none.
 * Both read ID_Entidade at the moment of the call, so it has to be set before the lists are
 * loaded.
 */
#include "client/shell/UfrmCA_Entidade_Empresa_SubGrupo_Produto.h"

namespace {

// Called while the base class is still being initialised, so it is a free function and touches no
// member of the window.
TfrmCA_Entidade_Empresa_Vinculo::Definicao definicaoSubGrupo()
{
    TfrmCA_Entidade_Empresa_Vinculo::Definicao d;
    d.objeto = QStringLiteral("frmCA_Entidade_Empresa_SubGrupo_Produto");
    d.titulo = QStringLiteral("Cadastro de SubGrupos de Produto da Entidade");
    d.cdsSelecionados = QStringLiteral("cdsCA_Entidade_Empresa_SubGrupo_Produto");
    d.dspSelecionados = QStringLiteral("dspCA_Entidade_Empresa_SubGrupo_Produto");
    d.moduloSelecionados = QStringLiteral("Geral");
    d.cdsDisponiveis = QStringLiteral("cdsCE_SubGrupo_Produto_Disponiveis");
    d.dspDisponiveis = QStringLiteral("dspCE_SubGrupo_Produto");
    d.moduloDisponiveis = QStringLiteral("SCE");
    d.comando = QStringLiteral("update_ca_entidade_empresa_subgrupo_produto");
    d.elementoItem = QStringLiteral("id_subgrupo_produto");
    // campoItem and campoDescricao are spelled like the columns that both selects return; renaming
    // a column there means changing it here as well.
    d.campoItem = QStringLiteral("ID_SubGrupo_Produto");
    d.campoDescricao = QStringLiteral("Descricao_SubGrupo_Produto");
    d.rotuloItem = QStringLiteral("SubGrupo de Produto");
    return d;
}

} // namespace

TfrmCA_Entidade_Empresa_SubGrupo_Produto::TfrmCA_Entidade_Empresa_SubGrupo_Produto(QWidget *owner)
    : TfrmCA_Entidade_Empresa_Vinculo(owner, definicaoSubGrupo())
{
}

// The inner joins leave out a link row whose company or subgroup does not exist. ID_Entidade is a
// number, so it goes into the text without quotes.
QString TfrmCA_Entidade_Empresa_SubGrupo_Produto::Sentenca_Selecionados() const
{
    return QStringLiteral("Select EES.ID_Empresa, E.Nome_Fantasia_Empresa, EES.ID_SubGrupo_Produto, S.Descricao_SubGrupo_Produto"
                          "  From CA_Entidade_Empresa_SubGrupo_Produto EES"
                          "  Inner Join PG_Empresa E On E.ID_Empresa = EES.ID_Empresa"
                          "  Inner Join CE_SubGrupo_Produto S On S.ID_SubGrupo_Produto = EES.ID_SubGrupo_Produto"
                          "  Where EES.ID_Entidade = %1"
                          "  Order By E.Nome_Fantasia_Empresa, S.Descricao_SubGrupo_Produto")
        .arg(ID_Entidade);
}

// Two tables without a join condition give every company with every subgroup, and Not Exists then
// takes out the assigned pairs: 3 companies and 40 subgroups make 120 pairs, and with 5 assigned
// 115 remain. This list runs by company number, the assigned one by company name.
QString TfrmCA_Entidade_Empresa_SubGrupo_Produto::Sentenca_Disponiveis() const
{
    return QStringLiteral("Select E.ID_Empresa, E.Nome_Fantasia_Empresa, S.ID_SubGrupo_Produto, S.Descricao_SubGrupo_Produto"
                          "  From PG_Empresa E, CE_SubGrupo_Produto S"
                          "  Where Not Exists (Select 1 From CA_Entidade_Empresa_SubGrupo_Produto EES"
                          "                     Where EES.ID_Entidade = %1"
                          "                       and EES.ID_Empresa = E.ID_Empresa"
                          "                       and EES.ID_SubGrupo_Produto = S.ID_SubGrupo_Produto)"
                          "  Order By E.ID_Empresa, E.Nome_Fantasia_Empresa, S.Descricao_SubGrupo_Produto")
        .arg(ID_Entidade);
}
