/*
 * Lets the user pick a payment condition valid for the current company, optionally narrowed to
 * purchases or sales. The inputs are taken when the window is shown, fill turns them into the
 * command, and nodeChosen searches the stored reply for the picked condition. On closing, the
 * outputs are published as properties.
 */
#include "client/registers/UfrmProcura_Condicao_Pagamento.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

namespace {

// Element names shared by fill and nodeChosen; both must use the same ones, or a listed node could
// not be found again in the reply.
const QString kCondicao = QStringLiteral("condicao_pagamento");
const QString kId = QStringLiteral("id_condicao_pagamento");
const QString kDescricao = QStringLiteral("descricao_resu_cond_pagto");

} // namespace

TfrmProcura_Condicao_Pagamento::TfrmProcura_Condicao_Pagamento(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeCond_Pagto"))
{
    setObjectName(QStringLiteral("frmProcura_Condicao_Pagamento"));
    setWindowTitle(QStringLiteral("Condições de Pagamento Disponíveis"));
    TreeCond_Pagto = tree();
    // The purchase and sale flags are still false during construction, so the command cannot be
    // built here; the caller sets them afterwards.
    setFillMode(FillMode::OnActivate);
}

void TfrmProcura_Condicao_Pagamento::showEvent(QShowEvent *event)
{
    // An absent property leaves the member alone, so a value assigned directly by the caller
    // survives; a property that is present wins, even when it is false. Both are read before the
    // base handler so that the flags are settled first.
    if (const QVariant compra = vx::takeProperty(this, "Operacao_de_Compra"); compra.isValid())
        Operacao_de_Compra = compra.toBool();
    if (const QVariant venda = vx::takeProperty(this, "Operacao_de_Venda"); venda.isValid())
        Operacao_de_Venda = venda.toBool();
    vx::TreePicker::showEvent(event);
}

void TfrmProcura_Condicao_Pagamento::fill()
{
    // The command is assembled as plain text, which needs no escaping because the only inserted
    // value is a number. A flag that is off is left out rather than sent as a negative: a purchase
    // for company 3 sends the company id and the purchase element with S, and no sale element.
    // With both flags on, both elements are sent.
    QString comando = QStringLiteral("<retornar_condicao_pagamento><id_empresa>%1</id_empresa>").arg(frmMain->Empresa_Atual);
    if (Operacao_de_Compra)
        comando += QStringLiteral("<operacao_de_compra>S</operacao_de_compra>");
    if (Operacao_de_Venda)
        comando += QStringLiteral("<operacao_de_venda>S</operacao_de_venda>");
    comando += QStringLiteral("</retornar_condicao_pagamento>");
    const QString resposta = Enviar_Comando_Geral(comando);
    XML_Retorno = parseReply(resposta);
    addNodes(XML_Retorno.documentElement(), {Level{kCondicao, kDescricao, kId}});
}

void TfrmProcura_Condicao_Pagamento::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar uma condição de pagamento"));
        return;
    }
    // The node's key, the condition's id, goes into the search along with its description.
    const QDomElement condicao = findByKey(XML_Retorno.documentElement(), kCondicao, kId, keyOf(node).toString(),
                                           kDescricao, node->text(0));
    // When nothing matches, the selection keeps its earlier value, 0 at first, although the dialog
    // still accepts.
    if (!condicao.isNull()) {
        Condicao_Selecionada = childText(condicao, kId).toInt();
        Descricao_Resu_Cond_Pagto = condicao.firstChildElement(kDescricao).text();
    }
    accept();
}

void TfrmProcura_Condicao_Pagamento::done(int result)
{
    setProperty("Condicao_Selecionada", Condicao_Selecionada);
    setProperty("Descricao_Resu_Cond_Pagto", Descricao_Resu_Cond_Pagto);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Condicao_Pagamento()
{
    vx::registerWindow<TfrmProcura_Condicao_Pagamento>(QStringLiteral("TfrmProcura_Condicao_Pagamento"));
}
