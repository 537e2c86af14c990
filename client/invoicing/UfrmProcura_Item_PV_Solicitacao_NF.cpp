/*
 * Lists invoice requests and their items from a server reply in a two-level tree and copies the
 * chosen entry into the output fields. fill adds a node and a vector entry together, and
 * nodeChosen uses the node's absolute index to find the entry again. Whether a request node may be
 * chosen depends on flag_Retornar_Solicitacao_e_Item, which is read at the moment of the choice.
 */
#include "client/invoicing/UfrmProcura_Item_PV_Solicitacao_NF.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"

#include <QTreeWidget>

namespace {

QString pisnfTexto(const QDomElement &e, const char *filho)
{
    return vx::TreePicker::childText(e, QString::fromLatin1(filho));
}

// An integer of the reply; a missing or unreadable one marks the reply as a server fault.
qint64 pisnfInteiro(const QDomElement &e, const char *filho, bool &ok)
{
    // The flag belongs to the caller and only ever goes from true to false, so one variable
    // gathers the result of all reads. The 0 returned on failure is a filler that fill throws away
    // with the rest of the reply.
    bool lido = false;
    const qint64 v = pisnfTexto(e, filho).toLongLong(&lido);
    ok = ok && lido;
    return lido ? v : 0;
}

} // namespace

TfrmProcura_Item_PV_Solicitacao_NF::TfrmProcura_Item_PV_Solicitacao_NF(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreePedidos_Solicitacao_NF"))
{
    setObjectName(QStringLiteral("frmProcura_Item_PV_Solicitacao_NF"));
    setWindowTitle(QStringLiteral("Filtro de Solicitações de Notas Fiscais"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // XML_Arvore_de_Itens is set by the caller after construction, so the tree cannot be filled
    // before the dialog is shown.
    setFillMode(FillMode::OnShow);
    TreePedidos_Solicitacao_NF = tree();
    TreePedidos_Solicitacao_NF->setFixedSize(705, 411);
}

void TfrmProcura_Item_PV_Solicitacao_NF::fill()
{
    // Starts from an empty vector because the indices have to count from the first node of this
    // fill.
    Itens_PV_Solicitacao_NF.clear();
    QDomDocument &xml = frmMain->Resultado_XML;
    Carregar_XML(xml, XML_Arvore_de_Itens);
    bool ok = true;
    const QDomElement raiz = xml.documentElement();
    for (QDomElement s = raiz.firstChildElement(QStringLiteral("solicitacao")); !s.isNull(); s = s.nextSiblingElement(QStringLiteral("solicitacao"))) {
        TItem_PV_Solicitacao_NF solicitacao;
        solicitacao.ID_Solicitacao_NF = pisnfInteiro(s, "id_solicitacao_nf", ok);
        // Request 1234 gets the key "00001234", and its item 5 gets "00001234005".
        solicitacao.Chave = Preencher_Zeros_Esquerda(QString::number(solicitacao.ID_Solicitacao_NF), 8);
        Itens_PV_Solicitacao_NF.push_back(solicitacao);
        QTreeWidgetItem *no = addNode(nullptr,
                                      pisnfTexto(s, "id_solicitacao_nf") + QStringLiteral(" - ") + pisnfTexto(s, "data_emissao_solicitada") +
                                          QStringLiteral(" - ") + pisnfTexto(s, "cliente"),
                                      {}, QStringLiteral("solicitacoes_nf"));
        for (QDomElement i = s.firstChildElement(QStringLiteral("item")); !i.isNull(); i = i.nextSiblingElement(QStringLiteral("item"))) {
            // Copying the request entry gives the item its request number, so choosing an item
            // returns both numbers from one entry.
            TItem_PV_Solicitacao_NF item = solicitacao;
            item.ID_Solicitacao_NF_Item = pisnfInteiro(i, "id_solicitacao_nf_item", ok);
            item.Chave = solicitacao.Chave + Preencher_Zeros_Esquerda(QString::number(item.ID_Solicitacao_NF_Item), 3);
            item.Serie_Lote = pisnfTexto(i, "serie_lote");
            item.ID_Lote = int(pisnfInteiro(i, "id_lote", ok));
            item.ID_Almoxarifado = int(pisnfInteiro(i, "id_almoxarifado", ok));
            item.ID_Terceiro = int(pisnfInteiro(i, "id_terceiro", ok));
            // The quantity is converted without touching ok, so only unreadable integers reject
            // the reply. The node text shows it just as the server sent it.
            item.Quantidade_Item_SolNF = vx::strToDecimalDef(pisnfTexto(i, "quantidade_item_solnf")).toDouble();
            Itens_PV_Solicitacao_NF.push_back(item);
            addNode(no, pisnfTexto(i, "descr_solicitacao_nf_item") + QStringLiteral(" - ") + pisnfTexto(i, "quantidade_item_solnf"), {},
                    QStringLiteral("saldo_produto"));
        }
    }
    // Nodes and entries go together, leaving no node that could point past the emptied vector.
    if (!ok) {
        // A reply the picker cannot read is the server's fault: nothing is offered for choice.
        clearNodes();
        Itens_PV_Solicitacao_NF.clear();
        vx::error(QStringLiteral("A resposta do servidor não pôde ser lida."));
    }
}

void TfrmProcura_Item_PV_Solicitacao_NF::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar uma Solicitação."));
        return;
    }
    const int indice = absoluteIndex(node);
    if (indice < 0 || size_t(indice) >= Itens_PV_Solicitacao_NF.size())
        return;
    const TItem_PV_Solicitacao_NF &entrada = Itens_PV_Solicitacao_NF[size_t(indice)];
    // Only request entries keep the item number at its initial 0; this is the only mark that
    // separates the two kinds of node.
    const bool noDeSolicitacao = entrada.ID_Solicitacao_NF_Item == 0;
    if (noDeSolicitacao && flag_Retornar_Solicitacao_e_Item) {
        vx::information(QStringLiteral("O item selecionado não é um Item de Solicitação de Nota Fiscal."));
        return;
    }
    if (entrada.ID_Solicitacao_NF <= 0)
        return;
    ID_Solicitacao_NF_Retorno = int(entrada.ID_Solicitacao_NF);
    // For a request node the item outputs are not written at all, so they keep the values they had
    // before the choice. A caller can test ID_Solicitacao_NF_Item_Retorno for 0 to know that a
    // whole request was chosen.
    if (!noDeSolicitacao) {
        ID_Solicitacao_NF_Item_Retorno = int(entrada.ID_Solicitacao_NF_Item);
        Quantidade_Item_SolNF_Retorno = entrada.Quantidade_Item_SolNF;
        Serie_Lote_Retorno = entrada.Serie_Lote;
        ID_Lote_Retorno = entrada.ID_Lote;
        ID_Almoxarifado_Retorno = entrada.ID_Almoxarifado;
        ID_Terceiro_Retorno = entrada.ID_Terceiro;
    }
    accept();
}
