/*
 * Turns the server's XML reply into a packing list grouped by parent lot. The constructor declares
 * the fields of two in-memory datasets, one for the invoice header and one for its items, and
 * builds the report over the items. Carregar then copies the reply into both, driven by two tables
 * that pair each field with an XML element and a conversion, and sorts the items for the grouping.
 * The report reads the item rows directly and reaches the single header row through Cabecalho.
 * Carregar must run before Visualizar, and can run again for another reply without rebuilding the
 * layout.
 */
#include "client/invoicing/UrptFA_Romaneio_de_Retorno_de_Mercadoria.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/widgets/FieldForm.h"

#include <QDomElement>

using namespace vx::report;

namespace {

// Chooses the conversion in rrmCopiar. It has to agree with the type declared for the same field
// in the constructor: Inteiro with Integer, Decimal with BCD, Data with DateTime.
enum class RRM_Tipo { Texto,
                      Inteiro,
                      Decimal,
                      Data };

// One row of the mapping tables. Both names are plain pointers, so they must be string literals or
// something else that lives as long as the tables.
struct RRM_Campo {
    const char *campo;    // the dataset's field
    const char *elemento; // the reply's child
    RRM_Tipo tipo;
};

// Read from the direct children of the reply's root element. A new entry also needs its field
// declared in the constructor, because rrmCopiar looks it up by name.
const RRM_Campo kRRM_Cabecalho[] = {
    {"ID_Serie", "id_serie", RRM_Tipo::Texto},
    {"ID_Nota_Fiscal", "id_nota_fiscal", RRM_Tipo::Inteiro},
    {"Razao_Social_do_Cliente", "razao_social_do_cliente", RRM_Tipo::Texto},
    {"Condicao_de_Pagamento", "condicao_de_pagamento", RRM_Tipo::Texto},
    {"Responsabilidade_do_Frete", "responsabilidade_do_frete", RRM_Tipo::Texto},
    {"Valor_Total_da_NF", "valor_total_da_nf", RRM_Tipo::Decimal},
};

// Read from the children of each item element. Both names are spelled out because one can't be
// derived from the other: Qtde_Mercadoria_Retornado, for example, comes from
// quantidade_de_mercadoria_retornado. The entry invoice number is text while the symbolic one is
// an integer, which the group header later compares with zero.
const RRM_Campo kRRM_Item[] = {
    {"Razao_Social_do_Fornecedor", "razao_social_do_fornecedor", RRM_Tipo::Texto},
    {"Aviso_de_Recebimento", "aviso_de_recebimento", RRM_Tipo::Inteiro},
    {"Aviso_de_Recebimento_Item", "aviso_de_recebimento_item", RRM_Tipo::Inteiro},
    {"Serie_Nota_Fiscal_de_Entrada", "serie_nota_fiscal_de_entrada", RRM_Tipo::Texto},
    {"Numero_Nota_Fiscal_de_Entrada", "numero_nota_fiscal_de_entrada", RRM_Tipo::Texto},
    {"Data_Emissao_NF_de_Entrada", "data_emissao_nota_fiscal_de_entrada", RRM_Tipo::Data},
    {"Tipo_de_Operacao_de_Entrada", "tipo_de_operacao_de_entrada", RRM_Tipo::Texto},
    {"Razao_Social_do_Proprietario", "razao_social_do_proprietario", RRM_Tipo::Texto},
    {"Serie_Nota_Fiscal_Simbolica", "serie_nota_fiscal_simbolica", RRM_Tipo::Texto},
    {"Numero_Nota_Fiscal_Simbolica", "numero_nota_fiscal_simbolica", RRM_Tipo::Inteiro},
    {"Data_Emissao_NF_Simbolica", "data_emissao_nota_fiscal_simbolica", RRM_Tipo::Data},
    {"Numero_do_Lote_Pai", "numero_do_lote_pai", RRM_Tipo::Texto},
    {"Descricao_do_Lote_Pai", "descricao_do_lote_pai", RRM_Tipo::Texto},
    {"Qtde_Mercadoria_Retornado", "quantidade_de_mercadoria_retornado", RRM_Tipo::Decimal},
    {"Valor_de_Mercadoria_Retornado", "valor_de_mercadoria_retornado", RRM_Tipo::Decimal},
    {"Numero_do_Lote_Filho", "numero_do_lote_filho", RRM_Tipo::Texto},
    {"Descricao_do_Lote_Filho", "descricao_do_lote_filho", RRM_Tipo::Texto},
    {"Quantidade_do_Item_da_NF", "quantidade_do_item_da_nota_fiscal", RRM_Tipo::Decimal},
    {"Valor_do_Item_da_Nota_Fiscal", "valor_do_item_da_nota_fiscal", RRM_Tipo::Decimal},
    {"Pedido_de_Compra_do_Cliente", "pedido_de_compra_do_cliente", RRM_Tipo::Texto},
    {"Codigo_Material_do_Cliente", "codigo_material_do_cliente", RRM_Tipo::Texto},
};

// One reply child into its field; an empty text leaves the field empty, anything else that is
// not a number or a date in the workstation's format throws.
void rrmCopiar(vx::ClientDataSet &ds, const QDomElement &origem, const RRM_Campo &c)
{
    vx::Field *f = ds.fieldByName(QString::fromLatin1(c.campo));
    // A child that is absent gives a null element whose text is empty, so it is handled just like
    // an empty one.
    const QString texto = origem.firstChildElement(QString::fromLatin1(c.elemento)).text();
    // An empty number or date must stop here, because the conversions below would throw on it.
    // Text goes on and is stored even when empty.
    if (c.tipo != RRM_Tipo::Texto && texto.trimmed().isEmpty())
        return;
    // Only the converted types are trimmed; text keeps its spaces. An exception from a conversion
    // is not caught here or in Carregar, so it reaches Carregar's caller.
    switch (c.tipo) {
    case RRM_Tipo::Texto:
        f->setAsString(texto);
        break;
    case RRM_Tipo::Inteiro:
        f->setAsInteger(vx::strToInt(texto.trimmed()));
        break;
    case RRM_Tipo::Decimal:
        f->setAsDecimal(vx::strToDecimal(texto.trimmed()));
        break;
    case RRM_Tipo::Data:
        // An invalid QTime beside a valid date makes Qt use midnight, so the field holds the bare
        // date.
        f->setAsDateTime(QDateTime(vx::strToDate(texto.trimmed()), QTime()));
        break;
    }
}

// A date of the row as "dd/mm/yyyy", empty when there is none.
Expression rrmData(const char *campo)
{
    // The lambda keeps only the pointer and runs much later, during layout, so campo must be a
    // literal. A null field gives an invalid QDate and prints as nothing.
    return [campo](const ReportContext &c) {
        const QDate d = c.value(QString::fromLatin1(campo)).toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
}

} // namespace

// Only declares fields and builds the layout; the datasets are created in Carregar.
TrptFA_Romaneio_de_Retorno_de_Mercadoria::TrptFA_Romaneio_de_Retorno_de_Mercadoria(QWidget *owner) : owner_(owner)
{
    using FT = vx::FieldType;
    // Each entry gives name, caption, type and, where one is needed, size. The names must match
    // kRRM_Cabecalho and the names passed to Cabecalho in the layout.
    vx::declareFields(RxMDRomaneio_de_Retorno_de_Mercadoria, {{"ID_Serie", "Série", FT::String, 10},
                                                              {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer},
                                                              {"Razao_Social_do_Cliente", "Cliente", FT::String, 100},
                                                              {"Condicao_de_Pagamento", "Condição Pagamento", FT::String, 50},
                                                              {"Responsabilidade_do_Frete", "Responsável Frete", FT::String, 50},
                                                              {"Valor_Total_da_NF", "Valor Total NF", FT::BCD, 18}});
    // These names are used again in kRRM_Item, in the group key, in the sums and in the report's
    // fields, so a renamed field has to change in all of them.
    vx::declareFields(RxMDRomaneio_de_Retorno_de_Mercadoria_Item,
                      {{"Razao_Social_do_Fornecedor", "Fornecedor", FT::String, 100},
                       {"Aviso_de_Recebimento", "AR", FT::Integer},
                       {"Aviso_de_Recebimento_Item", "Item AR", FT::Integer},
                       {"Serie_Nota_Fiscal_de_Entrada", "Série", FT::String, 10},
                       {"Numero_Nota_Fiscal_de_Entrada", "Nota Fiscal", FT::String, 20},
                       {"Data_Emissao_NF_de_Entrada", "Emissão", FT::DateTime},
                       {"Tipo_de_Operacao_de_Entrada", "Tipo Operação", FT::String, 100},
                       {"Razao_Social_do_Proprietario", "Proprietário", FT::String, 100},
                       {"Serie_Nota_Fiscal_Simbolica", "Série", FT::String, 10},
                       {"Numero_Nota_Fiscal_Simbolica", "NF Simbólica", FT::Integer},
                       {"Item_Nota_Fiscal_Simbolica", "Item NF Simbólica", FT::Integer},
                       {"Data_Emissao_NF_Simbolica", "Emissão", FT::DateTime},
                       {"Numero_do_Lote_Pai", "Lote Pai", FT::String, 20},
                       {"Descricao_do_Lote_Pai", "Descrição Lote Pai", FT::String, 100},
                       {"Qtde_Mercadoria_Retornado", "Qtde. Retornada", FT::BCD, 18},
                       {"Valor_de_Mercadoria_Retornado", "Valor Retornado", FT::BCD, 18},
                       {"Numero_do_Lote_Filho", "Lote Filho", FT::String, 20},
                       {"Descricao_do_Lote_Filho", "Descrição Lote Filho", FT::String, 100},
                       {"Quantidade_do_Item_da_NF", "Qtde. Fat.", FT::BCD, 18},
                       {"Valor_do_Item_da_Nota_Fiscal", "Valor Item", FT::BCD, 18},
                       {"Pedido_de_Compra_do_Cliente", "Pedido Compra", FT::String, 50},
                       {"Codigo_Material_do_Cliente", "Cód. Mat. Cliente", FT::String, 50}});
    // Gives the decimal fields 18 digits, with two decimals for money and three for quantities.
    // The same number of decimals appears in the display formats of the report.
    for (const auto &[campo, escala] : {std::pair{"Valor_Total_da_NF", 2}, std::pair{"Qtde_Mercadoria_Retornado", 3},
                                        std::pair{"Valor_de_Mercadoria_Retornado", 2}, std::pair{"Quantidade_do_Item_da_NF", 3},
                                        std::pair{"Valor_do_Item_da_Nota_Fiscal", 2}}) {
        // Valor_Total_da_NF is the one field of this list that lives in the header dataset. The
        // string_view makes the comparison look at the characters; two const char pointers would
        // compare addresses. Another header field added to the list would need its own case here.
        vx::ClientDataSet &ds = std::string_view(campo) == "Valor_Total_da_NF" ? RxMDRomaneio_de_Retorno_de_Mercadoria
                                                                               : RxMDRomaneio_de_Retorno_de_Mercadoria_Item;
        ds.fieldByName(QString::fromLatin1(campo))->setPrecision(18, escala);
    }
    Montar_Relatorio();
}

// Loads in a fixed order: empty both datasets, write the header row, append the items, then sort.
// A document with no root gives a header row with no values and no items, without throwing,
// because lookups on a null QDomElement return null elements.
void TrptFA_Romaneio_de_Retorno_de_Mercadoria::Carregar()
{
    // Recreating the datasets keeps a second load from adding to the first. The index left by an
    // earlier load is dropped too, so that the items go in unsorted and are ordered once at the
    // end.
    for (vx::ClientDataSet *ds : {&RxMDRomaneio_de_Retorno_de_Mercadoria, &RxMDRomaneio_de_Retorno_de_Mercadoria_Item}) {
        ds->close();
        ds->setIndexFieldNames(QString());
        ds->createDataSet();
    }
    const QDomElement raiz = XML_Romaneio_de_Retorno_de_Mercadoria.documentElement();
    RxMDRomaneio_de_Retorno_de_Mercadoria.append();
    for (const RRM_Campo &c : kRRM_Cabecalho)
        rrmCopiar(RxMDRomaneio_de_Retorno_de_Mercadoria, raiz, c);
    RxMDRomaneio_de_Retorno_de_Mercadoria.post();
    // Visits only the root's own item children, in document order. Other elements between them are
    // skipped, and item elements nested deeper are not reached.
    for (QDomElement item = raiz.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        RxMDRomaneio_de_Retorno_de_Mercadoria_Item.append();
        for (const RRM_Campo &c : kRRM_Item)
            rrmCopiar(RxMDRomaneio_de_Retorno_de_Mercadoria_Item, item, c);
        RxMDRomaneio_de_Retorno_de_Mercadoria_Item.post();
    }
    // The grouping depends on this order. The report starts a new group when the parent lot
    // changes, so a lot whose rows were not adjacent would print as several groups, each with its
    // own partial sums.
    RxMDRomaneio_de_Retorno_de_Mercadoria_Item.setIndexCaseInsensitive(true);
    RxMDRomaneio_de_Retorno_de_Mercadoria_Item.setIndexFieldNames(QStringLiteral("Numero_do_Lote_Pai"));
    // Appending left the cursor on the last item read, so it goes back to the top of the sorted
    // rows.
    RxMDRomaneio_de_Retorno_de_Mercadoria_Item.first();
}

// Gives the display text of a field of the header row, or an empty string when nothing is loaded,
// so that the report can still be laid out before Carregar.
QString TrptFA_Romaneio_de_Retorno_de_Mercadoria::Cabecalho(const char *Campo) const
{
    const vx::ClientDataSet &ds = RxMDRomaneio_de_Retorno_de_Mercadoria;
    return ds.active() && !ds.isEmpty() ? ds.fieldByName(QString::fromLatin1(Campo))->displayText() : QString();
}

// Builds the layout once. Positions are in millimetres across the 190 that the 10 margins leave on
// A4 portrait. The invoice data goes in the title band, the entry invoice in the group header,
// each child lot in the detail and the sums in the group footer.
void TrptFA_Romaneio_de_Retorno_de_Mercadoria::Montar_Relatorio()
{
    Report &r = qrpRomaneio_de_Retorno_de_Mercadoria;
    r.setTitle(QStringLiteral("Romaneio de Retorno de Mercadoria"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 10, 10, 10));
    r.setSource(&itens_);
    // Captions carry accents and are read as UTF-8, while item names are plain ASCII. The item is
    // returned so that a caller can go on formatting it.
    const auto rotulo = [](Band &b, const char *nome, const QRectF &ret, const char *texto) -> TextItem & {
        return b.addText(QString::fromLatin1(nome), ret, QString::fromUtf8(texto)).setBold(true);
    };
    // The report's rows come from the item dataset, so a plain addField would look for these
    // fields in the wrong place. The expression asks Cabecalho instead, at layout time, and campo
    // must be a literal because only its pointer is kept.
    const auto campoCabecalho = [this](Band &b, const char *nome, const QRectF &ret, const char *campo) -> TextItem & {
        return b.addText(QString::fromLatin1(nome), ret).setExpression([this, campo](const ReportContext &) { return Cabecalho(campo); });
    };

    Band &cab = r.pageHeader();
    cab.setHeight(8);
    cab.addText(QStringLiteral("qrlTitulo"), {0, 0, 190, 6}, QStringLiteral("Romaneio de Retorno de Mercadoria"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);

    Band &titulo = r.titleBand();
    titulo.setHeight(24);
    rotulo(titulo, "qrlNota_Fiscal", {0, 1, 35, 4.5}, "Nota Fiscal");
    campoCabecalho(titulo, "qrdbID_Nota_Fiscal", {36, 1, 40, 4.5}, "ID_Nota_Fiscal");
    rotulo(titulo, "qrlCliente", {0, 6, 35, 4.5}, "Cliente");
    campoCabecalho(titulo, "qrdbRazao_Social_do_Cliente", {36, 6, 154, 4.5}, "Razao_Social_do_Cliente");
    rotulo(titulo, "qrlCondicao_Pagamento", {0, 11, 35, 4.5}, "Condição Pagamento");
    campoCabecalho(titulo, "qrdbCondicao_de_Pagamento", {36, 11, 154, 4.5}, "Condicao_de_Pagamento");
    rotulo(titulo, "qrlResponsavel_Frete", {0, 16, 35, 4.5}, "Responsável Frete");
    campoCabecalho(titulo, "qrdbResponsabilidade_do_Frete", {36, 16, 60, 4.5}, "Responsabilidade_do_Frete");
    rotulo(titulo, "qrlValor_Total_NF", {100, 16, 35, 4.5}, "Valor Total NF");
    // Formats the decimal itself instead of using Cabecalho, so that the value shows thousands
    // separators and two decimals: 1234.5 prints with the decimals 50. It repeats Cabecalho's
    // guard against an empty dataset.
    titulo.addText(QStringLiteral("qrdbValor_Total_da_NF"), {136, 16, 40, 4.5}).setExpression([this](const ReportContext &) {
        const vx::ClientDataSet &ds = RxMDRomaneio_de_Retorno_de_Mercadoria;
        return ds.active() && !ds.isEmpty()
                   ? vx::formatFloat(QStringLiteral("###,###,##0.00"), ds.fieldByName(QStringLiteral("Valor_Total_da_NF"))->asDecimal())
                   : QString();
    });

    // One group per parent lot. The header prints once, with the values of the row that opens the
    // group, so the entry invoice, supplier and owner shown are those of the lot's first item.
    Group &grupo = r.addGroup(QStringLiteral("Banda_Agrupamento"));
    grupo.setKeyField(QStringLiteral("Numero_do_Lote_Pai"));
    Band &g = grupo.header();
    g.setHeight(28);
    g.addText(QStringLiteral("qrlNF_de_Entrada"), {0, 1, 190, 4.5}, QStringLiteral("NF de Entrada")).setBold(true).setFill(QColor(220, 220, 220));
    rotulo(g, "qrlSerie_Entrada", {0, 6, 10, 4.5}, "Serie");
    g.addField(QStringLiteral("qrdbSerie_Nota_Fiscal_de_Entrada"), {11, 6, 12, 4.5}, QStringLiteral("Serie_Nota_Fiscal_de_Entrada"));
    rotulo(g, "qrlNota_Fiscal_Entrada", {24, 6, 20, 4.5}, "Nota Fiscal");
    g.addField(QStringLiteral("qrdbNumero_Nota_Fiscal_de_Entrada"), {45, 6, 20, 4.5}, QStringLiteral("Numero_Nota_Fiscal_de_Entrada"));
    rotulo(g, "qrlEmissao_Entrada", {66, 6, 15, 4.5}, "Emissao");
    g.addText(QStringLiteral("qrdbData_Emissao_NF_de_Entrada"), {82, 6, 20, 4.5}).setExpression(rrmData("Data_Emissao_NF_de_Entrada"));
    rotulo(g, "qrlFornecedor", {103, 6, 20, 4.5}, "Fornecedor");
    g.addField(QStringLiteral("qrdbRazao_Social_do_Fornecedor"), {124, 6, 66, 4.5}, QStringLiteral("Razao_Social_do_Fornecedor"));
    rotulo(g, "qrlTipo_Operacao", {0, 11, 25, 4.5}, "Tipo Operação");
    g.addField(QStringLiteral("qrdbTipo_de_Operacao_de_Entrada"), {26, 11, 100, 4.5}, QStringLiteral("Tipo_de_Operacao_de_Entrada"));
    rotulo(g, "qrlAR_Item", {128, 11, 18, 4.5}, "AR / Item");
    // Notice 57, item 3 prints as 000057/03.
    g.addText(QStringLiteral("qrdbAR_Item"), {147, 11, 43, 4.5}).setExpression([](const ReportContext &c) {
        return Preencher_Zeros_Esquerda(c.text(QStringLiteral("Aviso_de_Recebimento")), 6) + QLatin1Char('/')
               + Preencher_Zeros_Esquerda(c.text(QStringLiteral("Aviso_de_Recebimento_Item")), 2);
    });
    rotulo(g, "qrlSerie_Simbolica", {0, 16, 10, 4.5}, "Série");
    g.addField(QStringLiteral("qrdbSerie_Nota_Fiscal_Simbolica"), {11, 16, 12, 4.5}, QStringLiteral("Serie_Nota_Fiscal_Simbolica"));
    rotulo(g, "qrlNF_Simbolica", {24, 16, 22, 4.5}, "NF Simbólica");
    g.addField(QStringLiteral("qrdbNumero_Nota_Fiscal_Simbolica"), {47, 16, 18, 4.5}, QStringLiteral("Numero_Nota_Fiscal_Simbolica"));
    rotulo(g, "qrlEmissao_Simbolica", {66, 16, 15, 4.5}, "Emissão");
    g.addText(QStringLiteral("qrdbData_Emissao_NF_Simbolica"), {82, 16, 20, 4.5}).setExpression(rrmData("Data_Emissao_NF_Simbolica"));
    rotulo(g, "qrlProprietario", {103, 16, 20, 4.5}, "Proprietário");
    g.addField(QStringLiteral("qrdbRazao_Social_do_Proprietario"), {124, 16, 66, 4.5}, QStringLiteral("Razao_Social_do_Proprietario"));
    rotulo(g, "qrlLote_Pai", {0, 21, 18, 4.5}, "Lote Pai:");
    g.addField(QStringLiteral("qrdbNumero_do_Lote_Pai"), {19, 21, 20, 4.5}, QStringLiteral("Numero_do_Lote_Pai"));
    g.addField(QStringLiteral("qrdbDescricao_do_Lote_Pai"), {40, 21, 150, 4.5}, QStringLiteral("Descricao_do_Lote_Pai"));
    // The symbolic invoice's captions and values show only for what the row has.
    g.beforePrint = [](BandEvent &e) {
        // Each of the three values is judged alone. A row with series 1, number 0 and no date
        // shows the series with its caption and hides the other two pairs.
        const bool serie = !e.context.text(QStringLiteral("Serie_Nota_Fiscal_Simbolica")).trimmed().isEmpty();
        // A null number converts to 0, so absent and zero are both hidden.
        const bool numero = e.context.value(QStringLiteral("Numero_Nota_Fiscal_Simbolica")).toLongLong() > 0;
        const QDate data = e.context.value(QStringLiteral("Data_Emissao_NF_Simbolica")).toDate();
        // 30 December 1899 is day zero of Delphi's TDateTime, which is how an empty date can
        // arrive; it counts as no date.
        const bool emissao = data.isValid() && data > QDate(1899, 12, 30);
        for (const auto &[rotuloNome, valorNome, visivel] :
             {std::tuple{"qrlSerie_Simbolica", "qrdbSerie_Nota_Fiscal_Simbolica", serie},
              std::tuple{"qrlNF_Simbolica", "qrdbNumero_Nota_Fiscal_Simbolica", numero},
              std::tuple{"qrlEmissao_Simbolica", "qrdbData_Emissao_NF_Simbolica", emissao}}) {
            // The names must be exactly those given to the items above. The same items serve every
            // group, so visibility is set both ways: a caption hidden for one lot has to come back
            // for the next.
            e.band.text(QString::fromLatin1(rotuloNome)).setVisible(visivel);
            e.band.text(QString::fromLatin1(valorNome)).setVisible(visivel);
        }
    };

    // Holds two lines of text. The second starts at 5.2 and is 4.5 high, so it ends at 9.7, just
    // inside the band's height of 10.
    Band &d = r.detail();
    d.setHeight(10);
    d.addText(QStringLiteral("qrlLote_Filho"), {0, 0.5, 20, 4.5}, QStringLiteral("Lote Filho: ")).setBold(true);
    d.addField(QStringLiteral("qrdbNumero_do_Lote_Filho"), {21, 0.5, 18, 4.5}, QStringLiteral("Numero_do_Lote_Filho"));
    d.addField(QStringLiteral("qrdbDescricao_do_Lote_Filho"), {40, 0.5, 70, 4.5}, QStringLiteral("Descricao_do_Lote_Filho"));
    d.addText(QStringLiteral("qrlQtde_Fat"), {111, 0.5, 17, 4.5}, QStringLiteral("Qtde. Fat.:")).setBold(true);
    // Right-aligned to end at 128 + 22 = 150, where the quantity total in the group footer also
    // ends.
    d.addField(QStringLiteral("qrdbQuantidade_do_Item_da_NF"), {128, 0.5, 22, 4.5}, QStringLiteral("Quantidade_do_Item_da_NF"))
        .setDisplayFormat(QStringLiteral("#,###,###,##0.000"))
        .setAlignment(Qt::AlignRight);
    d.addText(QStringLiteral("qrlValor_Retornado"), {151, 0.5, 22, 4.5}, QStringLiteral("Valor Retornado:")).setBold(true);
    d.addField(QStringLiteral("qrdbValor_de_Mercadoria_Retornado"), {173, 0.5, 17, 4.5}, QStringLiteral("Valor_de_Mercadoria_Retornado"))
        .setDisplayFormat(QStringLiteral("###,###,##0.00"))
        .setAlignment(Qt::AlignRight);
    d.addText(QStringLiteral("qrlPedido_Compra"), {21, 5.2, 24, 4.5}, QStringLiteral("Pedido Compra:")).setBold(true);
    d.addField(QStringLiteral("qrdbPedido_de_Compra_do_Cliente"), {46, 5.2, 50, 4.5}, QStringLiteral("Pedido_de_Compra_do_Cliente"));
    d.addText(QStringLiteral("qrlCod_Mat_Cliente"), {97, 5.2, 30, 4.5}, QStringLiteral("Cód. Mat. Cliente:")).setBold(true);
    d.addField(QStringLiteral("qrdbCodigo_Material_do_Cliente"), {128, 5.2, 62, 4.5}, QStringLiteral("Codigo_Material_do_Cliente"));

    // Both sums have group scope and so start again at each parent lot. The footer refers to them
    // by these identifiers.
    r.addSum(QStringLiteral("totQuantidade"), QStringLiteral("Quantidade_do_Item_da_NF"), TotalScope::Group, &grupo);
    r.addSum(QStringLiteral("totValor_Retornado"), QStringLiteral("Valor_de_Mercadoria_Retornado"), TotalScope::Group, &grupo);
    Band &rodape = grupo.footer();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, 190);
    // Built by an expression because the caption contains the entry invoice's number: number 12345
    // gives "Total NF 12345 : ".
    rodape.addText(QStringLiteral("qrlTotal_NF"), {40, 1.5, 70, 4.5}).setExpression([](const ReportContext &c) {
                                                                         return QStringLiteral("Total NF ") + c.text(QStringLiteral("Numero_Nota_Fiscal_de_Entrada")) + QStringLiteral(" : ");
                                                                     })
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    // Covers the width of the detail's caption and value together, so both right edges agree: 111
    // + 39 = 150 here, and 151 + 39 = 190 for the value returned.
    rodape.addText(QStringLiteral("qrlTotal_Quantidade"), {111, 1.5, 39, 4.5})
        .setTotal(QStringLiteral("totQuantidade"))
        .setDisplayFormat(QStringLiteral("#,###,###,##0.000"))
        .setAlignment(Qt::AlignRight)
        .setBold(true);
    rodape.addText(QStringLiteral("qrlTotal_Valor_Retornado"), {151, 1.5, 39, 4.5})
        .setTotal(QStringLiteral("totValor_Retornado"))
        .setDisplayFormat(QStringLiteral("#,###,###,##0.00"))
        .setAlignment(Qt::AlignRight)
        .setBold(true);
}

// Nothing needs preparing before the preview, since every expression reads the datasets during
// layout. They hold whatever the last Carregar put there.
void TrptFA_Romaneio_de_Retorno_de_Mercadoria::Visualizar()
{
    preview(qrpRomaneio_de_Retorno_de_Mercadoria, owner_);
}
