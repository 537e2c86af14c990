/*
 * Shows an approval hierarchy from the server as a tree and returns the person picked. The inputs
 * are taken from properties when the window is shown, fill() requests the hierarchy and builds the
 * nodes, and nodeChosen() finds the chosen name in the kept reply to get its code. done() drops
 * that reply and publishes the result, so the choice must be copied into the members before
 * closing.
 */
#include "client/registers/UfrmProcura_Responsavel_Aprovacao.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>
#include <QTreeWidget>

TfrmProcura_Responsavel_Aprovacao::TfrmProcura_Responsavel_Aprovacao(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeResp_Aprov"))
{
    setObjectName(QStringLiteral("frmProcura_Responsavel_Aprovacao"));
    setWindowTitle(QStringLiteral("Procura de Responsável para Aprovação"));
    // CustomizeWindowHint switches off the default title bar hints; only the title and the system
    // menu are asked for again, not a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    resize(420, 480);
}

void TfrmProcura_Responsavel_Aprovacao::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and must not read the inputs again. An opener can set properties only after
    // construction, so the constructor would be too early; they are taken ahead of the base call
    // so that whatever it starts sees the group.
    if (!event->spontaneous()) {
        vx::takeProperty(this, "ID_Grupo_Entidade", ID_Grupo_Entidade);
        vx::takeProperty(this, "ID_Entidade", ID_Entidade);
    }
    vx::TreePicker::showEvent(event);
}

void TfrmProcura_Responsavel_Aprovacao::fill()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_entidades"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_grupo_entidade"), QString::number(ID_Grupo_Entidade));
    XML_Retorno = parseReply(Enviar_Comando_Geral(Texto_Comando_XML(comando)));
    // Each level inside the one above it, its people under it.
    QTreeWidgetItem *nivelAnterior = nullptr;
    const QDomElement raiz = XML_Retorno.documentElement();
    for (QDomElement nivel = raiz.firstChildElement(QStringLiteral("nivel")); !nivel.isNull();
         nivel = nivel.nextSiblingElement(QStringLiteral("nivel"))) {
        // The reply lists the levels as siblings, and passing the previous node as parent turns
        // them into a chain. Level A with person X followed by level B with person Y becomes A
        // holding X and B, and B holding Y.
        nivelAnterior = addNode(nivelAnterior, nivel.firstChildElement(QStringLiteral("descricao")).text(), {},
                                QStringLiteral("nivel"));
        for (QDomElement item = nivel.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            QTreeWidgetItem *pessoa = addNode(nivelAnterior, item.firstChildElement(QStringLiteral("nome_entidade")).text(),
                                              childText(item, QStringLiteral("id_entidade")), QStringLiteral("pessoa"));
            tree()->scrollToItem(pessoa); // expands its levels
        }
    }
}

void TfrmProcura_Responsavel_Aprovacao::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um item !"));
        return;
    }
    // By the person's name; of equal names the last in the reply wins. A level matches no
    // one, and the search closes with nothing picked.
    const QDomElement pessoa = findByText(XML_Retorno.documentElement(), QStringLiteral("item"), QStringLiteral("nome_entidade"),
                                          node->text(0));
    if (!pessoa.isNull()) {
        Responsavel_Selecionado = childText(pessoa, QStringLiteral("id_entidade")).toInt();
        Nome_Responsavel = pessoa.firstChildElement(QStringLiteral("nome_entidade")).text();
    }
    accept();
}

void TfrmProcura_Responsavel_Aprovacao::done(int result)
{
    // The reply is no longer needed once nodeChosen() has copied the code and name; another pick
    // needs fill() to load it again.
    XML_Retorno = QDomDocument();
    setProperty("Responsavel_Selecionado", Responsavel_Selecionado);
    setProperty("Nome_Responsavel", Nome_Responsavel);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Responsavel_Aprovacao()
{
    vx::registerWindow<TfrmProcura_Responsavel_Aprovacao>(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
}
