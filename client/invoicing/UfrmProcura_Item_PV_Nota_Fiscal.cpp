/*
 * Shows a server reply as a three-level tree of loadings, groups and items, and returns the
 * loading and group that the user picks. fill walks the XML once, adding a tree node and a vector
 * entry at each step, so the position of a node is also the index of its data. nodeChosen relies
 * on that match to go from the clicked node back to its keys. Integers are read through one
 * PIPV_Leitor, whose flag is checked after the walk, so a single bad value rejects the entire
 * reply.
 */
#include "client/invoicing/UfrmProcura_Item_PV_Nota_Fiscal.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"

#include <QTreeWidget>

namespace {

const QString kPIPV_Resposta_Invalida = QStringLiteral("A resposta do servidor não pôde ser lida.");

// Reads the integers and decimals of the reply; the first one missing or unreadable marks the
// reply as a server fault.
struct PIPV_Leitor {
    // Once false it stays false, since each read only combines its own result into it. One reader
    // therefore has to serve the whole reply.
    bool ok = true;

    // Reads a child element as an integer, giving 0 and clearing ok when that fails. With
    // vazioZero, an element that is present but empty counts as a valid 0; an absent element still
    // fails, because c is then null.
    int inteiro(const QDomElement &e, const char *filho, bool vazioZero = false)
    {
        const QDomElement c = e.firstChildElement(QString::fromLatin1(filho));
        const QString texto = c.text().trimmed();
        if (vazioZero && !c.isNull() && texto.isEmpty())
            return 0;
        bool lido = false;
        const int v = texto.toInt(&lido);
        ok = ok && lido;
        return lido ? v : 0;
    }
};

TGrupo_Carregamento pipvGrupo(PIPV_Leitor &l, const QDomElement &g)
{
    TGrupo_Carregamento r;
    r.ID_Cliente = l.inteiro(g, "id_cliente");
    r.ID_Cliente_Entrega = l.inteiro(g, "id_cliente_entrega");
    r.ID_Condicao_Pagamento = l.inteiro(g, "id_condicao_pagamento");
    r.ID_Tipo_Pedido_Venda = l.inteiro(g, "id_tipo_pedido_venda");
    r.ID_Responsavel_Frete = l.inteiro(g, "id_responsavel_frete");
    r.ID_Tipo_Distribuicao = l.inteiro(g, "id_tipo_distribuicao");
    r.ID_Troca = l.inteiro(g, "id_troca");
    // These three are left empty when the order or the loading has none.
    r.ID_Representante = l.inteiro(g, "id_representante", true);
    r.ID_PT_Entrada_Saida = l.inteiro(g, "id_pt_entrada_saida", true);
    r.ID_Transportadora = l.inteiro(g, "id_transportadora", true);
    r.ID_Cliente_PV = l.inteiro(g, "id_cliente_pv");
    r.ID_Entrada_Saida = l.inteiro(g, "id_entrada_saida");
    return r;
}

QString pipvTexto(const QDomElement &e, const char *filho)
{
    return vx::TreePicker::childText(e, QString::fromLatin1(filho));
}

} // namespace

TfrmProcura_Item_PV_Nota_Fiscal::TfrmProcura_Item_PV_Nota_Fiscal(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreePedidos_NF"))
{
    setObjectName(QStringLiteral("frmProcura_Item_PV_Nota_Fiscal"));
    setWindowTitle(QStringLiteral("Faturamentos Pendentes"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The XML to show is a public field, still empty while the constructor runs. Filling on show
    // gives the caller time to set it first.
    setFillMode(FillMode::OnShow);
    TreePedidos_NF = tree();
    TreePedidos_NF->setFixedSize(787, 411);
}

// Entries and nodes must be added in pairs and in the same order. A loading with two groups, the
// first of two items and the second of one, gives entries 0 loading, 1 group, 2 and 3 items, 4
// group, 5 item. An addNode without its push_back, or the reverse, would shift every later index
// and return the wrong group.
void TfrmProcura_Item_PV_Nota_Fiscal::fill()
{
    Itens_PV_Nota_Fiscal.clear();
    // This is the main window's shared result document, taken by reference, so loading the tree
    // replaces whatever it held.
    QDomDocument &xml = frmMain->Resultado_XML;
    Carregar_XML(xml, XML_Arvore_de_Itens_Entrega);
    PIPV_Leitor leitor;
    const QDomElement raiz = xml.documentElement();
    for (QDomElement c = raiz.firstChildElement(QStringLiteral("carregamento")); !c.isNull(); c = c.nextSiblingElement(QStringLiteral("carregamento"))) {
        TItem_PV_Nota_Fiscal carregamento;
        carregamento.ID_Carregamento = leitor.inteiro(c, "id_carregamento");
        Itens_PV_Nota_Fiscal.push_back(carregamento);
        QTreeWidgetItem *noCarregamento =
            addNode(nullptr,
                    QStringLiteral("Carregamento: %1 / Placa: %2 / Caminhão: %3")
                        .arg(pipvTexto(c, "id_carregamento"), pipvTexto(c, "placa"), pipvTexto(c, "descricao_geral")),
                    {}, QStringLiteral("carregamentos"));
        for (QDomElement g = c.firstChildElement(QStringLiteral("grupo_carregamento")); !g.isNull();
             g = g.nextSiblingElement(QStringLiteral("grupo_carregamento"))) {
            // Each level starts as a copy of its parent's entry, so a group carries the loading
            // number and an item carries the keys of its group. That is why nodeChosen needs no
            // walk up the tree.
            TItem_PV_Nota_Fiscal grupo = carregamento;
            grupo.Grupo_Carregamento = pipvGrupo(leitor, g);
            Itens_PV_Nota_Fiscal.push_back(grupo);
            QString texto = QStringLiteral("Cliente: ") + pipvTexto(g, "cliente");
            const std::pair<const char *, const char *> partes[] = {{" / Resp. Frete: ", "descricao_responsavel_frete"},
                                                                    {" / Cond. Pagto: ", "descricao_resu_cond_pagto"},
                                                                    {" / Tipo Pedido: ", "descricao_tipo_pedido_venda"},
                                                                    {" / Tipo Distrib.: ", "descricao_tipo_distribuicao"},
                                                                    {" / Troca: ", "descricao_resu_troca"}};
            // A part whose element is missing or empty is left out together with its label, so the
            // node text shows no dangling captions.
            for (const auto &[rotulo, filho] : partes)
                if (const QString parte = pipvTexto(g, filho); !parte.isEmpty())
                    texto += QString::fromUtf8(rotulo) + parte;
            QTreeWidgetItem *noGrupo = addNode(noCarregamento, texto, {}, QStringLiteral("carregamentos"));
            for (QDomElement i = g.firstChildElement(QStringLiteral("carregamento_item")); !i.isNull();
                 i = i.nextSiblingElement(QStringLiteral("carregamento_item"))) {
                TItem_PV_Nota_Fiscal item = grupo;
                item.ID_Pedido_Venda = leitor.inteiro(i, "id_pedido_venda");
                item.ID_Pedido_Venda_Item = leitor.inteiro(i, "id_pedido_venda_item");
                // A date that cannot be read just leaves the field invalid. Neither it nor the
                // quantity below affects leitor.ok, unlike the integer keys.
                if (const std::optional<QDateTime> data = vx::replyDateTime(pipvTexto(i, "data_entrega")))
                    item.Data_Entrega_Item_PV = *data;
                item.Quantidade_Carregada = vx::strToDecimalDef(pipvTexto(i, "quantidade_carregada")).toDouble();
                item.Serie_Lote = pipvTexto(i, "serie_lote");
                item.ID_Lote = leitor.inteiro(i, "id_lote");
                item.ID_Almoxarifado = leitor.inteiro(i, "id_almoxarifado");
                item.ID_Terceiro = leitor.inteiro(i, "id_terceiro");
                Itens_PV_Nota_Fiscal.push_back(item);
                addNode(noGrupo, pipvTexto(i, "descr_carregamento_item"), {}, QStringLiteral("carregamentos"));
            }
        }
    }
    // The check waits for the end of the walk, when nodes may already be in the tree. Both the
    // tree and the vector are emptied, so their indices still agree.
    if (!leitor.ok) {
        // A reply the picker cannot read is the server's fault: nothing is offered for choice.
        clearNodes();
        Itens_PV_Nota_Fiscal.clear();
        vx::error(kPIPV_Resposta_Invalida);
        return;
    }
    TreePedidos_NF->expandAll();
}

// Accepts a group node or any item below it, since both hold the same group keys. The outputs are
// written only after every test has passed, so a refused click changes nothing and leaves the
// dialog open.
void TfrmProcura_Item_PV_Nota_Fiscal::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um Grupo de Carregamento!"));
        return;
    }
    const int indice = absoluteIndex(node);
    if (indice < 0 || size_t(indice) >= Itens_PV_Nota_Fiscal.size())
        return;
    const TItem_PV_Nota_Fiscal &entrada = Itens_PV_Nota_Fiscal[size_t(indice)];
    // A loading entry never had its group filled in, so a client key of 0 is what tells it apart
    // from a group or an item.
    if (entrada.Grupo_Carregamento.ID_Cliente == 0) {
        vx::information(QStringLiteral("É necessário escolher um Grupo de Carregamento para a emissão da Nota Fiscal."));
        return;
    }
    if (entrada.ID_Carregamento <= 0)
        return;
    ID_Carregamento_Retorno = entrada.ID_Carregamento;
    Grupo_Carregamento_Retorno = entrada.Grupo_Carregamento;
    accept();
}
