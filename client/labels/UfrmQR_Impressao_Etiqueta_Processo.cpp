/*
 * Builds the process label from two bands: the detail holds the lot, weight, material, next
 * process and owner, and the page footer holds the mill volume, supplier lot, barcode and
 * manufacture week. The constructor creates the table's columns and the items bound to them; hooks
 * and one expression supply what depends on a lookup or on whether a value is present. The
 * detail's hook sets the visibility of footer items, so the layout relies on the detail being
 * prepared before the footer of its page. Series and number of the lot, together with the net
 * weight, feed the barcode.
 */
#include "client/labels/UfrmQR_Impressao_Etiqueta_Processo.h"

#include "client/labels/UrptEtiqueta.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Decimal.h"

using namespace vx::report;

TfrmQR_Impressao_Etiqueta_Processo::TfrmQR_Impressao_Etiqueta_Processo()
    : Formulario_Etiqueta(QStringLiteral("rxMDEtiqueta_Processo"), Caption())
{
    vx::ClientDataSet &t = Tabela();
    t.addField(QStringLiteral("Tipo_Etiqueta"), vx::FieldType::String, 20);
    t.addField(QStringLiteral("Numero_do_Lote"), vx::FieldType::String, 20);
    t.addField(QStringLiteral("Numero_de_Fardos"), vx::FieldType::Integer);
    // Four decimals are stored, while the display format of the printed field shows three.
    t.addField(QStringLiteral("Peso_Liquido"), vx::FieldType::BCD)->setPrecision(18, 4);
    t.addField(QStringLiteral("Codigo_Unidade"), vx::FieldType::String, 20);
    t.addField(QStringLiteral("Descricao_Material"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Descricao_Proximo_Processo"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Observacao_Lote"), vx::FieldType::String, 300);
    t.addField(QStringLiteral("Descricao_Entidade_Responsavel"), vx::FieldType::String, 80);
    t.addField(QStringLiteral("Volume_da_Usina_Mat_Terceiros"), vx::FieldType::String, 30);
    t.addField(QStringLiteral("Numero_Lote_Fornecedor"), vx::FieldType::String, 20);
    t.addField(QStringLiteral("Serie_Lote"), vx::FieldType::String, 1);
    t.addField(QStringLiteral("ID_Lote"), vx::FieldType::Integer);

    Report &r = Relatorio();
    r.setPageSetup(PageSetup::custom(105, 79).setMargins(1, 1, 1, 1));

    Band &d = r.detail();
    // One label per page follows from the heights and not from a page break: of the 77 mm between
    // the margins the footer takes 24, and the 53 left hold one detail band. A detail of 26.5 mm
    // or less would let two records share a page and a single footer.
    d.setHeight(53);
    d.addText(QStringLiteral("qrlLote"), {1, 1, 30, 4}, QStringLiteral("Lote:")).setBold(true);
    d.addField(QStringLiteral("qrdbNumero_do_Lote"), {1, 5, 42, 10}, QStringLiteral("Numero_do_Lote"))
        .setFontSize(22).setBold(true).setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The two vertical lines split the top strip into lot, bale count and weight; they end at 15
    // mm, just above the horizontal line at 15.5.
    d.addVerticalLine(QStringLiteral("qrsSeparador1"), 44, 0, 15);
    d.addText(QStringLiteral("qrlNumero_de_Fardos"), {46, 1, 18, 4}, QStringLiteral("Nº Fardos:")).setBold(true);
    d.addField(QStringLiteral("qrdbNumero_de_Fardos"), {46, 7, 18, 6}, QStringLiteral("Numero_de_Fardos")).setFontSize(12);
    d.addVerticalLine(QStringLiteral("qrsSeparador2"), 65, 0, 15);
    d.addText(QStringLiteral("qrlPeso_Liquido"), {67, 1, 34, 4}, QStringLiteral("Peso Líquido:")).setBold(true);
    // The weight is right-aligned in a box that ends at 91 mm, so its digits stay next to the
    // unit, which starts at 92.
    d.addField(QStringLiteral("qrdbPeso_Liquido"), {67, 7, 24, 6}, QStringLiteral("Peso_Liquido"))
        .setDisplayFormat(QStringLiteral("#,###,##0.000")).setAlignment(Qt::AlignRight | Qt::AlignTop).setFontSize(11);
    d.addField(QStringLiteral("qrdbCodigo_Unidade"), {92, 7, 10, 6}, QStringLiteral("Codigo_Unidade")).setFontSize(11);
    d.addHorizontalLine(QStringLiteral("qrsLinha1"), 0, 15.5, 103);
    d.addText(QStringLiteral("qrlDescricao_Material"), {1, 16, 30, 4}, QStringLiteral("Descrição:")).setBold(true);
    d.addField(QStringLiteral("qrdbDescricao_Material"), {1, 20, 101, 5}, QStringLiteral("Descricao_Material")).setFontSize(10);
    d.addText(QStringLiteral("qrlProximo_Processo"), {1, 26, 40, 4}, QStringLiteral("Próximo Processo:")).setBold(true);
    d.addField(QStringLiteral("qrdbDescricao_Proximo_Processo"), {1, 30, 101, 5}, QStringLiteral("Descricao_Proximo_Processo"))
        .setFontSize(10);
    d.addText(QStringLiteral("qrlResponsavel"), {1, 36, 18, 3.5}, QStringLiteral("Responsável:")).setFontSize(7);
    d.addField(QStringLiteral("qrdbDescricao_Entidade_Responsavel"), {19, 36, 83, 3.5}, QStringLiteral("Descricao_Entidade_Responsavel"))
        .setFontSize(7);
    d.addText(QStringLiteral("qrlObservacao"), {1, 39.5, 18, 3.5}, QStringLiteral("Observação:")).setFontSize(7);
    // An observation can have 300 characters, more than one 7-point line holds, so the field wraps
    // and may grow beyond its 5 mm.
    d.addField(QStringLiteral("qrdbObservacao_Lote"), {1, 43, 101, 5}, QStringLiteral("Observacao_Lote"))
        .setFontSize(7).setWordWrap(true).setAutoStretch(true);
    TextItem &proprietario = d.addText(QStringLiteral("qrlProprietario_Lote"), {1, 48, 101, 5}).setFontSize(10).setBold(true);
    // The lookup uses the hidden lot key and the company current at print time. A lot without an
    // owner name gives an empty line instead of a bare caption.
    proprietario.setExpression([](const ReportContext &c) -> QVariant {
        const QString nome = Retornar_Nome_Fantasia_Proprietario_Lote(
            frmMain->Empresa_Atual, c.text(QStringLiteral("Serie_Lote")), int(c.value(QStringLiteral("ID_Lote")).toLongLong()));
        return nome.trimmed().isEmpty() ? QString() : QStringLiteral("Proprietário: ") + nome.trimmed();
    });

    Band &f = r.pageFooter();
    f.setHeight(24);
    f.addText(QStringLiteral("qrlVolume_da_Usina"), {1, 0, 38, 4}, QStringLiteral("Volume / Corrida da Usina:")).setFontSize(7);
    f.addField(QStringLiteral("qrdbVolume_da_Usina"), {39, 0, 63, 4}, QStringLiteral("Volume_da_Usina_Mat_Terceiros")).setFontSize(7);
    f.addText(QStringLiteral("qrlNumero_Lote_Fornecedor"), {1, 4, 38, 4}, QStringLiteral("Numero Lote Fornecedor:")).setFontSize(7);
    f.addField(QStringLiteral("qrdbNumero_Lote_Fornecedor"), {39, 4, 63, 4}, QStringLiteral("Numero_Lote_Fornecedor")).setFontSize(7);
    // The bars take 8.5 to 18.5 mm of the footer and the readable code starts at 19, so everything
    // ends at 23 of its 24 mm. The width of 70 mm leaves the right side free for the manufacture
    // week, which starts at 80.
    f.addBarcode(QStringLiteral("Image_Codigo_de_Barras"), {1, 8.5, 70, 10}, Symbology::Code128);
    f.addText(QStringLiteral("qrlCodigo_de_Barras"), {1, 19, 70, 4}).setFontSize(8);
    f.addText(QStringLiteral("qrlData_Manufatura"), {80, 19, 22, 4}).setFontSize(8).setAlignment(Qt::AlignRight | Qt::AlignTop);

    // Supplier lot and mill volume print only when the record has them.
    d.beforePrint = [&f](BandEvent &e) {
        // The hook belongs to the detail but changes the footer, whose captions are fixed text and
        // would otherwise print beside empty values. Here f refers to the report's own band and
        // not to a local object, so the capture stays valid after the constructor returns, for as
        // long as the report keeps that band.
        const bool volume = !e.context.text(QStringLiteral("Volume_da_Usina_Mat_Terceiros")).trimmed().isEmpty();
        const bool loteFornecedor = !e.context.text(QStringLiteral("Numero_Lote_Fornecedor")).trimmed().isEmpty();
        f.item(QStringLiteral("qrlVolume_da_Usina")).setVisible(volume);
        f.item(QStringLiteral("qrdbVolume_da_Usina")).setVisible(volume);
        f.item(QStringLiteral("qrlNumero_Lote_Fornecedor")).setVisible(loteFornecedor);
        f.item(QStringLiteral("qrdbNumero_Lote_Fornecedor")).setVisible(loteFornecedor);
    };
    // The footer has no bound field for these three items, so they are filled here from the record
    // of the page. The hook counts on the context still being at the record the detail printed.
    f.beforePrint = [](BandEvent &e) {
        const QString serie = e.context.text(QStringLiteral("Serie_Lote"));
        const qint64 lote = e.context.value(QStringLiteral("ID_Lote")).toLongLong();
        // The code depends on the net weight as well as on the lot, so the same lot with another
        // weight may carry another code. One string goes to both the bars and the text below them,
        // which keeps the two in agreement.
        const QString codigo = Codigo_de_Barras_Processo(serie, lote, e.context.decimal(QStringLiteral("Peso_Liquido")).toDouble());
        e.band.barcode(QStringLiteral("Image_Codigo_de_Barras")).setText(codigo);
        e.band.text(QStringLiteral("qrlCodigo_de_Barras")).setText(codigo);
        e.band.text(QStringLiteral("qrlData_Manufatura")).setText(Retornar_Semana_Ano_Primeiro_Movimento_Lote(serie, int(lote)));
    };
}
