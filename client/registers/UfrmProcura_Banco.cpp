/*
 * Lets the user pick a bank from a tree filled by a server command. The reply is kept after
 * filling because a chosen node is looked up in it again to get the bank's registration number.
 * Closing the dialog copies the result to properties.
 */
#include "client/registers/UfrmProcura_Banco.h"

#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

TfrmProcura_Banco::TfrmProcura_Banco(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("Tree_Bancos"))
{
    setObjectName(QStringLiteral("frmProcura_Banco"));
    setWindowTitle(QStringLiteral("Procura de Bancos"));
    resize(380, 420);
}

void TfrmProcura_Banco::fill()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_bancos"));
    XML_Retorno = parseReply(Enviar_Comando_SFI(Texto_Comando_XML(comando)));
    addNodes(XML_Retorno.documentElement(),
             {{QStringLiteral("banco"), QStringLiteral("nome_fantasia_banco"), QStringLiteral("numero_registro_banco"), false}});
}

void TfrmProcura_Banco::nodeChosen(QTreeWidgetItem *node)
{
    // Without a node the picker stays open, so the user can still choose.
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um Banco !!!"));
        return;
    }
    const QDomElement banco = findByText(XML_Retorno.documentElement(), QStringLiteral("banco"),
                                         QStringLiteral("nome_fantasia_banco"), node->text(0), false);
    // If the lookup finds nothing, the outputs keep their earlier values and the dialog still
    // closes as accepted. Callers should therefore test the number, which starts at 0, and which
    // toInt also leaves at 0 for text that is not a number.
    if (!banco.isNull()) {
        Numero_Registro_Banco = childText(banco, QStringLiteral("numero_registro_banco")).toInt();
        Nome_Banco_Selecionado = node->text(0);
    }
    accept();
}

void TfrmProcura_Banco::done(int result)
{
    // Set before the base call, so the properties are in place by the time the dialog reports that
    // it has finished.
    setProperty("Numero_Registro_Banco", Numero_Registro_Banco);
    setProperty("Nome_Banco_Selecionado", Nome_Banco_Selecionado);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Banco()
{
    vx::registerWindow<TfrmProcura_Banco>(QStringLiteral("TfrmProcura_Banco"));
}
