#include "client/purchasing/UfrmCO_Solicitacao_Cotacao.h"

#include "client/purchasing/Solicitacao_Cotacao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

namespace {

const QString kCotacao = QStringLiteral("cotacao");
const QString kItem = QStringLiteral("item");
const QString kFornecedor = QStringLiteral("fornecedor");

} // namespace

TfrmCO_Solicitacao_Cotacao::TfrmCO_Solicitacao_Cotacao(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("Tree_Cotacao"))
{
    setObjectName(QStringLiteral("frmCO_Solicitacao_Cotacao"));
    setWindowTitle(QStringLiteral("Solicitação de Cotação"));
    Tree_Cotacao = tree();
    resize(560, 420);
    setFillMode(FillMode::OnActivate);
}

// Every activation: the user's quotations as the server has them now.
void TfrmCO_Solicitacao_Cotacao::fill()
{
    Resposta_Comando resposta;
    try {
        resposta = Executar_Comando(Enviar_Comando_SCO,
                                    QStringLiteral("<retornar_solicitacao_cotacao>")
                                        + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                                        + Elemento_Comando("id_resp_inclusao", frmMain->Entidade_Atual)
                                        + QStringLiteral("</retornar_solicitacao_cotacao>"));
    } catch (...) {
        Desistir(vx::currentExceptionText(), false);
        return;
    }
    if (!resposta.Aceito()) {
        Desistir(resposta.Recusa, true);
        return;
    }

    // An empty reply has no root: the tree stays empty.
    const QDomElement raiz = resposta.Xml.documentElement();
    for (QDomElement cotacao = raiz.firstChildElement(kCotacao); !cotacao.isNull();
         cotacao = cotacao.nextSiblingElement(kCotacao)) {
        // Every node of a quotation keeps its number: a double click on any of them finds it.
        const QString numero = childText(cotacao, QStringLiteral("id_cotacao"));
        QTreeWidgetItem *noCotacao =
            addNode(nullptr,
                    QStringLiteral("Cotacao: ") + numero + QStringLiteral(" - ") + QStringLiteral("Descr. Geral: ")
                        + cotacao.firstChildElement(QStringLiteral("descricao_geral_cotacao")).text(),
                    numero, QStringLiteral("cotacao"));

        QTreeWidgetItem *noItens = addNode(noCotacao, QStringLiteral("Itens"), numero);
        for (QDomElement item = cotacao.firstChildElement(kItem); !item.isNull(); item = item.nextSiblingElement(kItem))
            addNode(noItens,
                    item.firstChildElement(QStringLiteral("id_cotacao_item")).text() + QStringLiteral(" - ")
                        + item.firstChildElement(QStringLiteral("descricao_produto")).text() + QStringLiteral(" - ")
                        + vx::formatFloat(QStringLiteral("#,##0.000"), childDecimal(item, QStringLiteral("quantidade_cotacao_item")))
                        + QLatin1Char(' ') + item.firstChildElement(QStringLiteral("codigo_unidade")).text(),
                    numero);

        QTreeWidgetItem *noFornecedores = addNode(noCotacao, QStringLiteral("Fornecedores"), numero);
        for (QDomElement fornecedor = cotacao.firstChildElement(kFornecedor); !fornecedor.isNull();
             fornecedor = fornecedor.nextSiblingElement(kFornecedor))
            addNode(noFornecedores, fornecedor.firstChildElement(QStringLiteral("razao_social")).text(), numero);
    }
}

// The list could not be had: said once, and the window closes. Left open, the box closed over
// it would activate it again and ask anew, without end, while the server does not answer.
void TfrmCO_Solicitacao_Cotacao::Desistir(const QString &texto, bool recusa)
{
    if (recusa)
        vx::warning(texto);
    else
        vx::error(texto);
    reject();
}

// A double click: the requests of the quotation the selected node belongs to.
void TfrmCO_Solicitacao_Cotacao::nodeChosen(QTreeWidgetItem *node)
{
    if (!node)
        return;
    Cotacao_Selecionada = lboxNumerosCotacao().value(absoluteIndex(node));
    const int cotacao = int(vx::strToIntDef(Cotacao_Selecionada.trimmed(), 0));
    vx::guarded([cotacao] { Enviar_Solicitacao_Cotacao(cotacao); });
    // Back from the messages and the preview, the window is active again and lists anew.
    vx::reactivateLater(*this);
}

void registerWindows_UfrmCO_Solicitacao_Cotacao()
{
    vx::registerWindow<TfrmCO_Solicitacao_Cotacao>(QStringLiteral("TfrmCO_Solicitacao_Cotacao"));
}
