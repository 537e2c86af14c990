/*
 * Builds the customer label as one detail band that covers the page, with positions given in
 * inches from the page corner. The constructor first creates the table's columns, then defines
 * small helpers for captions, values and right-aligned pairs, and places the items with them.
 * Nothing is looked up while printing: barcode text, manufacture week and formatted lot and order
 * numbers are expected ready in the record. The one hook decides whether the mill volume and the
 * barcode are shown.
 */
#include "client/labels/UfrmRV_Impressao_Etiqueta_Cliente.h"

using namespace vx::report;

namespace {

// Shared by net and gross weight so that both print alike, with three decimals: 12.5 shows as 12
// and 500 thousandths.
const QString kPadraoPeso = QStringLiteral("###,###,##0.000");

} // namespace

// The table has the same name as the one in the addressing form, but its columns differ, so
// records of one do not fit the other.
TfrmRV_Impressao_Etiqueta_Cliente::TfrmRV_Impressao_Etiqueta_Cliente()
    : Formulario_Etiqueta(QStringLiteral("rxMDEtiqueta_Cliente"), QStringLiteral("Report1"))
{
    vx::ClientDataSet &t = Tabela();
    const auto texto = [&t](const char *campo, int tamanho) {
        t.addField(QString::fromLatin1(campo), vx::FieldType::String, tamanho);
    };
    const auto inteiro = [&t](const char *campo) { t.addField(QString::fromLatin1(campo), vx::FieldType::Integer); };
    const auto peso = [&t](const char *campo) {
        // The weights keep four decimals in the table, one more than the label prints.
        t.addField(QString::fromLatin1(campo), vx::FieldType::BCD)->setPrecision(18, 4);
    };
    texto("Nome_Cliente", 50);
    texto("Cod_Material_Cliente", 30);
    texto("Pedido_Compra_Cliente", 30);
    texto("Codigo_Embalagem", 20);
    texto("Descricao_Material", 60);
    // The numeric keys of order, item and lot travel in the record beside their text forms; the
    // label prints Numero_Pedido_Venda and Numero_do_Lote.
    inteiro("ID_Pedido_Venda");
    inteiro("ID_Pedido_Venda_Item");
    t.addField(QStringLiteral("Data_Entrega_Item_PV"), vx::FieldType::DateTime);
    texto("Serie_Lote", 20);
    inteiro("ID_Lote");
    peso("Peso_Liquido");
    peso("Peso_Bruto");
    texto("Codigo_Unidade", 20);
    inteiro("Numero_de_Fardos");
    inteiro("Numero_de_Pecas");
    texto("Descricao_Entidade_Responsavel", 80);
    for (const char *campo : {"Numero_do_Lote", "Numero_Pedido_Venda", "Codigo_da_Peca_do_Cliente", "Cod_Materia_Prima_Cliente"})
        texto(campo, 20);
    texto("Volume_da_Usina_Mat_Terceiros", 30);
    texto("Numero_Lote_Fornecedor", 38);
    texto("Razao_Social_Empresa", 100);
    // Unlike the process label, which computes its barcode and week in the footer's hook, this one
    // takes both as finished text from whoever fills the table.
    texto("Codigo_de_Barras", 31);
    texto("Data_Manufatura", 7);

    // Page1: the label's design measures 4.25 x 3.5 inches; every position is from the page's
    // top-left corner.
    Report &r = Relatorio();
    // In millimetres the page is 107.95 by 88.9. The margins are zero so that the design's
    // coordinates, measured from the corner, can be used unchanged.
    r.setPageSetup(PageSetup::custom(4.25 * 25.4, 3.5 * 25.4).setMargins(0, 0, 0, 0));
    Band &d = r.detail();
    // The band is as high as the page, so two labels cannot share one.
    d.setHeight(3.5 * 25.4);
    d.setNewPageBefore(true);

    // Captions share one box size and an 8-point font; a call gives just the corner and the text.
    const auto legenda = [&d](const QString &nome, double esquerda, double topo, const QString &textoFixo) {
        d.addText(nome, Polegadas(esquerda, topo, 1.5, 0.14), textoFixo).setFontSize(8);
    };
    // The explicit reference return matters: callers chain further settings, such as a larger font
    // or an alignment, and these must reach the item inside the band and not a copy. A later
    // setting replaces the default of 9 points.
    const auto valor = [&d](const QString &nome, const QRectF &area, const QString &campo) -> TextItem & {
        return d.addField(nome, area, campo).setFontSize(9).setBold(true);
    };
    // A value whose right edge is given.
    const auto aDireita = [](double direita, double topo, double largura) {
        // The left edge is the right edge less the width: for 4.06 and 2.4 the box starts at 1.66
        // inches.
        return Polegadas(direita - largura, topo, largura, 0.16);
    };

    valor(QStringLiteral("dtRazao_Social_Empresa"), Polegadas(0.13, 0.14, 4.0, 0.18), QStringLiteral("Razao_Social_Empresa"))
        .setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Line positions are multiplied by 25.4 here because this call takes millimetres, while the
    // text boxes go through Polegadas.
    d.addHorizontalLine(QStringLiteral("lnCabecalho"), 0.13 * 25.4, 0.35 * 25.4, 4.0 * 25.4);
    legenda(QStringLiteral("txtDestino_Cliente"), 0.17, 0.37, QStringLiteral("Destino/Cliente"));
    valor(QStringLiteral("dtNumero_Lote_Fornecedor"), aDireita(4.06, 0.37, 2.4), QStringLiteral("Numero_Lote_Fornecedor"))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
    valor(QStringLiteral("dtNome_Cliente"), Polegadas(0.17, 0.47, 3.89, 0.3), QStringLiteral("Nome_Cliente")).setFontSize(15);
    legenda(QStringLiteral("txtCod_Material_Cliente"), 0.17, 0.80, QStringLiteral("Código Mat. Cliente"));
    valor(QStringLiteral("dtCod_Material_Cliente"), Polegadas(0.17, 0.94, 1.25, 0.16), QStringLiteral("Cod_Material_Cliente"));
    legenda(QStringLiteral("txtCodigo_da_Peca_do_Cliente"), 1.44, 0.80, QStringLiteral("Cód. Peça Cliente"));
    valor(QStringLiteral("dtCodigo_da_Peca_do_Cliente"), Polegadas(1.44, 0.94, 1.25, 0.16), QStringLiteral("Codigo_da_Peca_do_Cliente"));
    legenda(QStringLiteral("txtPedido_Compra_Cliente"), 2.71, 0.80, QStringLiteral("Ped. de Compra Cliente"));
    valor(QStringLiteral("dtPedido_Compra_Cliente"), Polegadas(2.71, 0.94, 1.35, 0.16), QStringLiteral("Pedido_Compra_Cliente"));
    legenda(QStringLiteral("txtDescricao_Material"), 0.17, 1.19, QStringLiteral("Descrição"));
    valor(QStringLiteral("dtDescricao_Material"), Polegadas(0.17, 1.32, 3.89, 0.16), QStringLiteral("Descricao_Material"));
    // This caption shares the row of Descrição and ends at 1.19 + 1.29 = 2.48 inches, exactly
    // where its value begins; the two move together.
    d.addText(QStringLiteral("txtVolume_da_Usina"), Polegadas(1.19, 1.19, 1.29, 0.16), QStringLiteral("Volume/Corrida da Usina:"))
        .setFontSize(8);
    valor(QStringLiteral("dtVolume_da_Usina"), Polegadas(2.48, 1.16, 1.58, 0.18), QStringLiteral("Volume_da_Usina_Mat_Terceiros"))
        .setFontSize(10);
    legenda(QStringLiteral("txtPV_Item"), 0.17, 1.60, QStringLiteral("PV/Item"));
    valor(QStringLiteral("dtNumero_Pedido_Venda"), Polegadas(0.17, 1.73, 1.28, 0.16), QStringLiteral("Numero_Pedido_Venda"));
    legenda(QStringLiteral("txtData_Entrega"), 1.47, 1.61, QStringLiteral("Data Entrega"));
    // The column holds date and time, and the format keeps the date alone. In this pattern mm is
    // the month, unlike Qt's own date patterns, where it means minutes.
    valor(QStringLiteral("dtData_Entrega_Item_PV"), Polegadas(1.47, 1.73, 1.5, 0.16), QStringLiteral("Data_Entrega_Item_PV"))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    legenda(QStringLiteral("txtCodigo_Embalagem"), 2.99, 1.61, QStringLiteral("Cód. Embalagem"));
    valor(QStringLiteral("dtCodigo_Embalagem"), Polegadas(2.99, 1.73, 1.07, 0.16), QStringLiteral("Codigo_Embalagem"));

    // Captions of the number row sit at 2.01 inches and their values at 2.14, both placed by their
    // right edge. With 1.15 and a width of 0.9 the first caption starts at 0.25.
    const auto legendaDireita = [&d, aDireita](const QString &nome, double direita, const QString &textoFixo) {
        d.addText(nome, aDireita(direita, 2.01, 0.9), textoFixo).setFontSize(8).setAlignment(Qt::AlignRight | Qt::AlignTop);
    };
    // Takes valor by reference, which is sound because both helpers are used just inside this
    // constructor, and returns the item so that the weights can add their display format.
    const auto valorDireita = [&valor, aDireita](const QString &nome, double direita, const QString &campo) -> TextItem & {
        return valor(nome, aDireita(direita, 2.14, 0.95), campo).setAlignment(Qt::AlignRight | Qt::AlignTop);
    };
    legendaDireita(QStringLiteral("txtPeso_Liquido"), 1.15, QStringLiteral("Peso Líquido"));
    valorDireita(QStringLiteral("dtPeso_Liquido"), 1.17, QStringLiteral("Peso_Liquido")).setDisplayFormat(kPadraoPeso);
    legendaDireita(QStringLiteral("txtPeso_Bruto"), 2.17, QStringLiteral("Peso Bruto"));
    valorDireita(QStringLiteral("dtPeso_Bruto"), 2.16, QStringLiteral("Peso_Bruto")).setDisplayFormat(kPadraoPeso);
    legendaDireita(QStringLiteral("txtNumero_de_Pecas"), 3.07, QStringLiteral("N° Peças"));
    valorDireita(QStringLiteral("dtNumero_de_Pecas"), 3.07, QStringLiteral("Numero_de_Pecas"));
    legendaDireita(QStringLiteral("txtNumero_de_Fardos"), 4.05, QStringLiteral("N° Fardos"));
    valorDireita(QStringLiteral("dtNumero_de_Fardos"), 4.06, QStringLiteral("Numero_de_Fardos"));

    legenda(QStringLiteral("txtLote"), 0.17, 2.41, QStringLiteral("Lote:"));
    valor(QStringLiteral("dtNumero_do_Lote"), Polegadas(0.57, 2.39, 1.1, 0.28), QStringLiteral("Numero_do_Lote")).setFontSize(16);
    legenda(QStringLiteral("txtCod_Materia_Prima_Cliente"), 1.72, 2.41, QStringLiteral("Cód. MP. Cliente:"));
    valor(QStringLiteral("dtCod_Materia_Prima_Cliente"), Polegadas(2.59, 2.39, 1.47, 0.16), QStringLiteral("Cod_Materia_Prima_Cliente"));
    // The bars are bound to the column, so the hook below has no text to set and deals with
    // visibility alone.
    d.addBarcode(QStringLiteral("bcCodigo_de_Barras"), Polegadas(0.17, 2.66, 2.0, 0.25), Symbology::Code128)
        .setField(QStringLiteral("Codigo_de_Barras"));
    // Placed with addField directly, because valor would make the week bold like the main values.
    d.addField(QStringLiteral("dtData_Manufatura"), Polegadas(2.68, 2.74, 1.0, 0.14), QStringLiteral("Data_Manufatura")).setFontSize(8);
    legenda(QStringLiteral("txtResponsavel"), 0.17, 3.06, QStringLiteral("Responsável:"));
    valor(QStringLiteral("dtDescricao_Entidade_Responsavel"), Polegadas(0.87, 3.06, 3.0, 0.16),
          QStringLiteral("Descricao_Entidade_Responsavel"));

    // Items are found by name, so these strings must match the names given above. Each record sets
    // the visibility afresh: the volume's fixed caption goes with its value, and a record without
    // a code prints no bars.
    d.beforePrint = [](BandEvent &e) {
        const bool volume = !e.context.text(QStringLiteral("Volume_da_Usina_Mat_Terceiros")).trimmed().isEmpty();
        e.band.item(QStringLiteral("txtVolume_da_Usina")).setVisible(volume);
        e.band.item(QStringLiteral("dtVolume_da_Usina")).setVisible(volume);
        e.band.item(QStringLiteral("bcCodigo_de_Barras"))
            .setVisible(!e.context.text(QStringLiteral("Codigo_de_Barras")).trimmed().isEmpty());
    };
}
