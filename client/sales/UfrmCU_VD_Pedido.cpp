/*
 * Shows what the lots reserved for a sales order cost and what margin remains. On show, the inputs
 * are taken from the window's properties and FormShow asks the server for the lots, writes one
 * grid row per lot and sums them as it goes. A totals row follows. If ID_Responsavel_Frete is 1, a
 * freight rate taken from an earlier invoice is applied to the ordered and the reserved quantity,
 * and the margin is shown again with that freight deducted.
 */
#include "client/sales/UfrmCU_VD_Pedido.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QDomDocument>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>

namespace {

const QString kFormato_Quantidade = QStringLiteral("#####0.000");
const QString kFormato_Valor = QStringLiteral("#####0.00");

struct TColuna_Custo {
    const char *Titulo;
    int Largura;
};

// The order here is the column order of the grid, and the two setRowTexts calls in FormShow list
// their cells in the same order. The number of entries is also written as 11 in the grid's
// construction and in the loops, so a new column has to be added in all those places.
const TColuna_Custo kColunas[] = {{"Ped. Venda", 77},         {"Data Entrega", 77},  {"Lote", 64},
                                  {"Descr. Lote", 193},       {"Qtde Reservada", 86}, {"Valor da Venda", 92},
                                  {"Custo Aquisição", 86},    {"Custos Proc. Externos", 114},
                                  {"Custos Transporte", 112}, {"Margem %", 105},     {"Margem", 78}};

QString Valor_Moeda(const vx::Decimal &Valor)
{
    return QStringLiteral("R$ ") + vx::formatFloat(kFormato_Valor, Valor);
}

// The margin over the sale in percent; an order without sale value shows 0.
vx::Decimal Percentual(const vx::Decimal &Margem, const vx::Decimal &Venda)
{
    // A margin of 150 on a sale of 1200 gives 150 * 100 / 1200 = 12.5. The zero test comes first
    // because there is nothing to divide by for a sale without value.
    return Venda.isZero() ? vx::Decimal() : (Margem * vx::Decimal(100)).divide(Venda, 6);
}

// The label starts at "0,00" and keeps that text whenever FormShow ends before it reaches the
// freight part. The fixed width is measured from a long negative amount, so the layout does not
// shift when real values arrive.
QLabel *Rotulo_Valor(vx::FormBuilder &form, const QString &legenda, const QString &nome)
{
    QLabel *valor = form.field<QLabel>(legenda, nome);
    valor->setText(QStringLiteral("0,00"));
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valor->setFixedWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("R$ -999999999,99")));
    return valor;
}

} // namespace

TfrmCU_VD_Pedido::TfrmCU_VD_Pedido(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCU_VD_Pedido"));
    setWindowTitle(QStringLiteral("Estimativa de Custos dos Itens do PV"));
    vx::FormBuilder form(this);
    auto topo = form.row();
    topo.label(QStringLiteral("lblQuantidade_Total"), QStringLiteral("Quantidade Total do Pedido de Venda:"));
    lblQuantidade_Total_do_PV = topo.add<QLabel>(QStringLiteral("lblQuantidade_Total_do_PV"), nullptr,
                                                 QStringLiteral("Quantidade Total do Pedido de Venda:"));
    topo.label(QStringLiteral("lblTON"), QStringLiteral("TON"));
    topo.stretch();
    form.label(QStringLiteral("lblDetalhamento"), QStringLiteral("Detalhamento de Custos para os Lotes Reservados:"));
    // Starts with two rows, one for the titles and one blank; FormShow adds rows as lots come in.
    stgCustos_Itens_Pv = form.add(QStringLiteral("stgCustos_Itens_Pv"), new vx::StringGrid(2, 11),
                                  QStringLiteral("Detalhamento de Custos para os Lotes Reservados:"));
    stgCustos_Itens_Pv->setFixedColumns(0);
    // The classic widths, widened where a title would be cut.
    const QFontMetrics titulo = stgCustos_Itens_Pv->horizontalHeader()->fontMetrics();
    for (int c = 0; c < 11; ++c)
        stgCustos_Itens_Pv->setColumnWidth(
            c, qMax(kColunas[c].Largura, titulo.horizontalAdvance(QString::fromUtf8(kColunas[c].Titulo)) + 12));
    vx::FormBuilder fretes(form.add<QWidget>(QStringLiteral("pnlFrete")));
    lblCusto_Total_para_Entrega_do_PV = Rotulo_Valor(fretes, QStringLiteral("Custo de Frete para Entrega (Qtde Pedida):"),
                                                     QStringLiteral("lblCusto_Total_para_Entrega_do_PV"));
    lblCusto_para_Entrega_do_PV = Rotulo_Valor(fretes, QStringLiteral("Custo de Frete para Entrega (Qtde Reservada):"),
                                               QStringLiteral("lblCusto_para_Entrega_do_PV"));
    lblValor_Margem_com_Custo_para_Entrega_PV = Rotulo_Valor(fretes, QStringLiteral("Valor Margem com Custo de Frete para Entrega:"),
                                                             QStringLiteral("lblValor_Margem_com_Custo_para_Entrega_PV"));
    lblPerc_Margem_com_Custo_para_Entrega_PV = Rotulo_Valor(fretes, QStringLiteral("Perc. Margem com Custo de Frete para Entrega:"),
                                                            QStringLiteral("lblPerc_Margem_com_Custo_para_Entrega_PV"));
    resize(1240, 420);
}

void TfrmCU_VD_Pedido::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // The fields must be filled before FormShow runs, since it uses the order number for the
    // request and the other two for the quantity label and the freight.
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Responsavel_Frete", ID_Responsavel_Frete);
    vx::takeProperty(this, "Quantidade_Total_Pedida", Quantidade_Total_Pedida);
    vx::guarded([this] { FormShow(); });
}

// Fills the window from top to bottom. The ordered quantity and the column titles need no server
// and are written first, so they are there even when the request is refused.
void TfrmCU_VD_Pedido::FormShow()
{
    lblQuantidade_Total_do_PV->setText(vx::formatFloat(kFormato_Quantidade, Quantidade_Total_Pedida));
    vx::StringGrid &grade = *stgCustos_Itens_Pv;
    for (int c = 0; c < 11; ++c)
        grade.setCell(0, c, QString::fromUtf8(kColunas[c].Titulo));

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_cu_vd_pedido"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCT, comando);
    // On a refusal the server's reason is shown and the rest is skipped: the grid has its titles
    // but no lots, and the freight labels stay at zero.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // The totals add the reply's texts as the workstation writes numbers, exactly.
    vx::Decimal quantidade, venda, aquisicao, externos, transporte, margem;
    // The next row to write; row 0 holds the titles. With two lots, rows 1 and 2 are filled, linha
    // ends at 3 and the grid has 4 rows, the last one free for the totals.
    int linha = 1;
    const auto texto = [](const QDomElement &e, const char *filho) { return e.firstChildElement(QString::fromLatin1(filho)).text(); };
    const auto numero = [&](const QDomElement &e, const char *filho) { return vx::strToDecimalDef(texto(e, filho)); };
    for (QDomElement e = resposta.Xml.documentElement().firstChildElement(QStringLiteral("custo_lote_item")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("custo_lote_item"))) {
        const QString reais = QStringLiteral("R$ ");
        // The lot's cells show the reply's own text, with just the currency or percent sign added;
        // the numbers are parsed separately for the sums below.
        grade.setRowTexts(linha, {texto(e, "id_pedido_venda") + QLatin1Char('/') + texto(e, "id_pedido_venda_item"),
                                  texto(e, "data_entrega_item_pv"), texto(e, "lote"), texto(e, "descricao_lote"), texto(e, "quantidade"),
                                  reais + texto(e, "valor_venda"), reais + texto(e, "valor_aquisicao"),
                                  reais + texto(e, "valor_processos_externos"), reais + texto(e, "valor_processos_transporte"),
                                  texto(e, "margem_percentual") + QStringLiteral(" %"), reais + texto(e, "margem_valor")});
        quantidade += numero(e, "quantidade");
        venda += numero(e, "valor_venda");
        aquisicao += numero(e, "valor_aquisicao");
        externos += numero(e, "valor_processos_externos");
        transporte += numero(e, "valor_processos_transporte");
        margem += numero(e, "margem_valor");
        ++linha;
        // The row count is raised after each lot, so a free row is always waiting for the next lot
        // or for the totals.
        grade.setRowCount(linha + 1);
    }
    // The percentage is worked out from the summed margin and sale, not averaged over the lots.
    // Margins of 10 on 100 and 90 on 300 give 100 / 400 = 25 %, while the mean of 10 % and 30 %
    // would be 20 %. Without lots no totals row is written.
    if (linha > 1)
        grade.setRowTexts(linha, {QString(), QString(), QString(), QStringLiteral("Totais:"), vx::formatFloat(kFormato_Quantidade, quantidade),
                                  Valor_Moeda(venda), Valor_Moeda(aquisicao), Valor_Moeda(externos), Valor_Moeda(transporte),
                                  vx::formatFloat(kFormato_Valor, Percentual(margem, venda)) + QStringLiteral(" %"),
                                  Valor_Moeda(margem)});

    // For any other responsible the freight query is not run and the four freight labels keep
    // their "0,00".
    if (ID_Responsavel_Frete != 1)
        return;
    const vx::Decimal frete = Retornar_Custo_Frete_por_Tonelada();
    // With a rate of 50, 20 ordered and 12 reserved, delivery costs 1000 for the order and 600 for
    // the reserved part. A margin of 1500 on a sale of 6000 then drops to 900, which is 15 %.
    lblCusto_Total_para_Entrega_do_PV->setText(Valor_Moeda(frete * Quantidade_Total_Pedida));
    // The margin covers reserved lots, so it is reduced by the freight of the reserved quantity,
    // not of the whole order. With nothing reserved, these three labels stay at zero.
    if (quantidade > vx::Decimal()) {
        const vx::Decimal entrega = frete * quantidade;
        lblCusto_para_Entrega_do_PV->setText(Valor_Moeda(entrega));
        lblValor_Margem_com_Custo_para_Entrega_PV->setText(Valor_Moeda(margem - entrega));
        lblPerc_Margem_com_Custo_para_Entrega_PV->setText(vx::formatFloat(kFormato_Valor, Percentual(margem - entrega, venda))
                                                          + QStringLiteral(" %"));
    }
}

vx::Decimal TfrmCU_VD_Pedido::Retornar_Custo_Frete_por_Tonelada()
{
    // The invoice's freight and weight come back as they are stored; the division is exact here.
    const Vetor_Dinamico_Padrao nota = Select_Generico_Linha_SVD(
        QStringLiteral("Select Top 1 nf.Custo_Frete_NF_Fat, nf.Peso_Total_Bruto_NF_Fat"
                       "  From VD_Pedido pv"
                       "  Inner Join PG_Terceiro te On te.ID_Terceiro = pv.ID_Terceiro_Entrega"
                       "  Inner Join PG_Terceiro t On t.ID_Empresa = te.ID_Empresa and t.ID_Pais = te.ID_Pais"
                       "   and t.Codigo_Estado = te.Codigo_Estado and t.ID_Municipio = te.ID_Municipio"
                       "  Inner Join VD_Pedido p On p.ID_Terceiro_Entrega = t.ID_Terceiro"
                       "  Inner Join FA_Nota_Fiscal_Item nfi On nfi.ID_Pedido_Venda = p.ID_Pedido_Venda"
                       "   and nfi.ID_Nota_Fiscal_Item = 1 and nfi.ID_Lote_Item_Fat is not Null"
                       "  Inner Join FA_Nota_Fiscal nf On nf.ID_Serie = nfi.ID_Serie and nf.ID_Nota_Fiscal = nfi.ID_Nota_Fiscal"
                       "  Where pv.ID_Pedido_Venda = %1"
                       "    and nf.Custo_Frete_NF_Fat > 0 and nf.Peso_Total_Bruto_NF_Fat > 0"
                       "    and nf.ID_Responsavel_Frete = 1 and nf.ID_Status_Faturamento = 3"
                       "  Order By nf.Data_Emissao_NF_Fat Desc")
            .arg(vx::sqlNumber(qint64(ID_Pedido_Venda))));
    // No matching invoice gives a row with fewer than two values, and the rate is then zero: the
    // freight is shown as zero and the margin stays undiminished.
    if (nota.size() < 2)
        return {};
    // A value that cannot be read as a number becomes zero, and the weight is tested again before
    // dividing. A freight of 1500 for a weight of 24000 gives a rate of 0.0625; ten decimals are
    // kept because the rate is multiplied by whole quantities afterwards.
    const vx::Decimal custo = vx::replyDecimal(nota[0]).value_or(vx::Decimal());
    const vx::Decimal peso = vx::replyDecimal(nota[1]).value_or(vx::Decimal());
    return peso > vx::Decimal() ? custo.divide(peso, 10) : vx::Decimal();
}

void registerWindows_UfrmCU_VD_Pedido()
{
    vx::registerWindow<TfrmCU_VD_Pedido>(QStringLiteral("TfrmCU_VD_Pedido"));
}
