/*
 * Builds two tree windows by sending an XML command to the server and turning each element of the
 * reply into one line of text. The first window copies its inputs from window properties when it
 * is shown and builds a fixed two-level tree, cutting plans with destinations below them; the
 * second reads its inputs at each fill and follows the nested processes to whatever depth the
 * reply has. Building the texts is kept apart from filling, in static functions that depend only
 * on their arguments. The criteria must be in the fields before the command is written, since the
 * reply is not filtered again here.
 */
#include "client/production/UfrmCarga_de_Maquinas_Arvores.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QFontDatabase>
#include <QLabel>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Text cut to the width, or padded with spaces on the right (left) to it.
QString cargaColunaEsquerda(const QString &texto, int largura)
{
    // The cut has to come first: leftJustified only pads and returns a longer text whole, which
    // would push the next column to the right. With width 5, "ab" becomes "ab" and three spaces,
    // and "abcdefg" becomes "abcde".
    return texto.left(largura).leftJustified(largura, QLatin1Char(' '));
}
QString cargaColunaDireita(const QString &texto, int largura)
{
    return texto.left(largura).rightJustified(largura, QLatin1Char(' '));
}

// A reply's decimal in the workstation's form, 0 when empty, as "#,##0.000".
QString cargaQuantidade(const QString &texto)
{
    return vx::formatFloat(QStringLiteral("#,##0.000"), vx::strToDecimalDef(texto));
}

void cargaArvoreFixa(QTreeWidget *tree)
{
    // The columns are made of spaces alone, so a proportional font would break their alignment.
    tree->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    tree->setHeaderHidden(true);
}

} // namespace

// ---- Items and destinations of a process ----

TfrmItens_e_Destinos_de_Carga_de_Maquina::TfrmItens_e_Destinos_de_Carga_de_Maquina(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeItens_Destinos"))
{
    setObjectName(QStringLiteral("frmItens_e_Destinos_de_Carga_de_Maquina"));
    setWindowTitle(QStringLiteral("Itens e Destinos de Carga de Máquina"));
    setFillMode(FillMode::OnActivate);
    TreeItens_Destinos = tree();
    cargaArvoreFixa(TreeItens_Destinos);
    lbOP_Processo = new QLabel(this);
    lbOP_Processo->setObjectName(QStringLiteral("lbOP_Processo"));
    lbLote = new QLabel(this);
    lbLote->setObjectName(QStringLiteral("lbLote"));
    lblDescricao_Lote = new QLabel(this);
    lblDescricao_Lote->setObjectName(QStringLiteral("lblDescricao_Lote"));
    // Each label goes in at position 0 and pushes down the ones before it, so they are inserted in
    // reverse: from the top the window shows order and process, lot, lot description, then what
    // the layout already held.
    if (auto *box = qobject_cast<QVBoxLayout *>(layout())) {
        box->insertWidget(0, lblDescricao_Lote);
        box->insertWidget(0, lbLote);
        box->insertWidget(0, lbOP_Processo);
    }
    resize(1000, 480);
}

QString TfrmItens_e_Destinos_de_Carga_de_Maquina::Texto_Plano(const QString &descricao, const QString &quantidade)
{
    // The line is 105 characters, 50 for the text and 55 for the quantity. The label takes 16 of
    // the first 50, so a description is cut after 34 characters.
    return cargaColunaEsquerda(QStringLiteral("Plano de Corte: ") + descricao, 50)
           + cargaColunaDireita(cargaQuantidade(quantidade), 55);
}

QString TfrmItens_e_Destinos_de_Carga_de_Maquina::Texto_Destino(const QDomElement &destino)
{
    QString texto = QStringLiteral("Lote: ") + childText(destino, QStringLiteral("lote_filho")) + QStringLiteral(" - ")
                    + childText(destino, QStringLiteral("descricao_do_destino"));
    // The delivery date is shown as the server wrote it, and its label is left out along with it
    // when the element is missing or empty.
    if (const QString entrega = childText(destino, QStringLiteral("data_entrega_item_pv")); !entrega.isEmpty())
        texto += QStringLiteral(" - Entr.: ") + entrega;
    // Only a sales-order destination names its customer.
    const QDomElement terceiro = destino.firstChildElement(QStringLiteral("terceiro"));
    // A missing or non-numeric type converts to 0, so it counts as no sales order and the customer
    // stays out.
    if (childText(destino, QStringLiteral("id_tipo_destino")).toInt() == 1 && !terceiro.isNull())
        texto += QStringLiteral(" - ") + terceiro.text();
    // Cutting at 89 and then padding to 90 keeps at least one space between a long text and the
    // quantity. The quantity is right-aligned in 12: a nine-character "1,234.500" gets three
    // spaces before it.
    return cargaColunaEsquerda(texto.left(89), 90)
           + cargaColunaDireita(cargaQuantidade(childText(destino, QStringLiteral("qtde_op_proc_item_destino"))), 12);
}

void TfrmItens_e_Destinos_de_Carga_de_Maquina::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; they bring no new properties, so the fields and labels keep their values.
    if (!event->spontaneous()) {
        vx::takeProperty(this, "ID_Ordem_Producao", ID_Ordem_Producao);
        vx::takeProperty(this, "ID_Ordem_Producao_Processo", ID_Ordem_Producao_Processo);
        vx::takeProperty(this, "Lote", Lote);
        vx::takeProperty(this, "Descricao_Lote", Descricao_Lote);
        // Zero-padded to six and two digits: order 123, process 4 reads "000123/04". Longer
        // numbers are not cut.
        lbOP_Processo->setText(QStringLiteral("%1/%2")
                                   .arg(ID_Ordem_Producao, 6, 10, QLatin1Char('0'))
                                   .arg(ID_Ordem_Producao_Processo, 2, 10, QLatin1Char('0')));
        lbLote->setText(Lote);
        lblDescricao_Lote->setText(Descricao_Lote);
    }
    // The base class gets the event last, when the criteria that fill() sends are already in the
    // fields.
    vx::TreePicker::showEvent(event);
}

void TfrmItens_e_Destinos_de_Carga_de_Maquina::fill()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_itens_destinos_processo_em_carga_maquina"));
    // An order or process below 1 means not given, and its element is left out of the command
    // instead of being sent as 0.
    if (ID_Ordem_Producao >= 1)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    if (ID_Ordem_Producao_Processo >= 1)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(ID_Ordem_Producao_Processo));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_dos_representantes_vinculados_a_entidade_atual"),
                           frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_representante_atual"), QString::number(frmMain->ID_Representante_Atual));
    // An empty reply gives a null root element, whose first child is null too, so the loop below
    // adds nothing and the tree needs no separate check.
    const QDomElement raiz = parseReply(Enviar_Comando_SPR(Texto_Comando_XML(comando))).documentElement();
    for (QDomElement item = raiz.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        QTreeWidgetItem *no = addNode(nullptr, Texto_Plano(childText(item, QStringLiteral("descricao_plano_corte")),
                                                           childText(item, QStringLiteral("quantidade_proc_item"))));
        for (QDomElement d = item.firstChildElement(QStringLiteral("destino")); !d.isNull();
             d = d.nextSiblingElement(QStringLiteral("destino")))
            addNode(no, Texto_Destino(d));
    }
    // Expanding works on the nodes that exist at the time, so it has to follow the loop.
    TreeItens_Destinos->expandAll();
}

// ---- Pending processes of a child lot ----

TfrmPR_Processos_Pendentes_para_Fabricacao::TfrmPR_Processos_Pendentes_para_Fabricacao(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeItens_Processos"))
{
    setObjectName(QStringLiteral("frmPR_Processos_Pendentes_para_Fabricacao"));
    setWindowTitle(QStringLiteral("Processos Pendentes para Fabricação"));
    setFillMode(FillMode::OnActivate);
    TreeItens_Processos = tree();
    cargaArvoreFixa(TreeItens_Processos);
    resize(1000, 420);
}

QString TfrmPR_Processos_Pendentes_para_Fabricacao::Texto_Processo(const QDomElement &processo)
{
    // An empty quantity counts as 0, and a negative one is also written as 0 further down: -5
    // shows as "0.000".
    const vx::Decimal qtde = vx::strToDecimalDef(childText(processo, QStringLiteral("qtde_op_proc_item_destino")));
    QString previsao;
    try {
        const QDateTime data = vx::strToDateTime(childText(processo, QStringLiteral("data_previsao_processo")));
        // The server may also send the zero date for a process without forecast; it is treated
        // like an empty text and leaves the forecast blank.
        if (data.date() > vx::zeroDate())
            previsao = vx::dateTimeToStr(data);
    } catch (const vx::ConvertError &) {
        // No forecast date: the resource ends the line part.
    }
    QString texto = QStringLiteral("Lote: ") + childText(processo, QStringLiteral("numero_do_lote"))
                    + QStringLiteral(" - Processo: ") + childText(processo, QStringLiteral("op_e_processo"))
                    + QStringLiteral(" - Qtde: ")
                    + vx::formatFloat(QStringLiteral("#,##0.000"), qtde > vx::Decimal() ? qtde : vx::Decimal())
                    + QStringLiteral(" - ") + childText(processo, QStringLiteral("descricao_processo"))
                    + QStringLiteral(" - Recurso : ") + childText(processo, QStringLiteral("descricao_recurso"))
                    + QLatin1Char(' ') + previsao + QStringLiteral(" - Status: ")
                    + childText(processo, QStringLiteral("descricao_status_processo"));
    if (const QString terceiro = childText(processo, QStringLiteral("terceiro_processo")); !terceiro.isEmpty())
        texto += QStringLiteral(" - ") + terceiro;
    return texto;
}

// Adds the process and then, recursively, the processes nested in its element, each below its own
// parent and in the order of the reply. The recursion ends at a process without nested ones.
void TfrmPR_Processos_Pendentes_para_Fabricacao::Adicionar_Processo(QTreeWidgetItem *pai, const QDomElement &processo)
{
    QTreeWidgetItem *no = addNode(pai, Texto_Processo(processo), {}, QStringLiteral("processo_op"));
    for (QDomElement p = processo.firstChildElement(QStringLiteral("processo")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("processo")))
        Adicionar_Processo(no, p);
}

void TfrmPR_Processos_Pendentes_para_Fabricacao::fill()
{
    // The properties are taken at each fill, before the command is built, so values set between
    // two activations go into the next request.
    vx::takeProperty(this, "ID_Ordem_Producao", ID_Ordem_Producao);
    vx::takeProperty(this, "ID_Empresa", ID_Empresa);
    vx::takeProperty(this, "Serie_Lote_Filho", Serie_Lote_Filho);
    vx::takeProperty(this, "ID_Lote_Filho", ID_Lote_Filho);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_processos_pendentes_fabricacao"));
    // Unlike the items window, this one sends its four criteria in every case, even when they are
    // 0 or empty.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(ID_Empresa));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote_filho"), Serie_Lote_Filho);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote_filho"), QString::number(ID_Lote_Filho));
    const QDomElement raiz = parseReply(Enviar_Comando_SPR(Texto_Comando_XML(comando))).documentElement();
    // Only the first process at the top is the lot's; the rest hang below it.
    if (const QDomElement primeiro = raiz.firstChildElement(QStringLiteral("processo")); !primeiro.isNull())
        Adicionar_Processo(nullptr, primeiro);
    TreeItens_Processos->expandAll();
}

void registerWindows_UfrmCarga_de_Maquinas_Arvores()
{
    vx::registerWindow<TfrmItens_e_Destinos_de_Carga_de_Maquina>(QStringLiteral("TfrmItens_e_Destinos_de_Carga_de_Maquina"));
    vx::registerWindow<TfrmPR_Processos_Pendentes_para_Fabricacao>(QStringLiteral("TfrmPR_Processos_Pendentes_para_Fabricacao"));
}
