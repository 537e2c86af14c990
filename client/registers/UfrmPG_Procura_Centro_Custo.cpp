/*
 * Shows a company's cost centres as a tree of two levels, groups and their centres, and returns
 * the one picked. fill asks the server for the list with an XML command and turns the reply into
 * nodes and into the parallel lines of lboxID_Centro_Custo. nodeChosen stores the choice in the
 * public members and accepts, and done copies these members to properties for callers that know
 * the window only through the registry.
 */
#include "client/registers/UfrmPG_Procura_Centro_Custo.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>
#include <QTreeWidget>

namespace {

// The description a cost centre is picked with: the group's name, " - " and its own, at
// most 83 characters, trimmed.
QString descricaoCentroCusto(const QString &grupo, const QString &centro)
{
    // The cut comes before the trim, so the result can be shorter than 83. A group name of 80
    // characters plus " - " already fills the 83; the centre's name is lost and trimming the last
    // space leaves 82.
    return (grupo + QStringLiteral(" - ") + centro).left(83).trimmed();
}

} // namespace

TfrmPG_Procura_Centro_Custo::TfrmPG_Procura_Centro_Custo(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeCentro_Custo"))
{
    setObjectName(QStringLiteral("frmPG_Procura_Centro_Custo"));
    setWindowTitle(QStringLiteral("Procura Centro de Custo"));
    resize(420, 480);
}

void TfrmPG_Procura_Centro_Custo::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window, and must not take the property again. It is taken before the base class handles the
    // event, so that a fill started there uses the right company.
    if (!event->spontaneous())
        vx::takeProperty(this, "ID_Empresa_Selecionada", ID_Empresa_Selecionada);
    vx::TreePicker::showEvent(event);
}

void TfrmPG_Procura_Centro_Custo::fill()
{
    // The replacement is stored in the member, so done also reports the company really used: a
    // value of 0 with current company 3 sends and returns 3.
    if (ID_Empresa_Selecionada < 1)
        ID_Empresa_Selecionada = frmMain->Empresa_Atual;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_centro_custo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(ID_Empresa_Selecionada));
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    // Emptied first, so that filling again does not append to the earlier lines.
    lboxID_Centro_Custo.clear();
    XML_Retorno = parseReply(resposta);
    // A document without a root element gives a null element here; the loops then do not run and
    // no node is added.
    const QDomElement raiz = XML_Retorno.documentElement();
    for (QDomElement grupo = raiz.firstChildElement(QStringLiteral("grupo_centro_custo")); !grupo.isNull();
         grupo = grupo.nextSiblingElement(QStringLiteral("grupo_centro_custo"))) {
        const QString linhaGrupo = Preencher_Zeros_Esquerda(grupo.firstChildElement(QStringLiteral("id_centro_custo_grupo")).text(), 6);
        const QString nomeGrupo = grupo.firstChildElement(QStringLiteral("descr_centro_custo_grupo")).text();
        lboxID_Centro_Custo << linhaGrupo;
        QTreeWidgetItem *noGrupo = addNode(nullptr, nomeGrupo, {}, QStringLiteral("grupo"));
        for (QDomElement centro = grupo.firstChildElement(QStringLiteral("centro_custo")); !centro.isNull();
             centro = centro.nextSiblingElement(QStringLiteral("centro_custo"))) {
            const QString id = centro.firstChildElement(QStringLiteral("id_centro_custo")).text();
            const QString nome = centro.firstChildElement(QStringLiteral("descricao_cc")).text();
            // Group 12 and centre 345 give a line that starts with "000012000345", followed by the
            // two names.
            lboxID_Centro_Custo << linhaGrupo + Preencher_Zeros_Esquerda(id, 6) + nomeGrupo + QStringLiteral(" - ") + nome;
            // The node keeps the id itself, so ids wider than the line's six digits still work.
            addNode(noGrupo, nome, id.trimmed().toLongLong(), QStringLiteral("centro_custo"));
        }
    }
}

void TfrmPG_Procura_Centro_Custo::nodeChosen(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // A node without a parent is a group. The message leaves the dialog open for another choice.
    if (!node->parent()) {
        vx::information(QStringLiteral("Não é permitido selecionar um Grupo de Centro de Custo"));
        return;
    }
    ID_Centro_Custo_Selecionado = int(keyOf(node).toLongLong());
    Descricao_CC_Selecionado = descricaoCentroCusto(node->parent()->text(0), node->text(0));
    accept();
}

void TfrmPG_Procura_Centro_Custo::done(int result)
{
    // Set before the base class ends the dialog, so the properties are in place for whoever reacts
    // to its closing, whatever the result.
    setProperty("ID_Empresa_Selecionada", ID_Empresa_Selecionada);
    setProperty("ID_Centro_Custo_Selecionado", ID_Centro_Custo_Selecionado);
    setProperty("Descricao_CC_Selecionado", Descricao_CC_Selecionado);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmPG_Procura_Centro_Custo()
{
    vx::registerWindow<TfrmPG_Procura_Centro_Custo>(QStringLiteral("TfrmPG_Procura_Centro_Custo"));
}
