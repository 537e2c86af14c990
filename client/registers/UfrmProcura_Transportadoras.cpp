/*
 * Fetches the current company's carriers from the server, shows them in a tree and hands back the
 * one picked. fill() keeps the parsed reply in XML_Retorno, and nodeChosen() searches that same
 * document for the clicked node's text, so tree and document must come from one reply. done() then
 * publishes the outputs as properties for callers that hold a plain QWidget.
 */
#include "client/registers/UfrmProcura_Transportadoras.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

namespace {

const QString kTransportadora = QStringLiteral("transportadora");
const QString kNome = QStringLiteral("nome_razao_transportadora");

} // namespace

TfrmProcura_Transportadoras::TfrmProcura_Transportadoras(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeTransportadora"))
{
    setObjectName(QStringLiteral("frmProcura_Transportadoras"));
    setWindowTitle(QStringLiteral("Transportadoras"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(380, 420);
    TreeTransportadora = tree();
    setFillMode(FillMode::OnActivate);
}

void TfrmProcura_Transportadoras::fill()
{
    const QString resposta = Enviar_Comando_Geral(QStringLiteral("<retornar_transportadoras><id_empresa>%1</id_empresa>"
                                                                 "</retornar_transportadoras>")
                                                      .arg(frmMain->Empresa_Atual));
    XML_Retorno = parseReply(resposta);
    // Any depth below the root; each node shows the name as the reply gives it.
    Level nivel{kTransportadora, kNome};
    nivel.trimText = false;
    nivel.anyDepth = true;
    addNodes(XML_Retorno.documentElement(), {nivel});
}

void TfrmProcura_Transportadoras::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar uma transportadora !"));
        return;
    }
    const QDomElement escolhida = findByText(XML_Retorno.documentElement(), kTransportadora, kNome, node->text(0));
    // A name that is not found leaves the outputs untouched, yet the window still closes as
    // accepted. Callers therefore test the id, not the dialog result.
    if (!escolhida.isNull()) {
        Transportadora_Selecionada = childText(escolhida, QStringLiteral("id_transportadora")).toInt();
        Razao_Social_Transportadora = escolhida.firstChildElement(kNome).text();
        CNPJ_CPF_Transportadora = escolhida.firstChildElement(QStringLiteral("cnpj_cpf_transportadora")).text();
    }
    accept();
}

void TfrmProcura_Transportadoras::done(int result)
{
    // The properties are written before the base class closes the window, so they are in place
    // when the caller gets control back. On a cancel they carry whatever the fields hold, an id of
    // 0 if nothing was picked.
    setProperty("Transportadora_Selecionada", Transportadora_Selecionada);
    setProperty("Razao_Social_Transportadora", Razao_Social_Transportadora);
    setProperty("CNPJ_CPF_Transportadora", CNPJ_CPF_Transportadora);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Transportadoras()
{
    vx::registerWindow<TfrmProcura_Transportadoras>(QStringLiteral("TfrmProcura_Transportadoras"));
}
