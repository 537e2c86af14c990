/*
 * Prints the external processing order for one process of a production order. Montar_Report()
 * builds the bands once, in the constructor; Montar_Cabecalho() and Carregar_Itens_Processo() then
 * fill in the company, the number and the rows for the order and process set in the fields. While
 * printing, the detail band calls Preencher_Item() before each row, which writes the computed
 * texts and loads the lengths shown in the sub-detail below it. The runner registered at the end
 * goes through these steps in order and either prints directly or opens the preview.
 */
#include "client/production/UrptPR_Ordem_de_Beneficiamento_Externo.h"

#include "client/production/Producao_Sql.h"
#include "client/production/UrptPR_Ordem_de_Producao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QWidget>

using namespace vx::report;

namespace beneficiamento_externo {

// Masks for weights, for measures and for whole counts, shared by the detail fields so that equal
// kinds of value print alike.
const QString kPeso = QStringLiteral("#####0.000");
const QString kMedida = QStringLiteral("#####0.00");
const QString kInteiro = QStringLiteral("#####0");
// Full width of the layout: long texts and the title line span it, and items on the right end at
// it, as the order number does with 130 + 60.
constexpr double kLargura = 190;

// The columns that set a detail row apart within its cutting plan: the child lots' dimensions
// and tolerances.
const char *const kDimensoes[] = {"ID_Ordem_Producao_Proc_Item", "Espessura_Lote_Filho", "Largura_Lote_Filho", "Compr_Lote_Filho",
                                  "Tolerancia_Espessura_Min", "Tolerancia_Espessura_Max", "Tolerancia_Largura_Min",
                                  "Tolerancia_Largura_Max", "Tolerancia_Comprimento_Min", "Tolerancia_Comprimento_Max"};

// Joins the values of kDimensoes in the dataset's current row into one text, so rows of two
// datasets can be compared with a single test. A null becomes "-", which keeps a missing tolerance
// apart from one of 0. Plan 2 with thickness 3, width 1200 and no length begins "2|3|1200|-|".
// Both selects have to return all ten columns, as each is read by name.
QString chave(const vx::ClientDataSet &ds)
{
    QStringList partes;
    for (const char *nome : kDimensoes) {
        const vx::Field *f = ds.fieldByName(QString::fromLatin1(nome));
        partes << (f->isNull() ? QStringLiteral("-") : f->asDecimal().toString());
    }
    return partes.join(QLatin1Char('|'));
}

// Reads a number with null taken as zero, so the callers can compare and format it without a test
// of their own.
vx::Decimal decimal(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(nome));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

// Reads a text without the blanks around it, so that padded columns do not push the layout.
QString texto(const vx::ClientDataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromLatin1(nome))->asString().trimmed();
}

// The coil labels and values, hidden together when the report is not about coils.
const char *const kBobina[] = {"lbRotulo_Peso_Max_Rolo", "qrdbPeso_Maximo_Rolo_PV", "lbRotulo_Diam_Int", "lbRotulo_Min_Int",
                               "qrdbDiametro_Interno_Min_PV", "lbRotulo_Max_Int", "qrdbDiametro_Interno_Max_PV", "lbRotulo_Diam_Ext",
                               "lbRotulo_Min_Ext", "qrdbDiametro_Externo_Min_PV", "lbRotulo_Max_Ext", "qrdbDiametro_Externo_Max_PV"};

} // namespace beneficiamento_externo

// The layout is built here because Montar_Cabecalho() and Carregar_Itens_Processo() look up its
// items by name and need them to exist.
TfrmPR_Ordem_Beneficiamento_Externo::TfrmPR_Ordem_Beneficiamento_Externo(QWidget *owner)
    : owner_(owner), itens_(qryPR_OP_Proc_Item), comprimentos_(cdsComprimentos_Item)
{
    Montar_Report();
}

// Writes the company and the order and process number into the items Montar_Report() left empty.
// ID_Ordem_Producao and ID_Ordem_Producao_Processo must be set by then, and it has to be called
// again if they change.
void TfrmPR_Ordem_Beneficiamento_Externo::Montar_Cabecalho()
{
    lbNome_Empresa = frmMain->Nome_Empresa_Atual;
    lbNumero_OP = Ordem_Processo_Texto(ID_Ordem_Producao, ID_Ordem_Producao_Processo, QStringLiteral("/"));
    rptOrdem_Beneficiamento_Externo.pageHeader().text(QStringLiteral("lbNome_Empresa")).setText(lbNome_Empresa);
    rptOrdem_Beneficiamento_Externo.titleBand().text(QStringLiteral("lbNumero_OP")).setText(QStringLiteral("Nr.: ") + lbNumero_OP);
}

// Counts the product if its type belongs to subgroup 4, and is true when the count is above zero.
// An unknown product counts 0, and an empty answer also converts to 0, so both give false.
bool TfrmPR_Ordem_Beneficiamento_Externo::Item_Subproduto(int ID_Produto)
{
    return Select_Generico_Valor_SPR(QStringLiteral("Select Count(*)  From CE_Produto  Where ID_Produto = %1"
                                                    "    and ID_Tipo_Produto In (Select ID_Tipo_Produto From CE_Tipo_Produto"
                                                    " Where ID_SubGrupo_Produto = 4)")
                                         .arg(vx::sqlNumber(ID_Produto)))
               .trimmed()
               .toInt() > 0;
}

// Opens the grouped rows, then the single destinations behind them, and last shows or hides the
// coil items. Order and process come from the fields and the company from the main window.
void TfrmPR_Ordem_Beneficiamento_Externo::Carregar_Itens_Processo()
{
    using namespace beneficiamento_externo;
    // One row per group of destinations that agree on plan, dimensions, tolerances, packing and
    // the other columns of the Group By; weights, pieces and pallets are added up, so 1.5 and 2
    // print as one row of 3.5. A column added to the select without an aggregate must go into the
    // Group By too. The left joins keep destinations without a sales order item, packing,
    // processor or responsible person. Cancelled destinations, those with no maximum weight and
    // processes in status 3 or 4 are left out.
    const QString sentenca =
        QStringLiteral(
            "Select %1 As Numero_Lote, F.Descricao_Lote, B.ID_Ordem_Producao, B.ID_Ordem_Producao_Proc_Item, B.ID_Empresa,"
            " B.Descricao_Plano_Corte, B.Observacao_Proc_Item, B.Cuidados_Proc_Item, B.ID_Produto_Filho, B.Codigo_Unidade,"
            " Sum(A.Qtde_OP_Proc_Item_Destino) As Peso, Sum(A.Qtde_Pecas_OP_ProcItem_Destino) As Pecas,"
            " Sum(A.Peso_Max_OP_Proc_Item_Destino) As Peso_Maximo, Sum(A.Qtde_Estrados_Necessarios) As Qtde_Estrados_Necessarios,"
            " C.Qtde_Processo_Prod_Lote_Pai, C.Data_Previsao_Processo, C.ID_Pedido_Compra, C.Observacao_Processo,"
            " A.Espessura_Lote_Filho, A.Largura_Lote_Filho, A.Compr_Lote_Filho, A.Tolerancia_para_Produto_Final,"
            " A.Tolerancia_Espessura_Min, A.Tolerancia_Espessura_Max, A.Tolerancia_Largura_Min, A.Tolerancia_Largura_Max,"
            " A.Tolerancia_Comprimento_Min, A.Tolerancia_Comprimento_Max, EM.Descricao_Embalagem,"
            " IsNull(D.Diametro_Interno_Min_PV, 0) As Diametro_Interno_Min_PV, IsNull(D.Diametro_Interno_Max_PV, 0) As Diametro_Interno_Max_PV,"
            " IsNull(D.Diametro_Externo_Min_PV, 0) As Diametro_Externo_Min_PV, IsNull(D.Diametro_Externo_Max_PV, 0) As Diametro_Externo_Max_PV,"
            " IsNull(D.Peso_Maximo_Rolo_PV, 0) As Peso_Maximo_Rolo_PV, T.Razao_Social, EN.Descricao_Entidade As Responsavel_Inclusao,"
            " E.Data_Ordem_Producao"
            "  From PR_Ordem_Producao_Proc_Item_Destino A"
            "  Inner Join PR_Ordem_Producao_Proc_Item B On B.ID_Ordem_Producao = A.ID_Ordem_Producao"
            " and B.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo and B.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
            "  Inner Join PR_Ordem_Producao_Processo C On C.ID_Ordem_Producao = A.ID_Ordem_Producao"
            " and C.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo"
            "  Inner Join PR_Ordem_Producao E On E.ID_Ordem_Producao = A.ID_Ordem_Producao"
            "  Inner Join CE_Lote F On F.ID_Empresa = C.ID_Empresa and F.Serie_Lote = C.Serie_Lote_Pai and F.ID_Lote = C.ID_Lote_Pai"
            "  Left Outer Join VD_Pedido_Item D On D.ID_Pedido_Venda = A.ID_Pedido_Venda and D.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
            "  Left Outer Join PG_Embalagem EM On EM.ID_Embalagem = A.ID_Embalagem"
            "  Left Outer Join PG_Terceiro T On T.ID_Terceiro = C.ID_Terceiro_Processo"
            "  Left Outer Join CA_Entidade EN On EN.ID_Entidade = E.ID_Resp_Ordem_Producao"
            "  Where A.ID_Empresa = %2    and A.ID_Ordem_Producao = %3    and A.ID_Ordem_Producao_Processo = %4"
            "    and A.ID_Resp_Cancelamento Is Null    and A.Peso_Max_OP_Proc_Item_Destino > 0"
            "    and IsNull(C.ID_Status_Processo, 0) Not In (3, 4)"
            "  Group By C.Serie_Lote_Pai, C.ID_Lote_Pai, F.Descricao_Lote, B.ID_Ordem_Producao, B.ID_Ordem_Producao_Proc_Item, B.ID_Empresa,"
            " B.Descricao_Plano_Corte, B.Observacao_Proc_Item, B.Cuidados_Proc_Item, B.ID_Produto_Filho, B.Codigo_Unidade,"
            " C.Qtde_Processo_Prod_Lote_Pai, C.Data_Previsao_Processo, C.ID_Pedido_Compra, C.Observacao_Processo,"
            " A.Espessura_Lote_Filho, A.Largura_Lote_Filho, A.Compr_Lote_Filho, A.Tolerancia_para_Produto_Final,"
            " A.Tolerancia_Espessura_Min, A.Tolerancia_Espessura_Max, A.Tolerancia_Largura_Min, A.Tolerancia_Largura_Max,"
            " A.Tolerancia_Comprimento_Min, A.Tolerancia_Comprimento_Max, EM.Descricao_Embalagem,"
            " D.Diametro_Interno_Min_PV, D.Diametro_Interno_Max_PV, D.Diametro_Externo_Min_PV, D.Diametro_Externo_Max_PV,"
            " D.Peso_Maximo_Rolo_PV, T.Razao_Social, EN.Descricao_Entidade, E.Data_Ordem_Producao"
            "  Order By B.ID_Ordem_Producao_Proc_Item, A.Espessura_Lote_Filho, A.Largura_Lote_Filho, A.Compr_Lote_Filho")
            .arg(Numero_de_Lote_Producao(QStringLiteral("C.Serie_Lote_Pai"), QStringLiteral("C.ID_Lote_Pai")),
                 vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Processo));
    // The first load opens the dataset through its provider; a later one reuses the open dataset
    // with the new select.
    if (qryPR_OP_Proc_Item.active())
        Reabrir_Tabela(qryPR_OP_Proc_Item, sentenca);
    else
        Abrir_Tabela(qryPR_OP_Proc_Item, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"), sentenca);
    // Has to be loaded before printing, since Procurar_Comprimentos_Item() searches these rows for
    // each line of the report.
    Carregar_Lotes_Filhos_Itens_Processo();

    qryPR_OP_Proc_Item.first();
    // The product of the first row decides for the whole report. The emptiness test comes first,
    // so no field is read when the process has no rows.
    const bool bobina = !qryPR_OP_Proc_Item.isEmpty() &&
                        Item_Subproduto(int(qryPR_OP_Proc_Item.fieldByName(QStringLiteral("ID_Produto_Filho"))->asInteger()));
    Band &detalhe = rptOrdem_Beneficiamento_Externo.detail();
    // Visibility is set in both directions, so loading another process brings back items that an
    // earlier one had hidden.
    for (const char *nome : kBobina)
        detalhe.item(QString::fromLatin1(nome)).setVisible(bobina);
}

// Loads the destinations one by one, with their own number, which the grouped select cannot give.
// The conditions on company, order, process, cancellation, weight and status repeat those of the
// main select and must change along with them; otherwise the lengths would include destinations
// the printed weight leaves out, or miss some it counts.
void TfrmPR_Ordem_Beneficiamento_Externo::Carregar_Lotes_Filhos_Itens_Processo()
{
    const QString sentenca =
        QStringLiteral("Select A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc_Item, A.ID_OP_Proc_Item_Destino, A.ID_Empresa,"
                       " A.Serie_Lote_Filho, A.ID_Lote_Filho, A.Espessura_Lote_Filho, A.Largura_Lote_Filho, A.Compr_Lote_Filho,"
                       " A.Tolerancia_para_Produto_Final, A.Tolerancia_Espessura_Min, A.Tolerancia_Espessura_Max,"
                       " A.Tolerancia_Largura_Min, A.Tolerancia_Largura_Max, A.Tolerancia_Comprimento_Min, A.Tolerancia_Comprimento_Max"
                       "  From PR_Ordem_Producao_Proc_Item_Destino A"
                       "  Inner Join PR_Ordem_Producao_Processo C On C.ID_Ordem_Producao = A.ID_Ordem_Producao"
                       " and C.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo"
                       "  Where A.ID_Empresa = %1    and A.ID_Ordem_Producao = %2    and A.ID_Ordem_Producao_Processo = %3"
                       "    and A.ID_Resp_Cancelamento Is Null    and A.Peso_Max_OP_Proc_Item_Destino > 0"
                       "    and IsNull(C.ID_Status_Processo, 0) Not In (3, 4)"
                       "  Order By A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc_Item, A.ID_OP_Proc_Item_Destino")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Processo));
    if (qryPR_Lote_Filho_OP_Proc_Item.active())
        Reabrir_Tabela(qryPR_Lote_Filho_OP_Proc_Item, sentenca);
    else
        Abrir_Tabela(qryPR_Lote_Filho_OP_Proc_Item, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"), sentenca);
}

// Finds the lengths for the row about to print. It depends on the current position of
// qryPR_OP_Proc_Item, which it reads but does not move.
void TfrmPR_Ordem_Beneficiamento_Externo::Procurar_Comprimentos_Item()
{
    using namespace beneficiamento_externo;
    // The destinations that make up the row: same plan, same dimensions and tolerances.
    const QString linha = chave(qryPR_OP_Proc_Item);
    QStringList destinos;
    vx::ClientDataSet &filhos = qryPR_Lote_Filho_OP_Proc_Item;
    // Walks all the destinations for every printed row, collecting the numbers of those whose key
    // equals the row's. The walk moves the position of the child dataset, so nothing else should
    // rely on it.
    for (filhos.first(); !filhos.eof(); filhos.next())
        if (chave(filhos) == linha)
            destinos << QString::number(filhos.fieldByName(QStringLiteral("ID_OP_Proc_Item_Destino"))->asInteger());
    // Adds up the quantities by length and unit over the destinations found, longest first. If
    // destinations 4 and 7 make up the row, the list becomes "In (4, 7)", and equal lengths of the
    // two print as one line. With none found the list is "0", because an empty pair of brackets is
    // not valid SQL.
    const QString sentenca =
        QStringLiteral("Select Ordem_Prod_Proc_Item_Compr, Codigo_Unidade, Sum(Qtde_Proc_Item_Compr) As Qtde_Proc_Item_Compr"
                       "  From PR_Ordem_Producao_Proc_Item_Destino_Compr"
                       "  Where ID_Empresa = %1    and ID_Ordem_Producao = %2    and ID_Ordem_Producao_Processo = %3"
                       "    and ID_Ordem_Producao_Proc_Item = %4    and ID_OP_Proc_Item_Destino In (%5)"
                       "  Group By Ordem_Prod_Proc_Item_Compr, Codigo_Unidade"
                       "  Order By Ordem_Prod_Proc_Item_Compr Desc")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Processo),
                 vx::sqlNumber(qryPR_OP_Proc_Item.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc_Item"))->asInteger()),
                 destinos.isEmpty() ? QStringLiteral("0") : destinos.join(QStringLiteral(", ")));
    // Runs once per printed row, so after the first one the dataset is already open and is just
    // given the new select.
    if (cdsComprimentos_Item.active())
        Reabrir_Tabela(cdsComprimentos_Item, sentenca);
    else
        Abrir_Tabela(cdsComprimentos_Item, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Comprimento"), sentenca);
}

// Before each main row prints: observation, care, the three ranges and its lengths.
void TfrmPR_Ordem_Beneficiamento_Externo::Preencher_Item()
{
    using namespace beneficiamento_externo;
    // The report stands on the row about to print when this runs, so q gives that row's values.
    // The items are found by name, and a name changed in Montar_Report() has to be changed here
    // too.
    const vx::ClientDataSet &q = qryPR_OP_Proc_Item;
    Band &d = rptOrdem_Beneficiamento_Externo.detail();
    d.text(QStringLiteral("lbObservacao_Item")).setText(QStringLiteral("Obs.: ") + texto(q, "Observacao_Proc_Item"));
    d.text(QStringLiteral("lbCuidados")).setText(QStringLiteral("Cuidados: ") + texto(q, "Cuidados_Proc_Item"));
    d.text(QStringLiteral("lbEspessura"))
        .setText(Faixa_Tolerancia(QStringLiteral("Espes.: "), decimal(q, "Espessura_Lote_Filho"), decimal(q, "Tolerancia_Espessura_Min"),
                                  decimal(q, "Tolerancia_Espessura_Max"), kMedida));
    d.text(QStringLiteral("lbLargura"))
        .setText(Faixa_Tolerancia(QStringLiteral("Larg.: "), decimal(q, "Largura_Lote_Filho"), decimal(q, "Tolerancia_Largura_Min"),
                                  decimal(q, "Tolerancia_Largura_Max"), kMedida));
    // A null length reads as zero, and neither prints a range. The text is still set, to empty,
    // because the item would otherwise keep the length of the row before.
    const vx::Decimal comprimento = decimal(q, "Compr_Lote_Filho");
    d.text(QStringLiteral("lbComprimento"))
        .setText(comprimento > vx::Decimal()
                     ? Faixa_Tolerancia(QStringLiteral("Compr.: "), comprimento, decimal(q, "Tolerancia_Comprimento_Min"),
                                        decimal(q, "Tolerancia_Comprimento_Max"), QStringLiteral("0.##"))
                     : QString());
    // Loaded here because the sub-detail with the lengths prints after this band; later would be
    // too late for this row.
    Procurar_Comprimentos_Item();
}

// Creates the bands and items with their positions; no data is read. Items filled by code are
// created without text, and the others are tied to a column of the item select or to an expression
// over it.
void TfrmPR_Ordem_Beneficiamento_Externo::Montar_Report()
{
    using namespace beneficiamento_externo;
    Report &r = rptOrdem_Beneficiamento_Externo;
    r.setTitle(QStringLiteral("Ordem de Beneficiamento Externa"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    // The item rows feed the title and the summary as well as the detail, which is why the main
    // select also carries columns of the order, the process and the processor.
    r.setSource(&itens_);

    Band &topo = r.pageHeader();
    topo.setHeight(8);
    topo.addText(QStringLiteral("lbNome_Empresa"), {0, 0, kLargura, 6}).setFontSize(11).setBold(true);

    Band &titulo = r.titleBand();
    titulo.setHeight(44);
    titulo.addText(QStringLiteral("lbTitulo"), {0, 0, 120, 7}, QStringLiteral("Ordem de Beneficiamento Externa")).setFontSize(12).setBold(true);
    titulo.addText(QStringLiteral("lbNumero_OP"), {130, 0, 60, 7}).setFontSize(12).setBold(true).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shortens the title's bold captions to a name, a text and an area.
    const auto rotulo = [&](const char *nome, const QString &texto, const QRectF &area) {
        titulo.addText(QString::fromLatin1(nome), area, texto).setBold(true);
    };
    rotulo("lbRotulo_Beneficiador", QStringLiteral("Beneficiador:"), {0, 9, 24, 5});
    titulo.addField(QStringLiteral("qrdbRazao_Social"), {25, 9, 165, 5}, QStringLiteral("Razao_Social"));
    rotulo("lbRotulo_Lote", QStringLiteral("Lote:"), {0, 14, 24, 5});
    titulo.addText(QStringLiteral("qrdbLote"), {25, 14, 110, 5})
        .setExpression([](const ReportContext &c) { return c.text(QStringLiteral("Numero_Lote")) + QLatin1Char('-') + c.text(QStringLiteral("Descricao_Lote")); });
    rotulo("lbRotulo_Peso", QStringLiteral("Peso:"), {136, 14, 12, 5});
    // The quantity belongs to the parent lot in the process, not to the row's summed weight; the
    // unit comes from the item and is printed after it.
    titulo.addText(QStringLiteral("qrdbPeso_Lote"), {149, 14, 41, 5}).setExpression([](const ReportContext &c) {
        return vx::formatFloat(kPeso, c.decimal(QStringLiteral("Qtde_Processo_Prod_Lote_Pai"))) + QLatin1Char(' ') +
               c.text(QStringLiteral("Codigo_Unidade"));
    });
    rotulo("lbRotulo_Pedido_Compra", QStringLiteral("Ped. Compra Gerado:"), {0, 19, 34, 5});
    // Purchase order 123 prints as "000123". A process without one gives null and stays blank
    // instead of showing zeros.
    titulo.addText(QStringLiteral("qrdbID_Pedido_Compra"), {35, 19, 30, 5}).setExpression([](const ReportContext &c) {
        const QVariant v = c.value(QStringLiteral("ID_Pedido_Compra"));
        return v.isNull() ? QString() : Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Pedido_Compra")).trimmed(), 6);
    });
    rotulo("lbRotulo_Data_OP", QStringLiteral("Data OP:"), {66, 19, 16, 5});
    titulo.addField(QStringLiteral("qrdbData_Ordem_Producao"), {83, 19, 40, 5}, QStringLiteral("Data_Ordem_Producao"));
    rotulo("lbRotulo_Responsavel", QStringLiteral("Resp. Inclusão:"), {124, 19, 26, 5});
    titulo.addField(QStringLiteral("qrdbResponsavel_Inclusao"), {151, 19, 39, 5}, QStringLiteral("Responsavel_Inclusao"));
    rotulo("lbRotulo_Previsao", QStringLiteral("Data Previsão: "), {0, 24, 26, 5});
    titulo.addField(QStringLiteral("qrdbData_Previsao_Processo"), {27, 24, 40, 5}, QStringLiteral("Data_Previsao_Processo"))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    titulo.addText(QStringLiteral("lbDados_Gerais"), {0, 31, 60, 5}, QStringLiteral("Dados Gerais")).setFontSize(10).setBold(true);
    // Bold and italic are put on a copy of the item's own font, so the family and size of the
    // report's default are kept.
    TextItem &aviso = titulo.addText(QStringLiteral("lbAviso_Nota_Fiscal"), {0, 37, kLargura, 5},
                                     QStringLiteral("\"Obrigatório informar o Número da Nossa Ordem de Beneficiamento em sua Nota Fiscal\""));
    QFont italico = aviso.font();
    italico.setBold(true);
    italico.setItalic(true);
    aviso.setFont(italico);
    titulo.addHorizontalLine(QStringLiteral("linTitulo"), 0, 43, kLargura);

    Band &d = r.detail();
    // High enough for the signature, the lowest item, which starts at 42 and is 4 high.
    d.setHeight(47);
    d.addField(QStringLiteral("qrdbDescricao_Plano_Corte"), {0, 1, kLargura, 5}, QStringLiteral("Descricao_Plano_Corte")).setBold(true);
    d.addText(QStringLiteral("lbObservacao_Item"), {0, 6, kLargura, 5}).setWordWrap(true);
    d.addText(QStringLiteral("lbCuidados"), {0, 11, kLargura, 5}).setWordWrap(true);
    d.addText(QStringLiteral("lbEspessura"), {0, 16, 60, 5});
    d.addText(QStringLiteral("lbLargura"), {62, 16, 60, 5});
    d.addText(QStringLiteral("lbComprimento"), {124, 16, 66, 5});
    // One caption and value pair of the detail band: item names, dataset column, mask, position
    // and the two widths.
    struct Valor {
        const char *rotuloNome;
        QString rotulo;
        const char *campoNome;
        const char *campo;
        QString mascara;
        double x, y, larguraRotulo, larguraValor;
    };
    // The rows at height 31 belong to the coil group. Their item names also appear in kBobina, and
    // both places must agree for the group to be hidden as a whole.
    const std::vector<Valor> valores = {
        {"lbRotulo_Peso_Item", QStringLiteral("Peso:"), "qrdbPeso", "Peso", kPeso, 0, 21, 10, 22},
        {"lbRotulo_Pecas", QStringLiteral("Peças:"), "qrdbPecas", "Pecas", kInteiro, 34, 21, 12, 14},
        {"lbRotulo_Peso_Maximo", QStringLiteral("Peso Máx. Fardo:"), "qrdbPeso_Maximo", "Peso_Maximo", kPeso, 62, 21, 28, 22},
        {"lbRotulo_Estrados", QStringLiteral("Fardos / Estrados:"), "qrdbQtde_Estrados_Necessarios", "Qtde_Estrados_Necessarios", kInteiro,
         114, 21, 30, 14},
        {"lbRotulo_Peso_Max_Rolo", QStringLiteral("Peso Max Rolo:"), "qrdbPeso_Maximo_Rolo_PV", "Peso_Maximo_Rolo_PV", kPeso, 0, 31, 25, 22},
        {"lbRotulo_Min_Int", QStringLiteral("Min:"), "qrdbDiametro_Interno_Min_PV", "Diametro_Interno_Min_PV", kMedida, 68, 31, 8, 18},
        {"lbRotulo_Max_Int", QStringLiteral("Max.:"), "qrdbDiametro_Interno_Max_PV", "Diametro_Interno_Max_PV", kMedida, 95, 31, 9, 18},
        {"lbRotulo_Min_Ext", QStringLiteral("Min:"), "qrdbDiametro_Externo_Min_PV", "Diametro_Externo_Min_PV", kMedida, 134, 31, 8, 18},
        {"lbRotulo_Max_Ext", QStringLiteral("Max.:"), "qrdbDiametro_Externo_Max_PV", "Diametro_Externo_Max_PV", kMedida, 161, 31, 9, 20},
    };
    // The value starts one unit after its caption. For "Peso:" that is 0 + 10 + 1 = 11, and with a
    // width of 22 it ends at 33, just before the next caption at 34.
    for (const Valor &v : valores) {
        d.addText(QString::fromLatin1(v.rotuloNome), {v.x, v.y, v.larguraRotulo, 5}, v.rotulo).setBold(true);
        d.addField(QString::fromLatin1(v.campoNome), {v.x + v.larguraRotulo + 1, v.y, v.larguraValor, 5}, QString::fromLatin1(v.campo))
            .setDisplayFormat(v.mascara);
    }
    d.addText(QStringLiteral("lbRotulo_Embalagem"), {0, 26, 32, 5}, QStringLiteral("Tipo de embalagem:")).setBold(true);
    d.addField(QStringLiteral("qrdbDescricao_Embalagem"), {33, 26, 100, 5}, QStringLiteral("Descricao_Embalagem"));
    // These two headings have no value of their own, so they stand outside the table, but they are
    // hidden with the coil group through kBobina.
    d.addText(QStringLiteral("lbRotulo_Diam_Int"), {50, 31, 17, 5}, QStringLiteral("Diam.Int.:")).setBold(true);
    d.addText(QStringLiteral("lbRotulo_Diam_Ext"), {122, 31, 11, 5}, QStringLiteral("Ext.:")).setBold(true);
    d.addHorizontalLine(QStringLiteral("linAssinatura"), 120, 42, 70);
    d.addText(QStringLiteral("lbAssinatura"), {120, 42, 70, 4}, QStringLiteral("Assinatura")).setAlignment(Qt::AlignHCenter);
    // The hook that makes the computed texts and the lengths follow the row being printed. It
    // captures this, so the object has to stay where it is while the report runs.
    d.beforePrint = [this](BandEvent &) { Preencher_Item(); };

    // Prints one line per length below each item. Its dataset is replaced for every item by
    // Procurar_Comprimentos_Item(), so it holds just the lengths of the current one.
    SubDetail &comprimentos = r.addSubDetail(QStringLiteral("sdComprimentos"), &comprimentos_);
    Band &c = comprimentos.band();
    c.setHeight(5);
    c.addText(QStringLiteral("lbRotulo_Compr"), {10, 0, 14, 5}, QStringLiteral("Compr.: ")).setBold(true);
    c.addField(QStringLiteral("qrdbOrdem_Prod_Proc_Item_Compr"), {25, 0, 25, 5}, QStringLiteral("Ordem_Prod_Proc_Item_Compr"))
        .setDisplayFormat(QStringLiteral("0.##"));
    c.addField(QStringLiteral("qrdbCodigo_Unidade_Compr"), {51, 0, 15, 5}, QStringLiteral("Codigo_Unidade"));
    c.addText(QStringLiteral("lbRotulo_Qtde_Compr"), {67, 0, 12, 5}, QStringLiteral("Qtde.: ")).setBold(true);
    c.addField(QStringLiteral("qrdbQtde_Proc_Item_Compr"), {80, 0, 25, 5}, QStringLiteral("Qtde_Proc_Item_Compr")).setDisplayFormat(kPeso);

    Band &resumo = r.summary();
    resumo.setHeight(12);
    resumo.addText(QStringLiteral("lbRotulo_Obs"), {0, 2, 12, 5}, QStringLiteral("OBS.:")).setBold(true);
    // The process observation can be long, so it wraps and is allowed to grow beyond its initial
    // height.
    resumo.addField(QStringLiteral("qrdbObservacao_Processo"), {13, 2, 177, 5}, QStringLiteral("Observacao_Processo")).setWordWrap(true).setAutoStretch(true);
}

// Expects the header and the rows to be loaded already, as does Imprimir(); neither loads anything
// itself.
void TfrmPR_Ordem_Beneficiamento_Externo::Visualizar()
{
    preview(rptOrdem_Beneficiamento_Externo, owner_);
}

// Sends the order to the printer without a preview. Printing of an empty report is turned off
// first, so a process with no rows left gives no blank form. A ReportError from the printing is
// left to the caller.
int TfrmPR_Ordem_Beneficiamento_Externo::Imprimir()
{
    rptOrdem_Beneficiamento_Externo.setPrintIfEmpty(false);
    return printTo(rptOrdem_Beneficiamento_Externo, QString());
}

void registerWindows_UrptPR_Ordem_de_Beneficiamento_Externo()
{
    // Registered as a runner and not as a window: the opener's properties arrive on carregador,
    // and the report is a local object that lives for the length of this call.
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TfrmPR_Ordem_Beneficiamento_Externo"), [](QWidget &carregador) {
        TfrmPR_Ordem_Beneficiamento_Externo relatorio(carregador.parentWidget());
        // The two numbers come first, because both the header and the selects are built from them.
        relatorio.ID_Ordem_Producao = vx::takeProperty(&carregador, "ID_Ordem_Producao").toInt();
        relatorio.ID_Ordem_Producao_Processo = vx::takeProperty(&carregador, "ID_Ordem_Producao_Processo").toInt();
        relatorio.Montar_Cabecalho();
        relatorio.Carregar_Itens_Processo();
        // Direct printing catches the report error here and shows its message, so it does not
        // reach the code that started the runner.
        if (vx::takeProperty(&carregador, "Imprimir_Direto").toBool()) {
            // No printer set up: the user is told, the order print already went out.
            try {
                relatorio.Imprimir();
            } catch (const ReportError &e) {
                vx::error(e.message());
            }
        } else
            relatorio.Visualizar();
        // Accepted is returned after the preview, after printing and also after a reported print
        // error, so the result does not tell whether paper came out.
        return int(QDialog::Accepted);
    });
}
