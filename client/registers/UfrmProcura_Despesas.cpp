/*
 * Lets the user pick an expense type from those the server returns for the current company. fill
 * stores the reply and builds one tree level from it, nodeChosen finds the chosen expense in that
 * same reply, and done publishes the id and description as properties.
 */
#include "client/registers/UfrmProcura_Despesas.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

TfrmProcura_Despesas::TfrmProcura_Despesas(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeDespesas"))
{
    setObjectName(QStringLiteral("frmProcura_Despesas"));
    setWindowTitle(QStringLiteral("Tipos de Despesas"));
    resize(380, 420);
}

void TfrmProcura_Despesas::fill()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_despesas"));
    // The list depends on the company that is current when the tree is filled, not when the picker
    // is created.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    XML_Retorno = parseReply(Enviar_Comando_Geral(Texto_Comando_XML(comando)));
    addNodes(XML_Retorno.documentElement(),
             {{QStringLiteral("despesa"), QStringLiteral("descricao_despesa"), QStringLiteral("id_despesa"), false}});
}

void TfrmProcura_Despesas::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um tipo de despesa !"));
        return;
    }
    // The search goes by the visible description, not by the id, so the node text must stay
    // exactly as fill loaded it.
    const QDomElement despesa = findByText(XML_Retorno.documentElement(), QStringLiteral("despesa"),
                                           QStringLiteral("descricao_despesa"), node->text(0), false);
    // The id and description are set together or not at all. With no match both keep their earlier
    // values, 0 and empty at first, and the picker closes all the same.
    if (!despesa.isNull()) {
        Despesa_Selecionada = childText(despesa, QStringLiteral("id_despesa")).toInt();
        Descricao_Despesa = despesa.firstChildElement(QStringLiteral("descricao_despesa")).text();
    }
    accept();
}

void TfrmProcura_Despesas::done(int result)
{
    // Runs for a cancelled dialog too: if nothing was picked, the properties carry 0 and an empty
    // description.
    setProperty("Despesa_Selecionada", Despesa_Selecionada);
    setProperty("Descricao_Despesa", Descricao_Despesa);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Despesas()
{
    vx::registerWindow<TfrmProcura_Despesas>(QStringLiteral("TfrmProcura_Despesas"));
}
