/*
 * Lays out the production-order label as a page header, with order, process, child lot and
 * barcode, over a detail band with destination, owner and product. Part of the text comes straight
 * from the table's columns; the rest is worked out at print time from the child lot's series and
 * number, through the shared lookup routines. Because the header also shows data of the current
 * record, the layout depends on each record starting its own page. Hooks run before each band to
 * fill the barcode and to hide captions that have no value.
 */
#include "client/labels/UfrmQR_Impressao_Etiqueta_Ordem_Producao.h"

#include "client/labels/UrptEtiqueta.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

using namespace vx::report;

namespace {

// Together with idLoteFilho this gives the key of the child lot, which the detail expressions pass
// to the lookups in place of the formatted Numero_Lote_Filho.
QString loteFilho(const ReportContext &c)
{
    return c.text(QStringLiteral("Serie_Lote_Filho"));
}

int idLoteFilho(const ReportContext &c)
{
    return int(c.value(QStringLiteral("ID_Lote_Filho")).toLongLong());
}

} // namespace

TfrmQR_Impressao_Etiqueta_Ordem_Producao::TfrmQR_Impressao_Etiqueta_Ordem_Producao()
    : Formulario_Etiqueta(QStringLiteral("rxMDEtiqueta_Ordem_Producao"), Caption())
{
    vx::ClientDataSet &t = Tabela();
    t.addField(QStringLiteral("ID_Ordem_Producao"), vx::FieldType::Integer);
    t.addField(QStringLiteral("ID_Ordem_Producao_Processo"), vx::FieldType::Integer);
    t.addField(QStringLiteral("Numero_Lote_Filho"), vx::FieldType::String, 20);
    t.addField(QStringLiteral("Descricao_Lote_Filho"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Numero_Lote_Pai"), vx::FieldType::String, 20);
    t.addField(QStringLiteral("Descricao_Lote_Pai"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Descricao_Destino"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Nome_Fantasia"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Volume_da_Usina_Mat_Terceiros"), vx::FieldType::String, 30);
    t.addField(QStringLiteral("Serie_Lote_Filho"), vx::FieldType::String, 1);
    t.addField(QStringLiteral("ID_Lote_Filho"), vx::FieldType::Integer);

    Report &r = Relatorio();
    // The margins leave 77 mm of height, which the header's 30 and the detail's 47 use up exactly;
    // raising one band means lowering the other.
    r.setPageSetup(PageSetup::custom(105, 79).setMargins(1, 1, 1, 1));

    Band &h = r.pageHeader();
    h.setHeight(30);
    h.addText(QStringLiteral("qrlOP_Processo"), {1, 1, 45, 4}, QStringLiteral("OP/Processo")).setBold(true);
    // The expression is evaluated while printing, so it follows the current record: order 1234 and
    // process 5 give 001234/05.
    h.addText(QStringLiteral("qrlNumero_OP_Processo"), {1, 5, 48, 8}).setFontSize(16).setBold(true).setExpression(
        [](const ReportContext &c) -> QVariant {
            return Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Ordem_Producao")), 6) + QLatin1Char('/')
                   + Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Ordem_Producao_Processo")), 2);
        });
    h.addText(QStringLiteral("qrlLote_Filho"), {1, 14, 45, 4}, QStringLiteral("Lote Filho")).setBold(true);
    h.addField(QStringLiteral("qrdbNumero_Lote_Filho"), {1, 18, 48, 11}, QStringLiteral("Numero_Lote_Filho"))
        .setFontSize(22).setBold(true);
    // The bars and the text under them are created empty; the header's hook below gives both their
    // content on each page.
    h.addBarcode(QStringLiteral("Image_Codigo_de_Barras"), {51, 2, 51, 14}, Symbology::Code128);
    h.addText(QStringLiteral("qrlCodigo_de_Barras"), {51, 17, 51, 4}).setFontSize(8).setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    h.beforePrint = [](BandEvent &e) {
        const QString lote = e.context.text(QStringLiteral("Numero_Lote_Filho"));
        e.band.barcode(QStringLiteral("Image_Codigo_de_Barras")).setText(lote);
        // An empty lot has nothing to encode, so the barcode is hidden. The text below it needs no
        // such step, since an empty text prints nothing.
        e.band.barcode(QStringLiteral("Image_Codigo_de_Barras")).setVisible(!lote.trimmed().isEmpty());
        e.band.text(QStringLiteral("qrlCodigo_de_Barras")).setText(lote);
    };

    Band &d = r.detail();
    d.setHeight(47);
    // The header prints once per page but carries the lot of one record, so a second record on the
    // same page would appear under the wrong lot and barcode.
    d.setNewPageBefore(true); // one label per page
    d.addField(QStringLiteral("qrdbNome_Fantasia"), {1, 1, 101, 6}, QStringLiteral("Nome_Fantasia")).setFontSize(12).setBold(true);
    d.addText(QStringLiteral("qrlDestino"), {1, 8, 15, 4}, QStringLiteral("Destino:")).setBold(true);
    d.addField(QStringLiteral("qrdbDescricao_Destino"), {16, 8, 86, 4}, QStringLiteral("Descricao_Destino"));
    d.addText(QStringLiteral("qrlVolume_da_Usina"), {1, 13, 38, 4}, QStringLiteral("Volume / Corrida da Usina:"));
    d.addField(QStringLiteral("qrdbVolume_da_Usina"), {39, 13, 63, 4}, QStringLiteral("Volume_da_Usina_Mat_Terceiros"));
    // The owner is looked up for the current company when the label prints, so frmMain must exist
    // by then. Without a name the whole line stays empty, and the word Proprietário does not print
    // alone.
    d.addText(QStringLiteral("qrProprietario_Lote"), {1, 18, 101, 5}).setFontSize(10).setBold(true).setExpression(
        [](const ReportContext &c) -> QVariant {
            const QString nome = Retornar_Nome_Fantasia_Proprietario_Lote(frmMain->Empresa_Atual, loteFilho(c), idLoteFilho(c));
            return nome.trimmed().isEmpty() ? QString() : QStringLiteral("Proprietário: ") + nome.trimmed();
        });
    d.addText(QStringLiteral("qrlDimensoes"), {1, 25, 30, 4}, QStringLiteral("Dimensões:")).setBold(true);
    // The description is built from the lot key and not taken from Descricao_Lote_Filho: the key
    // is formatted as a label lot, the product text is composed from it, and accents are removed
    // last.
    d.addText(QStringLiteral("qrlDescricao_Lote"), {1, 30, 101, 6}).setFontSize(12).setBold(true).setExpression(
        [](const ReportContext &c) -> QVariant {
            return Remover_Acentos(Montar_Descricao_Produto_do_Lote(Formatar_Lote_Etiqueta(loteFilho(c), idLoteFilho(c))));
        });
    d.addText(QStringLiteral("qrlData_Manufatura"), {75, 40, 27, 4}).setAlignment(Qt::AlignRight | Qt::AlignTop).setExpression(
        [](const ReportContext &c) -> QVariant {
            return Retornar_Semana_Ano_Primeiro_Movimento_Lote(loteFilho(c), idLoteFilho(c));
        });
    // The caption is fixed text and would print even beside an empty value, so both items are
    // shown or hidden together. They are set for each record, which keeps one label's state from
    // carrying over to the next.
    d.beforePrint = [](BandEvent &e) {
        const bool volume = !e.context.text(QStringLiteral("Volume_da_Usina_Mat_Terceiros")).trimmed().isEmpty();
        e.band.item(QStringLiteral("qrlVolume_da_Usina")).setVisible(volume);
        e.band.item(QStringLiteral("qrdbVolume_da_Usina")).setVisible(volume);
    };
}
