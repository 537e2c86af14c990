/*
 * Fills a tree with the groups, subgroups and qualities of one company from a server reply, and
 * turns the node the user picks into three ids. Each node's key is its parent's key plus its own
 * id in six digits, so the key's length alone tells the level and its fixed slices give back the
 * ids. The inputs are read when the tree is filled and the outputs are published as properties
 * when the window closes, so an opener needs no link to this class.
 */
#include "client/quality/UfrmArvore_de_Qualidades.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

namespace {

// Node keys: the group's id in 6 digits, then the subgroup's, then the quality's.
const int Tamanho_Chave = 6;

// Group 3, subgroup 12 and quality 45 give "000003", "000003000012" and "000003000012000045". An
// id has to fit in six digits, because nodeChosen cuts the key at fixed positions.
QString Chave_Arvore_Qualidades(const QDomElement &e, const QString &filho, const QString &chavePai)
{
    return chavePai + Preencher_Zeros_Esquerda(e.firstChildElement(filho).text().trimmed(), Tamanho_Chave);
}

} // namespace

TfrmArvore_de_Qualidades::TfrmArvore_de_Qualidades(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeQualidades"))
{
    setObjectName(QStringLiteral("frmArvore_de_Qualidades"));
    setWindowTitle(QStringLiteral("Procura de Qualidades"));
    // The request depends on inputs that openers set after construction, so the tree can't be
    // filled here.
    setFillMode(FillMode::OnShow);
    resize(460, 520);
}

void TfrmArvore_de_Qualidades::fill()
{
    // An opener that does not link this area gives the inputs as properties.
    const auto entrada = [this](const char *nome, auto &campo) {
        const QVariant v = vx::takeProperty(this, nome);
        // An invalid value means the opener did not give that property, and the field keeps what
        // it already holds.
        if (v.isValid())
            campo = v.value<std::remove_reference_t<decltype(campo)>>();
    };
    entrada("Nao_Permitir_Selecao_de_Grupo", Nao_Permitir_Selecao_de_Grupo);
    entrada("ID_Grupo_Produto", ID_Grupo_Produto);
    entrada("ID_Empresa_do_Filtro", ID_Empresa_do_Filtro);
    entrada("Permitir_Selecao_de_SubGrupo", Permitir_Selecao_de_SubGrupo);

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_de_qualidades"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"),
                           QString::number(ID_Empresa_do_Filtro < 1 ? frmMain->Empresa_Atual : ID_Empresa_do_Filtro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_grupo_produto"), QString::number(ID_Grupo_Produto));
    const QString resposta = Enviar_Comando_SCQ(comando.toString(-1));
    // Without a reply there is nothing to parse, and the tree gets no nodes.
    if (resposta.trimmed().isEmpty())
        return;
    QDomDocument &xml = frmMain->Resultado_XML;
    Carregar_XML(xml, resposta);
    addNodes(xml.documentElement(),
             {{QStringLiteral("grupo"), QStringLiteral("descr_qualidade_mat_grupo"), {}, true, false, {},
               [](const QDomElement &e, const QString &pai) {
                   return Chave_Arvore_Qualidades(e, QStringLiteral("id_qualidade_material_grupo"), pai);
               }},
              {QStringLiteral("subgrupo"), QStringLiteral("descr_qualid_mat_subgrupo"), {}, true, false, {},
               [](const QDomElement &e, const QString &pai) {
                   return Chave_Arvore_Qualidades(e, QStringLiteral("id_qualidade_material_subgrupo"), pai);
               }},
              {QStringLiteral("qualidade"), QStringLiteral("descricao_qualidade_material"), {}, true, false, {},
               [](const QDomElement &e, const QString &pai) {
                   return Chave_Arvore_Qualidades(e, QStringLiteral("id_qualidade_material"), pai);
               }}});
}

void TfrmArvore_de_Qualidades::nodeChosen(QTreeWidgetItem *node)
{
    if (!node)
        return;
    const QString chave = keyOf(node).toString();
    Descricao_Grupo_SubGrupo_ou_Qualidade = node->text(0);
    if (chave.size() <= Tamanho_Chave && Nao_Permitir_Selecao_de_Grupo) {
        vx::information(QStringLiteral("Não é permitida a seleção de um Grupo de Qualidades!"));
        return;
    }
    // Lengths 7 to 12 are a subgroup, up to 6 a group, and anything longer a quality, which
    // neither test refuses.
    if (chave.size() > Tamanho_Chave && chave.size() <= 2 * Tamanho_Chave && !Permitir_Selecao_de_SubGrupo) {
        vx::information(QStringLiteral("Não é permitida a seleção de um Subgrupo de Qualidades!"));
        return;
    }
    ID_Qualidade_Material_Grupo = chave.mid(0, Tamanho_Chave).toInt();
    // Levels below the chosen one give 0: "000003000012" yields group 3, subgroup 12 and quality
    // 0.
    ID_Qualidade_Material_SubGrupo = chave.size() > Tamanho_Chave ? chave.mid(Tamanho_Chave, Tamanho_Chave).toInt() : 0;
    ID_Qualidade_Material = chave.size() > 2 * Tamanho_Chave ? chave.mid(2 * Tamanho_Chave, Tamanho_Chave).toInt() : 0;
    accept();
}

void TfrmArvore_de_Qualidades::done(int result)
{
    // The outputs are copied for any result, cancel included, and before the base class closes the
    // window, so they are in place when the opener reads them.
    setProperty("ID_Qualidade_Material_Grupo", ID_Qualidade_Material_Grupo);
    setProperty("ID_Qualidade_Material", ID_Qualidade_Material);
    setProperty("ID_Qualidade_Material_SubGrupo", ID_Qualidade_Material_SubGrupo);
    setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", Descricao_Grupo_SubGrupo_ou_Qualidade);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmArvore_de_Qualidades()
{
    vx::registerWindow<TfrmArvore_de_Qualidades>(QStringLiteral("TfrmArvore_de_Qualidades"));
}
