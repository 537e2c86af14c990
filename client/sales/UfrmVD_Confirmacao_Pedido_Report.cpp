/*
 * Builds the printed order confirmation and shows it in a preview window. The constructor lays out
 * the bands once; texts that depend on the order are expressions, read from the current row or
 * from the object's public fields when the pages are laid out. Before each item's band prints,
 * Montar_Detalhe fetches that item's deliveries and lengths from the server and resizes the band
 * to fit them. The order of calls is to set the public fields, open the rows with Abrir, then call
 * Visualizar, which produces the layout and blocks until the preview closes.
 */
#include "client/sales/UfrmVD_Confirmacao_Pedido_Report.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"

#include "platform/format/EditMask.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QDomDocument>

using namespace vx::report;

namespace ConfirmacaoPedidoRelatorio {

double u(double unidades) { return unidades * TfrmVD_Confirmacao_Pedido_Report::kUnidade; }

// Formats a quantity that arrives as text with three decimals. Blank text is formatted as a number
// too, so a caller that wants nothing printed for a missing quantity must test for it first, as
// Linha_Entrega does.
QString quantidadeConfirmacao(const QString &texto)
{
    return vx::formatFloat(QStringLiteral("#,##0.000"), vx::strToDecimalDef(texto));
}

// The rows of a generic select's reply, each as its children's texts by element name.
QList<QHash<QString, QString>> linhasResposta(const QString &resposta)
{
    QList<QHash<QString, QString>> linhas;
    QDomDocument xml;
    // An empty reply or one that is not well-formed XML gives an empty list, which the caller
    // handles exactly like an item without deliveries or lengths.
    if (resposta.trimmed().isEmpty() || !xml.setContent(resposta))
        return linhas;
    for (QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        // Keys are the tag names exactly as they arrive, and the lookup is case-sensitive:
        // Montar_Detalhe asks for lower-case names. A column missing from the row reads as an
        // empty string, and if a tag is repeated the last one wins.
        QHash<QString, QString> linha;
        for (QDomElement c = item.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            linha.insert(c.tagName(), c.text());
        linhas << linha;
    }
    return linhas;
}

// Layout of the detail band (mm, a printable width of 190).
constexpr double kXTolerancia = 96, kLarguraTolerancia = 44, kAlturaTolerancia = 17;
// The tolerance box ends at 96 + 44 = 140 mm, so the delivery box starts 2 mm further on and ends
// at 142 + 48 = 190, the right edge of the printable area.
constexpr double kXEntrega = 142, kLarguraEntrega = 48;
// Equal to kMargem_Box, and the two must change together: the delivery title starts at 1.5 mm with
// a height of u(13) - 0.5, so it ends at 1 + u(13), exactly where the delivery memo begins.
constexpr double kAlturaTitulo = 13; // units: the boxes' titles

} // namespace ConfirmacaoPedidoRelatorio

using namespace ConfirmacaoPedidoRelatorio;

// The rows are built on the dataset, which works because the dataset is declared before them in
// the class. The report is given a pointer to the rows and many expressions capture this, so the
// object has to stay at the same address while the report is in use.
TfrmVD_Confirmacao_Pedido_Report::TfrmVD_Confirmacao_Pedido_Report(QWidget *owner) : owner_(owner), rows_(cdsVD_Confirmacao_Pedido)
{
    Report &r = qrpVD_Confirmacao_Pedido;
    r.setTitle(QStringLiteral("Confirmação do Pedido de Vendas"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 10, 10, 10));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    // 210 mm less two margins of 10 gives 190. Full-width items follow this value, but the fixed
    // positions of the detail and the split texts of the title assume 190 and would need changing
    // along with the margins.
    const double largura = r.pageSetup().printableRect().width();
    // Makes an expression that prints a field's trimmed text. It keeps the bare pointer, not a
    // copy of the name, so the argument must be a string literal or something else that outlives
    // the report.
    const auto texto = [](const char *campo) {
        return [campo](const ReportContext &c) { return QVariant(c.text(QString::fromLatin1(campo)).trimmed()); };
    };

    // ---- Title ----
    Band &titulo = r.titleBand();
    // The rows below advance y to 62 mm, where the closing line is drawn, leaving 10 mm of space
    // before the first item. Rows added to the title have to fit in this height or raise it.
    titulo.setHeight(72);
    double y = 0;
    titulo.addText(QStringLiteral("qrlEmpresa"), {0, y, largura, 6}).setFontSize(12).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(Empresa);
    });
    y += 8;
    titulo.addText(QStringLiteral("qrlNumero_Pedido"), {0, y, largura, 6}).setFontSize(11).setBold(true).setAlignment(Qt::AlignHCenter)
        .setExpression([](const ReportContext &c) {
            return QVariant(QStringLiteral("CONFIRMAÇÃO DE PEDIDO DE VENDA Nro: ")
                            + Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Pedido_Venda")), 6));
        });
    y += 7;
    titulo.addText(QStringLiteral("qrlData_Emissao"), {0, y, largura, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Data de Emissão do Pedido: ") + c.text(QStringLiteral("Data_Emissao_PV")).left(10));
    });
    y += 6;
    titulo.addText(QStringLiteral("qrlTexto1"), {0, y, largura, 4},
                   QStringLiteral("Estamos enviando este documento para confirmação do pedido solicitado junto a nossa área de vendas."));
    y += 4;
    // The sentence is split in two items, 150 + 40 mm wide, only because the deadline at its end
    // is bold.
    titulo.addText(QStringLiteral("qrlTexto2"), {0, y, 150, 4},
                   QStringLiteral("Caso haja alguma diferença entre este documento e o pedido realizado, favor responder no prazo máximo de "));
    titulo.addText(QStringLiteral("qrlTexto_Prazo"), {150, y, 40, 4}, QStringLiteral("24 Horas.")).setBold(true);
    y += 4;
    titulo.addText(QStringLiteral("qrlTexto3"), {0, y, largura, 4},
                   QStringLiteral("Se este documento não for retornado dentro deste prazo, o pedido será considerado como ACEITO."));
    y += 7;
    titulo.addText(QStringLiteral("qrlCliente"), {0, y, largura, 4}).setBold(true).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Cliente: ") + c.text(QStringLiteral("Razao_Social")).trimmed() + Gerar_Espacos(10)
                        + Documento(c.text(QStringLiteral("Tipo_de_Pessoa")), c.text(QStringLiteral("CNPJ_CPF"))));
    });
    y += 5;
    titulo.addText(QStringLiteral("qrlContato"), {0, y, largura, 4}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("A/C: ") + Contato);
    });
    y += 5;
    titulo.addText(QStringLiteral("qrlCondicao_Pagamento"), {0, y, largura, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Condição de Pagamento: ") + c.text(QStringLiteral("Descricao_Resu_Cond_Pagto")).trimmed());
    });
    y += 5;
    titulo.addText(QStringLiteral("qrlTerceiro_Entrega"), {0, y, largura, 4}).setExpression([](const ReportContext &c) {
        const QString entrega = c.text(QStringLiteral("Terceiro_de_Entrega")).trimmed();
        // Documento returns a label even for an empty number, so without this test an order with
        // no separate delivery party would print a bare CNPJ caption. The row keeps its space in
        // the band either way.
        if (entrega.isEmpty())
            return QVariant(QString());
        return QVariant(QStringLiteral("Terceiro de Entrega: ") + entrega + Gerar_Espacos(10)
                        + Documento(c.text(QStringLiteral("Tipo_Pessoa_Terceiro_de_Entrega")),
                                    c.text(QStringLiteral("CNPJ_CPF_Terceiro_de_Entrega"))));
    });
    y += 5;
    titulo.addText(QStringLiteral("qrlTel"), {0, y, 8, 4}, QStringLiteral("Tel:")).setBold(true);
    titulo.addText(QStringLiteral("qrlTelefone"), {8, y, 50, 4}).setExpression([this](const ReportContext &) { return QVariant(Telefone); });
    titulo.addText(QStringLiteral("qrlFax_Rotulo"), {62, y, 8, 4}, QStringLiteral("Fax:")).setBold(true);
    titulo.addText(QStringLiteral("qrlFax"), {70, y, 50, 4}).setExpression([this](const ReportContext &) { return QVariant(Fax); });
    titulo.addText(QStringLiteral("qrlPedido_Compra"), {122, y, 68, 4}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Pedido de Compra: ") + Pedido_Compra.trimmed());
    });
    y += 6;
    titulo.addHorizontalLine(QStringLiteral("qrlLinha_Titulo"), 0, y, largura);

    // ---- Detail: one item ----
    Band &detalhe = r.detail();
    // Only the starting height; Montar_Detalhe sets the real one for each item, never below this.
    detalhe.setHeight(u(Tamanho_Minimo_Banda_Detalhe));
    detalhe.addText(QStringLiteral("qrlItem"), {0, 1, 90, 4}).setBold(true).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Item: ") + Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Pedido_Venda_Item")), 3));
    });
    detalhe.addText(QStringLiteral("qrlDescricao"), {0, 5, 94, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Descrição: ") + c.text(QStringLiteral("Descricao_Material_PV")).trimmed());
    });
    detalhe.addText(QStringLiteral("qrlQuantidade"), {0, 9, 94, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Quantidade: ") + vx::formatFloat(QStringLiteral("#,##0.000"), c.decimal(QStringLiteral("Qtde_Total_Pedida_Item_PV")))
                        + QLatin1Char(' ') + c.text(QStringLiteral("Codigo_Unidade_PV")).trimmed());
    });
    detalhe.addText(QStringLiteral("qrlPreco_Unitario"), {0, 13, 94, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Preço Unitário: ")
                        + vx::formatFloat(QStringLiteral("\"R$ \"#,##0.00000"), c.decimal(QStringLiteral("Valor_Unitario_Item_PV"))));
    });
    detalhe.addText(QStringLiteral("qrlQtde_Pecas"), {0, 17, 20, 4}, QStringLiteral("Qtde.Peças:"));
    detalhe.addText(QStringLiteral("qrdbQtde_Pecas"), {20, 17, 30, 4}).setExpression(texto("Qtde_Pecas_Item_PV"));
    detalhe.addText(QStringLiteral("qrlCodigo_Material"), {0, 21, 46, 4}, QStringLiteral("Código do Material no Cliente:"));
    detalhe.addText(QStringLiteral("qrdbCodigo_Material"), {46, 21, 48, 4}).setExpression(texto("Codigo_Material_no_Cliente"));

    detalhe.addBox(QStringLiteral("qrsBox_Tolerancia"), {kXTolerancia, 1, kLarguraTolerancia, kAlturaTolerancia});
    detalhe.addText(QStringLiteral("qrlTolerancias"), {kXTolerancia + 1, 1.5, kLarguraTolerancia - 2, 3.5}, QStringLiteral("Tolerâncias (*)"))
        .setBold(true);
    // Each entry gives the caption, the suffix of the label's item name and the fields holding the
    // lower and upper tolerance. The field names must match the dataset's columns, since they
    // serve both to read the values and to name the items.
    const struct {
        const char *rotulo, *nome, *minimo, *maximo;
    } tolerancias[] = {{"Esp.", "Espessura", "Espessura_Minimo_PV", "Espessura_Maximo_PV"},
                       {"Larg.", "Largura", "Largura_Minimo_PV", "Largura_Maximo_PV"},
                       {"Comp.", "Comprimento", "Comprimento_Minimo_PV", "Comprimento_Maximo_PV"}};
    // The three rows start at 5.5, 9.3 and 13.1 mm; the last ends at 16.6, inside the box that
    // ends at 18. A fourth row would need a taller box.
    double yt = 5.5;
    for (const auto &t : tolerancias) {
        const QString nome = QString::fromLatin1(t.nome);
        detalhe.addText(QStringLiteral("qrl") + nome, {kXTolerancia + 1, yt, 11, 3.5}, QString::fromLatin1(t.rotulo));
        // Captured by copy in the expressions below, which run long after this loop has ended.
        const QString minimo = QString::fromLatin1(t.minimo), maximo = QString::fromLatin1(t.maximo);
        detalhe.addText(QStringLiteral("qrdb") + minimo, {kXTolerancia + 12, yt, 15, 3.5}).setAlignment(Qt::AlignRight)
            .setExpression([minimo](const ReportContext &c) { return QVariant(Texto_Tolerancia(c.value(minimo), QStringLiteral("-"))); });
        detalhe.addText(QStringLiteral("qrdb") + maximo, {kXTolerancia + 28, yt, 15, 3.5}).setAlignment(Qt::AlignRight)
            .setExpression([maximo](const ReportContext &c) { return QVariant(Texto_Tolerancia(c.value(maximo), QStringLiteral("+"))); });
        yt += 3.8;
    }

    detalhe.addBox(QStringLiteral("qrsBox_Entrega"), {kXEntrega, 1, kLarguraEntrega, u(Tamanho_Minimo_Box)});
    detalhe.addText(QStringLiteral("qrlDatas_Entrega"), {kXEntrega + 1, 1.5, kLarguraEntrega - 2, u(kAlturaTitulo) - 0.5},
                    QStringLiteral("Datas de Entrega")).setBold(true);
    // Height 0 is a placeholder: the text and height are set for each item by Montar_Detalhe,
    // which keeps the position and width given here.
    detalhe.addText(QStringLiteral("qrmDatas_Entrega"), {kXEntrega + 1, 1 + u(kMargem_Box), kLarguraEntrega - 2, 0});

    // The three items of the lengths section have no useful vertical position yet, because it
    // begins wherever the item's band would otherwise end. Montar_Detalhe finds them by these
    // names, so a rename must be made in both places.
    detalhe.addBox(QStringLiteral("qrsBox_Comprimentos"), {0, 0, largura, 0});
    detalhe.addText(QStringLiteral("qrlComprimentos"), {1, 0, 80, u(kAlturaTitulo) - 0.5}, QStringLiteral("Comprimentos Diversos")).setBold(true);
    detalhe.addText(QStringLiteral("qrmComprimentos"), {1, 0, largura - 2, 0});
    detalhe.beforePrint = [this](BandEvent &e) { Montar_Detalhe(e); };

    // ---- Summary ----
    Band &sumario = r.summary();
    sumario.setHeight(18);
    sumario.addHorizontalLine(QStringLiteral("qrlLinha_Sumario"), 0, 1, largura);
    sumario.addText(QStringLiteral("qrlData_Impressao"), {0, 3, 95, 4}).setExpression([](const ReportContext &) {
        return QVariant(QStringLiteral("Data de Impressão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    });
    sumario.addText(QStringLiteral("qrlRepresentante"), {95, 3, 95, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Representante: ") + c.text(QStringLiteral("Nome_Razao_Representante")).trimmed());
    });
    sumario.addText(QStringLiteral("qrlObs"), {0, 9, largura, 4},
                    QStringLiteral("*Obs: Para Tolerâncias Dimensionais não informadas, adotaremos a norma NBR 11888/11889."))
        .setBold(true);
}

// Takes the already formatted text, not the value, so that a tolerance left blank by
// Texto_Tolerancia does not print a lone sign.
QString TfrmVD_Confirmacao_Pedido_Report::Retornar_Sinal_Tolerancia(const QString &Texto, const QString &Sinal)
{
    return Texto.isEmpty() ? QString() : Sinal;
}

// With the sign "-", a value of 0.5 is formatted with two decimals and gets the sign and a blank
// in front, while 0 yields an empty text, hence no sign and an empty result. Zero thus prints as
// "not informed", which the note in the summary refers to.
QString TfrmVD_Confirmacao_Pedido_Report::Texto_Tolerancia(const QVariant &Valor, const QString &Sinal)
{
    const vx::Decimal valor = vx::report::toDecimal(Valor);
    const QString texto = valor > vx::Decimal() ? vx::formatFloat(QStringLiteral("####0.00"), valor) : QString();
    const QString sinal = Retornar_Sinal_Tolerancia(texto, Sinal);
    return sinal.isEmpty() ? texto : sinal + QLatin1Char(' ') + texto;
}

// The date is cut to 10 characters to drop any time part. With both parts the line is date, " - ",
// quantity and unit; with only a date, the date alone. A quantity without a date is indented by 13
// blanks, the 10 characters of the date plus the 3 of the separator, to stand in for them. With
// neither the result is empty, yet Montar_Detalhe still counts it as a line.
QString TfrmVD_Confirmacao_Pedido_Report::Linha_Entrega(const QString &Data, const QString &Quantidade, const QString &Unidade)
{
    const QString data = Data.trimmed().left(10);
    const QString quantidade = Quantidade.trimmed().isEmpty() ? QString() : quantidadeConfirmacao(Quantidade);
    if (!data.isEmpty() && !quantidade.isEmpty())
        return data + QStringLiteral(" - ") + quantidade + QLatin1Char(' ') + Unidade;
    if (!data.isEmpty())
        return data;
    if (!quantidade.isEmpty())
        return Gerar_Espacos(13) + quantidade + QLatin1Char(' ') + Unidade;
    return {};
}

// Any type other than "F", a blank one included, is treated as a company and gets the CNPJ mask.
QString TfrmVD_Confirmacao_Pedido_Report::Documento(const QString &Tipo_de_Pessoa, const QString &CNPJ_CPF)
{
    if (Tipo_de_Pessoa.trimmed() == QLatin1String("F"))
        return QStringLiteral("CPF: ") + vx::EditMask(QStringLiteral("000.000.000-00;0;_")).displayText(CNPJ_CPF.trimmed());
    return QStringLiteral("CNPJ: ") + vx::EditMask(QStringLiteral("00.000.000/0000-00;0;_")).displayText(CNPJ_CPF.trimmed());
}

// The item's deliveries fill the delivery box and its lengths the lengths section; the box
// and the band grow by the rules of the header.
void TfrmVD_Confirmacao_Pedido_Report::Montar_Detalhe(BandEvent &e)
{
    // Runs two selects on the server for each item it prepares. The keys are turned into SQL
    // number literals here, as they go straight into the text of both.
    const QString pedido = vx::sqlNumber(e.context.decimal(QStringLiteral("ID_Pedido_Venda")));
    const QString item = vx::sqlNumber(e.context.decimal(QStringLiteral("ID_Pedido_Venda_Item")));
    const QString unidade = e.context.text(QStringLiteral("Codigo_Unidade_PV")).trimmed();
    QStringList entregas;
    for (const auto &l : linhasResposta(Select_Generico_XML_SVD(
             QStringLiteral("Select Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV  From VD_Pedido_Item_Entrega"
                            "  Where ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2  Order By Data_Entrega_Item_PV")
                 .arg(pedido, item))))
        entregas << Linha_Entrega(l.value(QStringLiteral("data_entrega_item_pv")), l.value(QStringLiteral("quantidade_pedida_item_pv")),
                                  unidade);
    // The outer join keeps the lengths of an item whose product is not found; the unit then prints
    // blank. This unit comes from the product, whereas the delivery lines use the one stored on
    // the order's row. Rows are sorted by a delivery date that is not printed, then by length, so
    // lengths need not appear in ascending order.
    QStringList comprimentos;
    for (const auto &l : linhasResposta(Select_Generico_XML_SVD(
             QStringLiteral("Select C.Comprimento_Pedido_Item, C.Qtde_Pedido_Item_Compr, P.Codigo_Unidade, C.Cod_Mat_Clien_Ped_Item_Compr"
                            "  From VD_Pedido_Item_Comprimento C"
                            "  Inner Join VD_Pedido_Item I on I.ID_Pedido_Venda = C.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
                            "  Left Outer Join CE_Produto P on P.ID_Produto = I.ID_Produto"
                            "  Where C.ID_Pedido_Venda = %1 and C.ID_Pedido_Venda_Item = %2"
                            "  Order By C.Data_Entrega_Item_PV, C.Comprimento_Pedido_Item")
                 .arg(pedido, item))))
        comprimentos << QStringLiteral("Compr: ")
                            + vx::formatFloat(QStringLiteral("#,##0"), vx::strToDecimalDef(l.value(QStringLiteral("comprimento_pedido_item"))))
                            + QStringLiteral(" - ") + QStringLiteral("Qtde.Solic.: ")
                            + quantidadeConfirmacao(l.value(QStringLiteral("qtde_pedido_item_compr"))) + QLatin1Char(' ')
                            + l.value(QStringLiteral("codigo_unidade")).trimmed() + QStringLiteral(" - ") + QStringLiteral("Cod.Mat.Cliente: ")
                            + l.value(QStringLiteral("cod_mat_clien_ped_item_compr")).trimmed();

    Band &b = e.band;
    // Two deliveries give a memo of 28 units and a box of 28 + 13 = 41, the minimum; three give 42
    // and 55. The band stays at 130 until the eighth delivery, when the box reaches 125 and the
    // band 135.
    const int memo = kAltura_Linha_Entrega * int(entregas.size());
    const int box = std::max(Tamanho_Minimo_Box, memo + kMargem_Box);
    const int banda = std::max(Tamanho_Minimo_Banda_Detalhe, box + kMargem_Banda);
    TextItem &memoEntrega = b.text(QStringLiteral("qrmDatas_Entrega"));
    memoEntrega.setText(entregas.join(QLatin1Char('\n')));
    memoEntrega.setGeometry({memoEntrega.geometry().x(), memoEntrega.geometry().y(), memoEntrega.geometry().width(), u(memo)});
    ReportItem &boxEntrega = b.item(QStringLiteral("qrsBox_Entrega"));
    boxEntrega.setGeometry({boxEntrega.geometry().x(), boxEntrega.geometry().y(), boxEntrega.geometry().width(), u(box)});

    // The lengths section starts at the bottom of the band as sized for the deliveries, so the
    // band height must be settled first. Two lengths take 13 + 28 = 41 units, about 10.8 mm.
    const bool temComprimentos = !comprimentos.isEmpty();
    const double topo = u(banda);
    const double alturaComprimentos = u(kAlturaTitulo + kAltura_Linha_Entrega * int(comprimentos.size()));
    // Visibility is set in both directions for each item, so that an item without lengths does not
    // show the section of the one before it.
    for (const char *nome : {"qrsBox_Comprimentos", "qrlComprimentos", "qrmComprimentos"})
        b.item(QString::fromLatin1(nome)).setVisible(temComprimentos);
    ReportItem &moldura = b.item(QStringLiteral("qrsBox_Comprimentos"));
    // The frame is 1 mm taller than its contents, and the band's final height adds 2 mm, which
    // leaves 1 mm between the frame and the next item.
    moldura.setGeometry({0, topo, moldura.geometry().width(), alturaComprimentos + 1});
    ReportItem &tituloComprimentos = b.item(QStringLiteral("qrlComprimentos"));
    tituloComprimentos.setGeometry({1, topo + 0.5, tituloComprimentos.geometry().width(), tituloComprimentos.geometry().height()});
    TextItem &memoComprimentos = b.text(QStringLiteral("qrmComprimentos"));
    // Lines joined by CR LF, as the memo keeps them; the page breaks lines at the LF.
    memoComprimentos.setText(comprimentos.join(QStringLiteral("\r\n")).replace(QLatin1Char('\r'), QString()));
    // Starts right below the title's 13 units and ends at topo + alturaComprimentos, 1 mm inside
    // the frame.
    memoComprimentos.setGeometry({1, topo + u(kAlturaTitulo), memoComprimentos.geometry().width(),
                                  u(kAltura_Linha_Entrega * int(comprimentos.size()))});
    b.setHeight(temComprimentos ? topo + alturaComprimentos + 2 : topo);
}

// A dataset that has no connection yet is opened on the SVD server through its provider; once it
// has one, only the select is replaced, so the same object can print several orders in turn.
void TfrmVD_Confirmacao_Pedido_Report::Abrir(const QString &Sentenca_SQL)
{
    if (cdsVD_Confirmacao_Pedido.connection())
        Reabrir_Tabela(cdsVD_Confirmacao_Pedido, Sentenca_SQL);
    else
        Abrir_Tabela(cdsVD_Confirmacao_Pedido, QStringLiteral("SVD"), QStringLiteral("dspVD_Confirmacao_Pedido"), Sentenca_SQL);
}

// The layout is taken here, so rows and public fields changed afterwards do not reach this
// preview. The window is a local object and has to be shown modally: it is destroyed as soon as
// this method returns.
void TfrmVD_Confirmacao_Pedido_Report::Visualizar()
{
    ReportPreview janela(qrpVD_Confirmacao_Pedido.layout(), owner_);
    janela.setObjectName(QStringLiteral("frmVD_Confirmacao_Pedido_Report"));
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
