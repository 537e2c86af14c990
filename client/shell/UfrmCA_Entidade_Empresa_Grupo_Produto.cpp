/*
 * Sets up the two-list assignment window for product groups: a definition names the datasets,
 * command and columns, and two queries supply the linked and the still available pairs of company
 * and group. Loading, adding and removing are done by TfrmCA_Entidade_Empresa_Vinculo, which calls
 * the queries whenever it reloads.
 */
#include "client/shell/UfrmCA_Entidade_Empresa_Grupo_Produto.h"

namespace {

TfrmCA_Entidade_Empresa_Vinculo::Definicao definicaoGrupo()
{
    TfrmCA_Entidade_Empresa_Vinculo::Definicao d;
    d.objeto = QStringLiteral("frmCA_Entidade_Empresa_Grupo_Produto");
    d.titulo = QStringLiteral("Cadastro de Grupos de Produto da Entidade");
    d.cdsSelecionados = QStringLiteral("cdsCA_Entidade_Empresa_Grupo_Produto");
    d.dspSelecionados = QStringLiteral("dspCA_Entidade_Empresa_Grupo_Produto");
    d.moduloSelecionados = QStringLiteral("Geral");
    d.cdsDisponiveis = QStringLiteral("cdsCE_Grupo_Produto_Disponiveis");
    d.dspDisponiveis = QStringLiteral("dspCE_Grupo_Produto");
    d.moduloDisponiveis = QStringLiteral("SCE");
    d.comando = QStringLiteral("update_ca_entidade_empresa_grupo_produto");
    d.elementoItem = QStringLiteral("id_grupo_produto");
    // This name and campoDescricao must match columns returned by both queries below: the base
    // declares its fields from them and reads the item code to send from campoItem.
    d.campoItem = QStringLiteral("ID_Grupo_Produto");
    d.campoDescricao = QStringLiteral("Descricao_Grupo_Produto");
    d.rotuloItem = QStringLiteral("Grupo de Produto");
    return d;
}

} // namespace

TfrmCA_Entidade_Empresa_Grupo_Produto::TfrmCA_Entidade_Empresa_Grupo_Produto(QWidget *owner)
    : TfrmCA_Entidade_Empresa_Vinculo(owner, definicaoGrupo())
{
}

// Inner joins drop a link whose company or group row is missing, so every row listed has both
// names.
QString TfrmCA_Entidade_Empresa_Grupo_Produto::Sentenca_Selecionados() const
{
    return QStringLiteral("Select EEG.ID_Empresa, E.Nome_Fantasia_Empresa, EEG.ID_Grupo_Produto, G.Descricao_Grupo_Produto"
                          "  From CA_Entidade_Empresa_Grupo_Produto EEG"
                          "  Inner Join PG_Empresa E On E.ID_Empresa = EEG.ID_Empresa"
                          "  Inner Join CE_Grupo_Produto G On G.ID_Grupo_Produto = EEG.ID_Grupo_Produto"
                          "  Where EEG.ID_Entidade = %1"
                          "  Order By E.Nome_Fantasia_Empresa, G.Descricao_Grupo_Produto")
        .arg(ID_Entidade);
}

QString TfrmCA_Entidade_Empresa_Grupo_Produto::Sentenca_Disponiveis() const
{
    // Pairs every company with every group, then removes the pairs this user already has. With 2
    // companies, 3 groups and 1 existing link, 6 pairs are formed and 5 are offered. The same
    // group can therefore still be offered for another company.
    return QStringLiteral("Select E.ID_Empresa, E.Nome_Fantasia_Empresa, G.ID_Grupo_Produto, G.Descricao_Grupo_Produto"
                          "  From PG_Empresa E, CE_Grupo_Produto G"
                          "  Where Not Exists (Select 1 From CA_Entidade_Empresa_Grupo_Produto EEG"
                          "                     Where EEG.ID_Entidade = %1"
                          "                       and EEG.ID_Empresa = E.ID_Empresa"
                          "                       and EEG.ID_Grupo_Produto = G.ID_Grupo_Produto)"
                          "  Order By E.ID_Empresa, E.Nome_Fantasia_Empresa, G.Descricao_Grupo_Produto")
        .arg(ID_Entidade);
}
