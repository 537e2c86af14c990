/*
 * Prints one loading, with a header of freight data, a block per item and a summary with totals
 * and an approval line. The constructor only lays out the bands: fields and expressions take their
 * values at print time. The required order is Ler_Propriedades, which copies the caller's values,
 * then Carregar_Itens_Carregamento, which puts them into the SQL and opens the data sets, and
 * finally Visualizar. The header values travel as constant columns of the item query, so header
 * and detail read the same data set. The runner registered at the end performs these steps in that
 * order.
 */
#include "client/invoicing/UrptFA_Carregamento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Barcode.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>

using namespace vx::report;

namespace {

// A caption and, beside it, a value (mm from the band's corner).
struct RfcRotulo {
    // Stored as UTF-8 and decoded with fromUtf8 because the captions have accents; Campo is plain
    // ASCII and is read as Latin-1.
    const char *Rotulo;
    const char *Campo;
    double x, y, Largura_Rotulo, Largura_Valor;
    // Left null for plain text, which then keeps the default format and alignment.
    const char *Formato = nullptr;
};

// The header's texts and right-aligned numbers.
const RfcRotulo kRfc_Cabecalho[] = {
    {"Placa: ", "Placa", 0, 20, 12, 20},
    {"Tipo do Caminhão: ", "Tipo_do_Caminhao", 36, 20, 28, 40},
    {"Motorista: ", "Motorista", 108, 20, 17, 65},
    {"Responsável pela Inclusão: ", "Responsavel_Inclusao", 0, 25, 40, 60},
    {"Transportadora:", "Transportadora", 104, 25, 24, 62},
    {"Tipo Distribuição:", "Tipo_Distribuicao", 0, 30, 28, 45},
    {"Cálc. por Capac. Total Carga:", "Calculo_por_Capac_Tot_de_Carga", 80, 30, 44, 10},
    {"Observação Custos Extras:", "Observacao_Custos_Extras", 0, 35, 38, 90},
    {"Custo Unitario Frete TON.:", "Custo_Unitario_Frete_Tonelada", 0, 40, 40, 20, "#,##0.00"},
    {"Alíquota ICMS Frete:", "Aliquota_ICMS_Frete", 64, 40, 32, 14, "#,##0.00"},
    {"Capacidade Total Carga:", "Capacidade_Total_de_Carga", 114, 40, 36, 20, "#,##0.000"},
    {"Custos Extras:", "Valor_Custos_Extras", 0, 45, 40, 20, "#,##0.00"},
    {"Custo Total Frete:", "Custo_Total_Frete", 64, 45, 32, 14, "#,##0.00"},
    {"Custo Total Frete com ICMS:", "Custo_Total_Frete_com_ICMS", 114, 45, 42, 20, "#,##0.00"},
};

// One block per item.
const RfcRotulo kRfc_Item[] = {
    {"Item: ", "ID_Carregamento_Item", 0, 1, 9, 10},
    {"Terceiro / Cliente: ", "Nome_Fantasia", 22, 1, 28, 60},
    {"Lote: ", "Numero_de_Lote", 112, 1, 9, 16},
    {"PV / Entrega: ", "PV_Item_Entrega", 0, 5.5, 21, 50},
    {"Qtde. Liq.: ", "Quantidade_Carregada", 74, 5.5, 17, 18, "0.000"},
    {"Qtde. Bruta: ", "Quantidade_Bruta_Carregada", 112, 5.5, 19, 18, "0.000"},
    {"Peças: ", "Qtde_Pecas_Liberada", 152, 5.5, 11, 10},
    {"Fardos: ", "Qtde_Fardos_Liberada", 152, 1, 12, 10},
    {"Loc.: ", "Descricao_Localizacao", 0, 10, 9, 40},
    {"Material Vendido: ", "Descricao_Material_PV", 52, 10, 27, 110},
    {"Cód. Mat. Cliente: ", "Codigo_Material_no_Cliente", 0, 14.5, 28, 40},
    {"Ped. Compr. Cliente: ", "Pedido_Compra_Cliente", 72, 14.5, 31, 30},
    {"Data para Entrega: ", "Data_para_Entrega", 136, 14.5, 28, 20, "dd/mm/yyyy"},
    {"Operação:", "Descricao_Entrada_Saida", 0, 19, 15, 70},
    {"Terceiro Entrega:", "Nome_Fantasia_Entrega", 92, 19, 26, 70},
};

// Creates two items for each table row: a bold caption named "qrl" plus the field name, and a
// value named "qrdb" plus the field name, starting where the caption ends. For Placa, the caption
// covers 0 to 12 mm and the value 12 to 32 mm, clear of the next caption at 36 mm. Since the names
// derive from Campo, a field can appear only once per band if the names are to stay distinct, and
// renaming it renames the items too.
void rfcRotulos(Band &banda, const RfcRotulo *rotulos, std::size_t quantos)
{
    for (std::size_t i = 0; i < quantos; ++i) {
        const RfcRotulo &r = rotulos[i];
        const QString campo = QString::fromLatin1(r.Campo);
        banda.addText(QStringLiteral("qrl") + campo, {r.x, r.y, r.Largura_Rotulo, 4}, QString::fromUtf8(r.Rotulo)).setBold(true);
        TextItem &valor = banda.addField(QStringLiteral("qrdb") + campo, {r.x + r.Largura_Rotulo, r.y, r.Largura_Valor, 4}, campo);
        if (r.Formato) {
            valor.setDisplayFormat(QString::fromLatin1(r.Formato));
            // A format beginning with "d" is a date and keeps the default alignment. The others
            // are numeric and go to the right, so that their decimals line up.
            if (r.Formato[0] != 'd')
                valor.setAlignment(Qt::AlignRight);
        }
    }
}

// The cast fixes the column's type and scale whatever the value looks like: 1234.5 with 18 and 2
// becomes "Cast(1234.5 as Decimal(18, 2))".
QString rfcNumero(const vx::Decimal &valor, int precisao, int escala)
{
    // A number literal with a full stop, whatever the workstation's format.
    return QStringLiteral("Cast(%1 as Decimal(%2, %3))").arg(vx::sqlNumber(valor))
        .arg(precisao)
        .arg(escala);
}

// The text is cut before it is quoted. Cutting the finished literal could remove its closing quote
// or split a doubled one. The same size serves for the cut and the cast, so a plate limited to 7
// becomes a VarChar(7).
QString rfcTexto(const QString &valor, int tamanho)
{
    return QStringLiteral("Cast(%1 as VarChar(%2))").arg(vx::sqlText(valor.left(tamanho))).arg(tamanho);
}

} // namespace

// Runs before any data exists, so whatever depends on the loading is given as a field name or as
// an expression evaluated while printing. Those expressions capture this, so the object must stay
// at the same address, and alive, until the preview is over.
TrptFA_Carregamento::TrptFA_Carregamento() : rows_(cdsFA_Carregamento_Item)
{
    Report &r = Rv_FA_Carregamento;
    r.setTitle(QStringLiteral("Carregamento"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    // An A4 sheet is 210 mm wide, and the 10 mm side margins leave 190 mm. Right-hand items are
    // placed back from this width, so they follow a change of margins, while the positions in the
    // tables are fixed.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    // The last row of captions starts at 45 mm and is 4 mm high, so it ends at 49; the line comes
    // at 50 and the band closes at 51. Another row in the table means moving the line and raising
    // this height.
    cabecalho.setHeight(51);
    // The barcode and the number beside it are both computed from ID_Carregamento rather than from
    // a data set field, so they always show the number used in the query.
    cabecalho.addBarcode(QStringLiteral("bcCarregamento"), {0, 0, 45, 12}, Symbology::Code128)
        .setExpression([this](const ReportContext &) { return QVariant(QString::number(ID_Carregamento)); });
    cabecalho.addText(QStringLiteral("qrlCarregamento"), {50, 1, 24, 5}, QStringLiteral("Carregamento: ")).setBold(true);
    cabecalho.addText(QStringLiteral("qrsCarregamento"), {74, 1, 20, 5}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(QString::number(ID_Carregamento));
    });
    cabecalho.addField(QStringLiteral("qrdbNome_Empresa"), {50, 7, largura - 100, 6}, QStringLiteral("Nome_Empresa"))
        .setBold(true)
        .setFontSize(11)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlPagina"), {largura - 40, 1, 15, 4}, QStringLiteral("Página:")).setBold(true);
    cabecalho.addText(QStringLiteral("qrsPagina"), {largura - 25, 1, 25, 4}).setPageNumber(QStringLiteral("%1"));
    cabecalho.addText(QStringLiteral("qrlData_Emissao"), {largura - 55, 6, 22, 4}, QStringLiteral("Data Emissão:")).setBold(true);
    cabecalho.addText(QStringLiteral("qrsData_Emissao"), {largura - 33, 6, 33, 4}).setExpression([this](const ReportContext &) {
        return QVariant(vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), emissao_));
    });
    rfcRotulos(cabecalho, kRfc_Cabecalho, std::size(kRfc_Cabecalho));
    cabecalho.addHorizontalLine(QStringLiteral("linCabecalho"), 0, 50, largura);

    Band &detalhe = r.detail();
    // The rows of the item table end at 19 + 4 = 23 mm, the separating line is at 23.5 and the
    // next block begins at 24.
    detalhe.setHeight(24);
    rfcRotulos(detalhe, kRfc_Item, std::size(kRfc_Item));
    // The width fills the gap between the lot number, which ends at 137 mm, and the right-hand
    // column at 152 mm: 190 - 137 - 40 = 13 mm, so it stops at 150.
    detalhe.addField(QStringLiteral("qrdbDescricao_Lote"), {137, 1, largura - 137 - 40, 4}, QStringLiteral("Descricao_Lote"));
    // PV_Item_Entrega is not a column of the query, so the value item that rfcRotulos made for it
    // receives an expression instead. The lookup depends on the generated "qrdb" name, and the
    // cast is valid because the item was created by addField as a TextItem. Order 1234, item 5
    // prints as "001234/05 - " followed by the delivery date and time.
    static_cast<TextItem &>(detalhe.item(QStringLiteral("qrdbPV_Item_Entrega"))).setExpression([](const ReportContext &ctx) {
        // If any of the three parts is null the whole text stays blank, so an item without a sales
        // order does not print as a padded, partly empty number.
        if (ctx.value(QStringLiteral("ID_Pedido_Venda")).isNull() || ctx.value(QStringLiteral("ID_Pedido_Venda_Item")).isNull()
            || ctx.value(QStringLiteral("Data_Entrega_Item_PV")).isNull())
            return QVariant(QString());
        return QVariant(Completar_Zeros_Esquerda(ctx.text(QStringLiteral("ID_Pedido_Venda")).trimmed(), 6) + QLatin1Char('/')
                        + Completar_Zeros_Esquerda(ctx.text(QStringLiteral("ID_Pedido_Venda_Item")).trimmed(), 2) + QStringLiteral(" - ")
                        + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), ctx.value(QStringLiteral("Data_Entrega_Item_PV")).toDateTime()));
    });
    detalhe.addHorizontalLine(QStringLiteral("linItem"), 0, 23.5, largura);

    Band &resumo = r.summary();
    resumo.setHeight(44);
    // Returns a printing expression for one column of the totals data set. It keeps only the
    // pointer campo, which works because the callers pass string literals, which live as long as
    // the program; a temporary string would not do. If the data set is closed, or the sum is null
    // because no row matched, a default Decimal is formatted instead.
    const auto total = [this](const char *campo) {
        return [this, campo](const ReportContext &) {
            const vx::Field *f = cdsTotais_FA_Carregamento.active() ? cdsTotais_FA_Carregamento.fieldByName(QString::fromLatin1(campo)) : nullptr;
            return QVariant(vx::formatFloat(QStringLiteral("0.000"), f && !f->isNull() ? f->asDecimal() : vx::Decimal()));
        };
    };
    resumo.addText(QStringLiteral("qrlTotal_Carregada"), {0, 2, 34, 4}, QStringLiteral("Total Liq. Carregada: ")).setBold(true);
    resumo.addText(QStringLiteral("qrsTotal_Carregada"), {34, 2, 20, 4}).setAlignment(Qt::AlignRight).setExpression(total("Total_Carregada"));
    resumo.addText(QStringLiteral("qrlTotal_Bruta_Carregada"), {60, 2, 36, 4}, QStringLiteral("Total Bruta Carregada: ")).setBold(true);
    resumo.addText(QStringLiteral("qrsTotal_Bruta_Carregada"), {96, 2, 20, 4}).setAlignment(Qt::AlignRight).setExpression(total("Total_Bruta_Carregada"));
    resumo.addText(QStringLiteral("qrlTotal_Fardos"), {122, 2, 22, 4}, QStringLiteral("Total Fardos:")).setBold(true);
    // Fardos and Peças come from the counters summed in Carregar_Itens_Carregamento, not from the
    // totals query. The expression reads them when printing, so the zero or old value they hold
    // during layout does not matter.
    resumo.addText(QStringLiteral("qrsTotal_Fardos"), {144, 2, 10, 4}).setAlignment(Qt::AlignRight).setExpression([this](const ReportContext &) {
        return QVariant(QString::number(totalFardos_));
    });
    resumo.addText(QStringLiteral("qrlTotal_Pecas"), {158, 2, 20, 4}, QStringLiteral("Total Peças:")).setBold(true);
    resumo.addText(QStringLiteral("qrsTotal_Pecas"), {178, 2, largura - 178, 4}).setAlignment(Qt::AlignRight).setExpression([this](const ReportContext &) {
        return QVariant(QString::number(totalPecas_));
    });
    resumo.addText(QStringLiteral("qrlObservacao_Carregamento"), {0, 8, 20, 4}, QStringLiteral("Observação:")).setBold(true);
    resumo.addText(QStringLiteral("qrsObservacao_Carregamento"), {20, 8, largura - 20, 8}).setWordWrap(true).setExpression([this](const ReportContext &) {
        // A loading that returned no row has no field value to read, so the note is then printed
        // blank.
        const vx::Field *f = cdsFA_CarregamentoObservacao.active() && !cdsFA_CarregamentoObservacao.isEmpty()
                                 ? cdsFA_CarregamentoObservacao.fieldByName(QStringLiteral("Observacao_Carregamento"))
                                 : nullptr;
        return QVariant(f ? f->asString().trimmed() : QString());
    });
    resumo.addText(QStringLiteral("qrlAprovacao"), {0, 20, largura, 6}, QStringLiteral("A P R O V A Ç Ã O"))
        .setBold(true)
        .setFontSize(11)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The 80 mm signature line is centred: half of 190 is 95, less 40 gives a start at 55 mm and
    // an end at 135. The caption below uses the same start and width, so the two have to be
    // changed together.
    resumo.addHorizontalLine(QStringLiteral("linAprovacao"), largura / 2 - 40, 37, 80);
    resumo.addText(QStringLiteral("qrlResponsavel_Aprovacao"), {largura / 2 - 40, 38, 80, 4}, QStringLiteral("Responsável Aprovação"))
        .setAlignment(Qt::AlignHCenter);
}

// Copies the header values from the dynamic properties of the calling object. The property names
// are the contract with that caller and do not always equal the column names of the query:
// Tipo_Caminhao, for example, is printed through the alias Tipo_do_Caminhao. This has to run
// before Sentenca_Itens_Carregamento, which writes the values into the SQL.
void TrptFA_Carregamento::Ler_Propriedades(const QObject &from)
{
    vx::takeProperty(&from, "ID_Carregamento", ID_Carregamento);
    // Each name is paired with the address of its member, so adding a text means one more row
    // here, besides its column in the query and its row in the header table.
    const std::pair<const char *, QString *> textos[] = {{"Placa", &Placa},
                                                         {"Transportadora", &Transportadora},
                                                         {"Motorista", &Motorista},
                                                         {"Responsavel_Inclusao", &Responsavel_Inclusao},
                                                         {"Tipo_Distribuicao", &Tipo_Distribuicao},
                                                         {"Tipo_Caminhao", &Tipo_Caminhao},
                                                         {"Calculo_por_Capacidade_Total_de_Carga", &Calculo_por_Capacidade_Total_de_Carga},
                                                         {"Tipo_Cobranca_Transporte", &Tipo_Cobranca_Transporte},
                                                         {"Observacao_Custos_Extras", &Observacao_Custos_Extras}};
    for (const auto &[nome, campo] : textos)
        vx::takeProperty(&from, nome, *campo);
    const std::pair<const char *, vx::Decimal *> numeros[] = {{"Custo_Unitario_Frete_por_Tonelada", &Custo_Unitario_Frete_por_Tonelada},
                                                              {"Aliquota_ICMS_Frete", &Aliquota_ICMS_Frete},
                                                              {"Capacidade_Total_de_Carga", &Capacidade_Total_de_Carga},
                                                              {"Valor_Custos_Extras", &Valor_Custos_Extras},
                                                              {"Custo_Total_Frete", &Custo_Total_Frete},
                                                              {"Custo_Total_Frete_com_ICMS", &Custo_Total_Frete_com_ICMS}};
    for (const auto &[nome, campo] : numeros)
        vx::takeProperty(&from, nome, *campo);
}

QString TrptFA_Carregamento::Sentenca_Itens_Carregamento() const
{
    // These columns have the same value on every row and exist so that the header can bind to them
    // by name. Each alias must match a Campo in kRfc_Cabecalho, or the field name used for
    // Nome_Empresa; renaming just one side breaks the link.
    const QString constantes =
        QStringList{rfcTexto(Retornar_Razao_Social_Empresa(frmMain->Empresa_Atual), 100) + QStringLiteral(" as Nome_Empresa"),
                    rfcTexto(Placa, 7) + QStringLiteral(" as Placa"),
                    rfcTexto(Transportadora, 60) + QStringLiteral(" as Transportadora"),
                    rfcTexto(Tipo_Caminhao, 30) + QStringLiteral(" as Tipo_do_Caminhao"),
                    rfcTexto(Tipo_Caminhao, 50) + QStringLiteral(" as Tipo_Caminhao"),
                    rfcTexto(Motorista, 40) + QStringLiteral(" as Motorista"),
                    rfcTexto(Responsavel_Inclusao, 50) + QStringLiteral(" as Responsavel_Inclusao"),
                    rfcTexto(Tipo_Distribuicao, 30) + QStringLiteral(" as Tipo_Distribuicao"),
                    rfcNumero(Custo_Unitario_Frete_por_Tonelada, 18, 2) + QStringLiteral(" as Custo_Unitario_Frete_Tonelada"),
                    rfcNumero(Aliquota_ICMS_Frete, 18, 2) + QStringLiteral(" as Aliquota_ICMS_Frete"),
                    rfcNumero(Capacidade_Total_de_Carga, 18, 3) + QStringLiteral(" as Capacidade_Total_de_Carga"),
                    rfcTexto(Calculo_por_Capacidade_Total_de_Carga, 3) + QStringLiteral(" as Calculo_por_Capac_Tot_de_Carga"),
                    rfcTexto(Tipo_Cobranca_Transporte, 50) + QStringLiteral(" as Tipo_Cobranca_Transporte"),
                    rfcNumero(Valor_Custos_Extras, 18, 2) + QStringLiteral(" as Valor_Custos_Extras"),
                    rfcTexto(Observacao_Custos_Extras, 50) + QStringLiteral(" as Observacao_Custos_Extras"),
                    rfcNumero(Custo_Total_Frete, 18, 2) + QStringLiteral(" as Custo_Total_Frete"),
                    rfcNumero(Custo_Total_Frete_com_ICMS, 18, 2) + QStringLiteral(" as Custo_Total_Frete_com_ICMS")}
            .join(QStringLiteral(", "));
    // The inner join keeps only items that have their PR_Expedicao row, while the left joins keep
    // items without a sales order or lot record. For those, the client falls back to
    // ID_Terceiro_Processo and the material description to that of the lot, but
    // Nome_Fantasia_Entrega has no fallback and stays null. Series A with lot 42 gives "A000042".
    // Max reduces the locations of a lot to a single value, as a subquery used as a column may
    // return only one.
    return QStringLiteral(
               "Select A.*, D.Pedido_Compra_Cliente,"
               " RTrim(LTrim(IsNull(B.Serie_Lote, ''))) + Right('000000' + Cast(B.ID_Lote as VarChar(6)), 6) as Numero_de_Lote,"
               " B.ID_Pedido_Venda, B.ID_Pedido_Venda_Item, B.Data_Entrega_Item_PV, C.Codigo_Material_no_Cliente,"
               " IsNull(C.Descricao_Material_PV, E.Descricao_Lote) as Descricao_Material_PV, E.Descricao_Lote, B.Qtde_Pecas_Liberada,"
               " (Select T.Nome_Fantasia From PG_Terceiro T Where T.ID_Terceiro = IsNull(D.ID_Terceiro, B.ID_Terceiro_Processo)) as Nome_Fantasia,"
               " IsNull(D.ID_Terceiro, B.ID_Terceiro_Processo) as ID_Cliente,"
               " IsNull(D.ID_Terceiro_Entrega, B.ID_Terceiro_Processo) as ID_Cliente_Entrega, B.Qtde_Fardos_Liberada,"
               " (Select Max(K.Descricao_Localizacao) From CE_Lote_Saldo S, CE_Localizacao K Where S.ID_Empresa = B.ID_Empresa"
               " and S.Serie_Lote = B.Serie_Lote and S.ID_Lote = B.ID_Lote and S.ID_Almoxarifado = B.ID_Almoxarifado"
               " and S.ID_Terceiro = B.ID_Terceiro and K.ID_Localizacao = S.ID_Localizacao) as Descricao_Localizacao,"
               " B.Data_para_Entrega, %1,"
               " (Select T.Nome_Fantasia From PG_Terceiro T Where T.ID_Terceiro = D.ID_Terceiro_Entrega) as Nome_Fantasia_Entrega,"
               " (Select Cast(O.Descricao_Entrada_Saida as VarChar(50)) From PG_Entrada_Saida O Where O.ID_Empresa = B.ID_Empresa"
               " and O.ID_Entrada_Saida = B.ID_Entrada_Saida and O.Tipo_Entrada_Saida = 'S') as Descricao_Entrada_Saida"
               " From FA_Carregamento_Item A"
               " Inner Join PR_Expedicao B On B.ID_Empresa = A.ID_Empresa and B.ID_Expedicao = A.ID_Expedicao"
               " Left Outer Join VD_Pedido_Item C On C.ID_Pedido_Venda = B.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
               " Left Outer Join VD_Pedido D On D.ID_Pedido_Venda = B.ID_Pedido_Venda"
               " Left Outer Join CE_Lote E On E.ID_Empresa = B.ID_Empresa and E.Serie_Lote = B.Serie_Lote and E.ID_Lote = B.ID_Lote"
               " Where A.ID_Carregamento = %2 and A.ID_Status_Carregamento_Item = 1"
               // The leading keys are those that split a loading into invoices: items that share them print together.
               " Order By A.ID_Carregamento, IsNull(D.ID_Terceiro, B.ID_Terceiro_Processo), IsNull(D.ID_Terceiro_Entrega, B.ID_Terceiro_Processo),"
               " D.ID_Condicao_Pagamento, D.ID_Tipo_Pedido_Venda, D.ID_Responsavel_Frete, D.ID_Tipo_Distribuicao, D.ID_Troca,"
               " B.ID_Pedido_Venda, B.ID_Pedido_Venda_Item, B.Data_Entrega_Item_PV")
        .arg(constantes, vx::sqlNumber(ID_Carregamento));
}

// Opens the items, the weight totals and the note for ID_Carregamento, then computes what the
// summary needs. It may be called again after the number changes, since the data sets are reopened
// and the counters restart.
void TrptFA_Carregamento::Carregar_Itens_Carregamento()
{
    const QString carregamento = vx::sqlNumber(ID_Carregamento);
    Abrir_Tabela(cdsFA_Carregamento_Item, QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento_Item"), Sentenca_Itens_Carregamento());
    // The status condition has to stay the same as in the item query, otherwise the totals would
    // include items that are not listed.
    Abrir_Tabela(cdsTotais_FA_Carregamento, QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento_Item"),
                 QStringLiteral("Select Cast(Sum(Quantidade_Carregada) as Decimal(18, 3)) as Total_Carregada,"
                                " Cast(Sum(Quantidade_Bruta_Carregada) as Decimal(18, 3)) as Total_Bruta_Carregada"
                                " From FA_Carregamento_Item Where ID_Carregamento = %1 and ID_Status_Carregamento_Item = 1")
                     .arg(carregamento));
    Abrir_Tabela(cdsFA_CarregamentoObservacao, QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento"),
                 QStringLiteral("Select Observacao_Carregamento From FA_Carregamento Where ID_Carregamento = ") + carregamento);
    // Fardos and Peças are columns of PR_Expedicao, which the totals query does not read, so they
    // are added up from the item rows already fetched. Without the reset, a second load would add
    // to the earlier counts.
    totalFardos_ = 0;
    totalPecas_ = 0;
    vx::ClientDataSet &ds = cdsFA_Carregamento_Item;
    for (ds.first(); !ds.eof(); ds.next()) {
        totalFardos_ += ds.fieldByName(QStringLiteral("Qtde_Fardos_Liberada"))->asInteger();
        totalPecas_ += ds.fieldByName(QStringLiteral("Qtde_Pecas_Liberada"))->asInteger();
    }
    // The loop leaves the data set at its end, so it is put back on the first row for printing.
    ds.first();
    // Taken once per load rather than in the header expression, so every page shows the same time.
    emissao_ = vx::now();
}

void TrptFA_Carregamento::Visualizar(QWidget *owner)
{
    preview(Rv_FA_Carregamento, owner);
}

void registerWindows_UrptFA_Carregamento()
{
    // Registers a function instead of a window class, since the report is not a widget. The
    // function receives the calling window, whose properties supply the data. The report is a
    // local and its expressions point to it, so Visualizar must not return while the preview still
    // needs it.
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TrptFA_Carregamento"), [](QWidget &carregador) {
        TrptFA_Carregamento relatorio;
        relatorio.Ler_Propriedades(carregador);
        {
            // The inner block ends the waiting message as soon as the data is loaded. Without it,
            // the message would last until the function returned and stay up behind or over the
            // preview.
            Mensagem_Aguarde aguarde;
            relatorio.Carregar_Itens_Carregamento();
        }
        // The preview is owned by the caller's parent, not by the calling window, which serves
        // here only as the carrier of the properties.
        relatorio.Visualizar(carregador.parentWidget());
        // The result is the same whatever was done in the preview, so it tells the caller nothing
        // about whether the report was printed.
        return int(QDialog::Accepted);
    });
}
