/*
 * Builds a printed purchase order and shows it in a modal preview. The constructor places each
 * label and keeps pointers to those that change; the filling methods then write into them from the
 * rows supplied by the caller, and a query feeds the item band. Totals are rearranged for service
 * orders. Labels and items must be complete before the pages are laid out, because the preview
 * takes over the finished pages.
 */
#include "client/purchasing/UrptCO_Emissao_Pedido_Compra.h"

#include "client/shell/UfrmMain.h"

#include "platform/files/IniFile.h"
#include "platform/format/EditMask.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QDir>
#include <QFileInfo>

using namespace vx::report;

namespace EmissaoPedidoCompraRpt {

// Line pitch and caption width in millimetres. The constructor and Montar_Totais_Report both step
// by kLinha, so a change moves the header lines and the totals together.
constexpr double kLinha = 4.2;
constexpr double kRotulo = 48;

// The date part of a row's date-time, "dd/mm/yyyy"; empty when it is not a date.
QString dataLinha(const QString &texto)
{
    // Text that does not parse yields an empty string, so the caller prints its caption without a
    // date instead of failing.
    const std::optional<QDateTime> d = vx::replyDateTime(texto.trimmed());
    return d ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace EmissaoPedidoCompraRpt

using namespace EmissaoPedidoCompraRpt;

// rows_ wraps cdsItem_Pedido, so the dataset has to be constructed first; the class declares it
// earlier, and member order, not this list, decides that. frmMain must already exist with its
// connection, since the body binds the dataset to it.
TrptCO_Emissao_Pedido_Compra::TrptCO_Emissao_Pedido_Compra(QWidget *owner) : owner_(owner), rows_(cdsItem_Pedido)
{
    cdsItem_Pedido.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"));

    Report &r = qrpPedido_Compra;
    r.setTitle(QStringLiteral("Emissão do Pedido de Compra"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    // An order without items still prints its letterhead, supplier, note and totals.
    r.setPrintIfEmpty(true);
    r.setDefaultFont(QFont(QStringLiteral("Courier New"), 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    // Header band (first page): letterhead, order number, supplier and delivery place.
    Band &cab = r.titleBand();
    // Provisional height; the real one is set from y once all header lines are placed.
    cab.setHeight(150);
    if (QFileInfo::exists(Arquivo_Logotipo()))
        cab.addImage(QStringLiteral("imgLogotipo"), {0, 0, 30, 18}).setFile(Arquivo_Logotipo()).setScaling(ImageItem::Scaling::KeepAspect);
    double y = 0;
    // Adds one text line at the current y and moves y down by kLinha. The default x of 34 keeps
    // the letterhead clear of the 30 mm wide logo; the order number and date pass 0 to use the
    // full width.
    const auto linha = [&](const QString &nome, double x = 34) -> TextItem & {
        TextItem &t = cab.addText(nome, {x, y, largura - x, kLinha});
        y += kLinha;
        return t;
    };
    lbRazao_Social = &linha(QStringLiteral("lbRazao_Social")).setBold(true).setFontSize(10);
    lbCNPJ = &linha(QStringLiteral("lbCNPJ"));
    lbInscricao_Estadual = &linha(QStringLiteral("lbInscricao_Estadual"));
    lbEndereco = &linha(QStringLiteral("lbEndereco"));
    lbLocalidade = &linha(QStringLiteral("lbLocalidade"));
    lbTelefone = &linha(QStringLiteral("lbTelefone"));
    // The six letterhead lines end at 6 * 4.2 = 25.2, so the rule at 26 falls just below them and
    // below the 18 mm logo.
    y = 26;
    cab.addShape(QStringLiteral("shpLinha1"), {0, y, largura, 1}, Shape::HorizontalLine);
    y += 2;
    lbNumero_do_Pedido = &linha(QStringLiteral("lbNumero_do_Pedido"), 0).setBold(true).setFontSize(11).setAlignment(Qt::AlignHCenter);
    lbData_Inclusao = &linha(QStringLiteral("lbData_Inclusao"), 0).setAlignment(Qt::AlignHCenter);
    lbData_Inclusao->setText(QStringLiteral("Data Emissão : "));
    cab.addShape(QStringLiteral("shpLinha2"), {0, y, largura, 1}, Shape::HorizontalLine);
    y += 2;
    // A caption and its value on one line.
    const auto campo = [&](const QString &titulo, const QString &nome, TextItem **legenda = nullptr) -> TextItem * {
        TextItem &l = cab.addText(QStringLiteral("qrl") + nome, {0, y, kRotulo, kLinha}, titulo);
        if (legenda)
            *legenda = &l;
        TextItem &v = cab.addText(nome, {kRotulo, y, largura - kRotulo, kLinha});
        y += kLinha;
        return &v;
    };
    lbFornecedor = campo(QStringLiteral("Fornecedor.:"), QStringLiteral("lbFornecedor"));
    lbEndereco_Fornecedor = campo(QStringLiteral("Endereço...:"), QStringLiteral("lbEndereco_Fornecedor"));
    lbBairro_Fornecedor = campo(QStringLiteral("Bairro.....:"), QStringLiteral("lbBairro_Fornecedor"));
    lbLocalidade_Fornecedor = campo(QStringLiteral("Cep / Cidade / Uf:"), QStringLiteral("lbLocalidade_Fornecedor"));
    lbTelefone_Fornecedor = campo(QStringLiteral("Telefone / Contato / Fax:"), QStringLiteral("lbTelefone_Fornecedor"));
    lbCNPJ_Fornecedor = campo(QStringLiteral("CNPJ.......:"), QStringLiteral("lbCNPJ_Fornecedor"));
    lbInscr_Estadual_Fornecedor = campo(QStringLiteral("Inscrição Estadual:"), QStringLiteral("lbInscr_Estadual_Fornecedor"));
    lbTipo_Transporte = campo(QStringLiteral("Via de transporte:"), QStringLiteral("lbTipo_Transporte"));
    lbDescricao_Troca = campo(QStringLiteral("Operação de Troca:"), QStringLiteral("lbDescricao_Troca"), &lbTitle_Troca);
    y += 2;
    lbBeneficiador = campo(QStringLiteral("Local de Entrega:"), QStringLiteral("lbBeneficiador"), &lbTerceiro_Entrega);
    lbEndereco_Beneficiador = campo(QStringLiteral("End. Entrega....:"), QStringLiteral("lbEndereco_Beneficiador"));
    lbBairro_Entrega = campo(QStringLiteral("Bairro..........:"), QStringLiteral("lbBairro_Entrega"));
    lbLocalidade_Entrega = campo(QStringLiteral("Cep / Cidade / Uf:"), QStringLiteral("lbLocalidade_Entrega"));
    lbTelefone_Entrega = campo(QStringLiteral("Telefone / Contato / Fax:"), QStringLiteral("lbTelefone_Entrega"));
    lbCNPJ_Entrega = campo(QStringLiteral("CNPJ............:"), QStringLiteral("lbCNPJ_Entrega"));
    lbInscr_Estadual_Entrega = campo(QStringLiteral("Inscrição Estadual:"), QStringLiteral("lbInscr_Estadual_Entrega"));
    lblEnd_para_Cobranca = campo(QStringLiteral("End. para Cobrança:"), QStringLiteral("lblEnd_para_Cobranca"), &lbTitle_Cobranca);
    lblEnd_para_Beneficiamento =
        campo(QStringLiteral("End. para Beneficiamento:"), QStringLiteral("lblEnd_para_Beneficiamento"), &lbTitle_Beneficiamento);
    // From 38.4, two blocks of nine lines (37.8 each) with a gap of 2 between them bring y to 116,
    // so the band becomes 118 high. Adding a line with campo enlarges the band by itself.
    cab.setHeight(y + 2);

    // Column titles and the item band.
    struct Coluna {
        const char *titulo;
        double x, w;
    };
    // Each column starts where the previous one ends, from 0 to 172 + 18 = 190. Changing one width
    // means shifting all the columns after it, and the two hand-placed fields under "Quantidade"
    // if that column moves.
    const Coluna colunas[] = {{"Item", 0, 10},          {"Descrição", 10, 62},    {"Quantidade", 72, 28}, {"Valor Unit.", 100, 20},
                              {"IPI(%)", 120, 14},      {"Valor Total", 134, 22}, {"Entrega", 156, 16},   {"Nº Ped.Fornec.", 172, 18}};
    Band &titulos = r.columnHeader();
    titulos.setHeight(5);
    for (const Coluna &c : colunas)
        titulos.addText(QStringLiteral("qrlCol_") + QString::number(c.x), {c.x, 0, c.w, 5}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setFrame(FrameAll);
    Band &itens = r.detail();
    itens.setHeight(Altura_Item);
    // Places a dataset field under its column. Passing a format also right-aligns the value, which
    // suits numbers; the delivery date sets its format separately and so keeps the default
    // alignment.
    const auto dado = [&](const char *nome, const char *campo, const Coluna &c, const char *formato = nullptr) -> TextItem & {
        TextItem &t = itens.addField(QString::fromLatin1(nome), {c.x, 0, c.w, Altura_Item}, QString::fromLatin1(campo));
        if (formato)
            t.setDisplayFormat(QString::fromLatin1(formato)).setAlignment(Qt::AlignRight | Qt::AlignTop);
        return t;
    };
    dado("qrdbID_Pedido_Compra_Item", "ID_Pedido_Compra_Item", colunas[0]);
    qrdbDescricao = &dado("qrdbDescricao", "Descr_Compl_Item_PedCompra", colunas[1]);
    qrdbDescricao->setWordWrap(true);
    // Quantity and unit share the 28 mm "Quantidade" heading: the number takes 72 to 90 and the
    // unit 91 to 100, so an ad hoc column replaces colunas[2] here.
    dado("qrdbQuantidade_Pedido", "Quantidade_Pedido", {nullptr, 72, 18}, "####0.000");
    itens.addField(QStringLiteral("qrdbCodigo_Unidade"), {91, 0, 9, Altura_Item}, QStringLiteral("Codigo_Unidade"));
    dado("qrdbPreco_Pedido", "Preco_Pedido", colunas[3], "####0.00");
    dado("qrdbAliquota_IPI_CO_Pedido", "Aliquota_IPI_CO_Pedido", colunas[4], "####0.00");
    dado("qrdbValor_Total", "Valor_Total", colunas[5], "####0.00");
    dado("qrdbData_Previsao_Entrega", "Data_Previsao_Entrega", colunas[6]).setDisplayFormat(QStringLiteral("dd/mm/yy"));
    dado("qrdbNr_Pedido_no_Fornecedor", "Nr_Pedido_no_Fornecedor", colunas[7]);
    // A row with a complementary description takes the double height.
    itens.beforePrint = [](BandEvent &e) {
        e.band.setHeight(e.context.text(QStringLiteral("Descr_Compl_Item_PedCompra")).trimmed().isEmpty() ? Altura_Item
                                                                                                          : Altura_Item_Complemento);
    };

    // Footer band (last page): note, payment condition, emission date and totals.
    Band &rod = r.summary();
    y = 1;
    lbObservacao_Pedido = &rod.addText(QStringLiteral("lbObservacao_Pedido"), {0, y, largura, 16}).setWordWrap(true).setAutoStretch(true);
    y += 17;
    rod.addShape(QStringLiteral("shpLinha3"), {0, y, largura, 1}, Shape::HorizontalLine);
    y += 2;
    lbCond_Pagto = &rod.addText(QStringLiteral("lbCond_Pagto"), {0, y, 120, kLinha}, QStringLiteral("Cond. Pagto: "));
    lbEmissao = &rod.addText(QStringLiteral("lbEmissao"), {124, y, largura - 124, kLinha}, QStringLiteral("Emissão:"));
    y += kLinha + 1;
    rod.addShape(QStringLiteral("shpLinha4"), {0, y, largura, 1}, Shape::HorizontalLine);
    y += 2;
    // The captions start 62 from the right edge and are 24 wide, so they end exactly where the 38
    // wide values begin.
    const double xTitulo = largura - 62, xValor = largura - 38;
    // Creates one totals line and stores its items through the out pointers. A null v creates the
    // caption alone, as for the freight line, whose empty value name is then not used.
    const auto total = [&](const char *titulo, const char *nomeTitulo, const char *nomeValor, double topo, TextItem **t,
                           TextItem **v) {
        *t = &rod.addText(QString::fromLatin1(nomeTitulo), {xTitulo, topo, 24, kLinha}, QString::fromUtf8(titulo));
        if (v)
            *v = &rod.addText(QString::fromLatin1(nomeValor), {xValor, topo, 38, kLinha}).setAlignment(Qt::AlignRight | Qt::AlignTop);
    };
    total("I.P.I.   ", "qrlIPI", "lbTotal_IPI", y, &lbTitle_IPI, &lbTotal_IPI);
    total("ICMS ", "qrlICMS", "lbTotal_ICMS", y + kLinha, &lbTitle_ICMS, &lbTotal_ICMS);
    total("DESCONTO ", "qrlDesconto", "lbDesconto", y + 2 * kLinha, &lbTitle_Desconto, &lbDesconto);
    total("ACRÉSCIMO", "qrlAcrescimo", "lbAcrescimo", y + 3 * kLinha, &lbTitle_Acrescimo, &lbAcrescimo);
    total("FRETE ", "qrlFrete", "", y + 4 * kLinha, &lbTitle_Frete, nullptr);
    total("Total    ", "qrlTotal", "lbTotal", y + 5 * kLinha, &lbTitle_Total, &lbTotal);
    lbTotal->setBold(true);
    // The totals start at 27.2 and take six lines of 4.2, giving a band of 53.4 with the last
    // millimetre. Montar_Totais_Report moves items only within this space and does not change the
    // height.
    rod.setHeight(y + 6 * kLinha + 1);
}

QString TrptCO_Emissao_Pedido_Compra::Arquivo_Logotipo()
{
    // The constructor tests for this file when the report object is created; if it is absent then,
    // no image item is added, and a logo installed later appears only in a new report object.
    return QDir(vx::systemFolder()).filePath(QStringLiteral("Logotipo_Pedido_Compra.png"));
}

QString TrptCO_Emissao_Pedido_Compra::Mascara_CNPJ(const QString &Documento)
{
    // The middle part of the mask, 0, means the input carries no punctuation: the 14 digits
    // 11222333000144 print as 11.222.333/0001-44.
    return vx::EditMask(QStringLiteral("00.000.000/0000-00;0;_")).displayText(Documento.trimmed());
}

QString TrptCO_Emissao_Pedido_Compra::Mascara_CNPJ_CPF(const QString &Documento)
{
    const QString d = Documento.trimmed();
    // Length alone decides, after trimming: 11 digits take the CPF mask, 14 the CNPJ mask. The
    // input must be bare digits, since a CPF already punctuated has 14 characters and would be
    // taken for a CNPJ. An empty id goes to the CPF mask.
    return d.size() < 12 ? vx::EditMask(QStringLiteral("000.000.000-00;0;_")).displayText(d) : Mascara_CNPJ(d);
}

QString TrptCO_Emissao_Pedido_Compra::Clausula_Tipo_Pedido(int Tipo, const QString &Nota_Portal)
{
    // Types outside both lists, such as 9, 12 or the 0 that stands for unreadable text, get no
    // clause. The second group returns the portal note as it is, which may itself be empty.
    switch (Tipo) {
    case 5: case 6: case 10: case 13: case 14: case 15: case 16:
        return QStringLiteral("NÃO ACEITAMOS NENHUM TIPO DE SEÇÃO DE CRÉDITO A TERCEIROS.");
    case 1: case 2: case 3: case 4: case 7: case 8: case 11:
        return Nota_Portal;
    default:
        return {};
    }
}

void TrptCO_Emissao_Pedido_Compra::Procura_Item_Pedido()
{
    // The left join keeps an item whose product is not found in CE_Produto; its unit is then null.
    // Valor_Total is quantity times price, before IPI. Sorting by quotation item first means the
    // printed item numbers need not ascend.
    Sentenca_SQL = QStringLiteral("Select A.ID_Pedido_Compra_Item,"
                                  " RTrim(B.Descricao_Produto + ' ' + IsNull(A.Cod_Tipo_Revestimento + ' ', '')"
                                  " + IsNull(A.Descr_Compl_Item_PedCompra, '')) as Descricao_Produto,"
                                  " B.Codigo_Unidade, A.Quantidade_Pedido, A.Preco_Pedido,"
                                  " A.Quantidade_Pedido * A.Preco_Pedido as Valor_Total, A.Data_Previsao_Entrega,"
                                  " A.Descr_Compl_Item_PedCompra, A.Aliquota_IPI_CO_Pedido, A.Nr_Pedido_no_Fornecedor"
                                  "  From CO_Pedido_Item A  Left Join CE_Produto B on B.ID_Produto = A.ID_Produto"
                                  "  Where A.ID_Pedido_Compra = ")
                   + vx::sqlNumber(ID_Pedido) + QStringLiteral("  Order By A.ID_Cotacao_Item, A.ID_Pedido_Compra_Item");
    // The dataset is closed before its command changes, so that opening it runs the new text.
    // Changing ID_Pedido has no effect on the items until this method is called again.
    cdsItem_Pedido.close();
    cdsItem_Pedido.setCommandText(Sentenca_SQL);
    cdsItem_Pedido.open();
}

void TrptCO_Emissao_Pedido_Compra::Montar_Cabecalho_Report()
{
    // The three rows are read purely by position, so the caller's selects must keep their column
    // order. An inserted column would shift values into the wrong labels without any error.
    const Vetor_Dinamico_Padrao &E = Vetor_Empresa;
    const auto preenchido = [](const QString &s) { return !s.trimmed().isEmpty(); };
    lbRazao_Social->setText(frmMain->Nome_Empresa_Atual);
    QString endereco = E.value(0) + QStringLiteral(", ") + E.value(1);
    if (preenchido(E.value(2)))
        endereco += E.value(2) + QStringLiteral("    ");
    if (preenchido(E.value(5)))
        endereco += QStringLiteral(" CEP:") + E.value(5);
    lbEndereco->setText(endereco);
    lbLocalidade->setText(E.value(3) + QStringLiteral(" - ") + E.value(4) + QStringLiteral(" - ") + E.value(6));
    // The prefix uses the same limit of 12 characters as Mascara_CNPJ_CPF, so caption and mask
    // agree; change both together.
    lbCNPJ->setText((E.value(7).trimmed().size() < 12 ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ")) + Mascara_CNPJ_CPF(E.value(7)));
    lbInscricao_Estadual->setText(QStringLiteral("Inscrição Estad. : ") + E.value(8));
    QString telefone = QStringLiteral("Telefone/Fax.: (") + E.value(9) + QStringLiteral(") ") + E.value(10) + QStringLiteral("  ");
    // The second number and its area code are added only when the number itself is filled, which
    // avoids printing an empty pair of brackets.
    if (preenchido(E.value(12)))
        telefone += QStringLiteral("(") + E.value(11) + QStringLiteral(") ") + E.value(12);
    lbTelefone->setText(telefone);

    const Vetor_Dinamico_Padrao &F = Vetor_Fornecedor;
    lbFornecedor->setText(F.value(0));
    lbEndereco_Fornecedor->setText(F.value(1) + QStringLiteral(", ") + F.value(2));
    lbBairro_Fornecedor->setText(F.value(4));
    lbLocalidade_Fornecedor->setText(F.value(5) + QStringLiteral(" - ") + F.value(6) + QStringLiteral(" - ") + F.value(7));
    lbTelefone_Fornecedor->setText(QStringLiteral("(") + F.value(8) + QStringLiteral(") ") + F.value(9) + QStringLiteral("  ") + F.value(10)
                                   + QStringLiteral("  (") + F.value(11) + QStringLiteral(") ") + F.value(12));
    lbCNPJ_Fornecedor->setText(Mascara_CNPJ_CPF(F.value(13)));
    lbInscr_Estadual_Fornecedor->setText(F.value(14));

    const Vetor_Dinamico_Padrao &P = Vetor_Dados_do_Pedido;
    // Without an order row the company and supplier stay filled, but the order labels are cleared,
    // since several carry captions from the constructor. Returning here also skips the parameter
    // query below.
    if (P.isEmpty()) {
        for (TextItem *t : {lbTipo_Transporte, lbCond_Pagto, lbObservacao_Pedido, lbTerceiro_Entrega, lbBeneficiador, lbEndereco_Beneficiador,
                            lbBairro_Entrega, lbLocalidade_Entrega, lbTelefone_Entrega, lbCNPJ_Entrega, lbInscr_Estadual_Entrega, lbEmissao,
                            lbTitle_Troca, lbDescricao_Troca, lbData_Inclusao, lblEnd_para_Cobranca, lblEnd_para_Beneficiamento})
            t->setText(QString());
        return;
    }
    lbTipo_Transporte->setText(P.value(5));
    lbCond_Pagto->setText(QStringLiteral("Cond. Pagto: ") + P.value(0));
    QString nota = QStringLiteral("OBS.: ") + P.value(2);
    // The type arrives as text and falls back to 0, which has no clause. The portal note is an
    // argument, so its query runs for each order with a header row, even when the type does not
    // use it.
    const QString clausula = Clausula_Tipo_Pedido(
        vx::strToIntDef(P.value(27).trimmed(), 0),
        Select_Generico_Valor_SCO(QStringLiteral("Select Nota_Portal_Fornecedor  From CO_Parametro  Where ID_Empresa = ")
                                  + vx::sqlNumber(frmMain->Empresa_Atual)));
    if (!clausula.isEmpty())
        nota += QLatin1Char('\n') + clausula;
    lbObservacao_Pedido->setText(nota);

    // The street in value(4) decides whether a separate delivery place exists. Without it the
    // caption and name are cleared and the address line refers to the invoice address; the
    // remaining delivery lines are still filled from the row below.
    if (preenchido(P.value(4))) {
        lbBeneficiador->setText(P.value(3));
        QString endereco = P.value(4);
        if (preenchido(P.value(22)))
            endereco += QStringLiteral(", ") + P.value(22);
        lbEndereco_Beneficiador->setText(endereco);
    } else {
        lbTerceiro_Entrega->setText(QString());
        lbBeneficiador->setText(QString());
        lbEndereco_Beneficiador->setText(QStringLiteral("o mesmo da fatura"));
    }
    lbBairro_Entrega->setText(P.value(12));
    lbLocalidade_Entrega->setText(P.value(14) + QStringLiteral("  -  ") + P.value(15) + QStringLiteral("  -  ") + P.value(16));
    lbTelefone_Entrega->setText(QStringLiteral("(") + P.value(17) + QStringLiteral(") ") + P.value(18) + QStringLiteral("  ") + P.value(19)
                                + QStringLiteral("  (") + P.value(20) + QStringLiteral(") ") + P.value(21));
    lbCNPJ_Entrega->setText(Mascara_CNPJ(P.value(10)));
    lbInscr_Estadual_Entrega->setText(P.value(11));

    // This is the day of printing, whereas lbData_Inclusao further down shows the date stored in
    // the order, so a reprint changes only this one.
    lbEmissao->setText(QStringLiteral("Emissão: ") + vx::now().date().toString(QStringLiteral("dd/MM/yyyy")));
    lbDescricao_Troca->setText(P.value(23));
    QString inclusao = QStringLiteral("Data Emissão: ");
    if (preenchido(P.value(24)))
        inclusao += dataLinha(P.value(24));
    lbData_Inclusao->setText(inclusao);
    lblEnd_para_Cobranca->setText(P.value(25));
    lblEnd_para_Beneficiamento->setText(P.value(26));
}

void TrptCO_Emissao_Pedido_Compra::Montar_Totais_Report()
{
    // The IPI caption is the anchor and is not moved by either branch, so repeated calls do not
    // make the lines drift.
    const double topo = lbTitle_IPI->geometry().top();
    const auto mover = [](TextItem *t, double y) {
        QRectF g = t->geometry();
        g.moveTop(y);
        t->setGeometry(g);
    };
    // Call this after the total texts are set, because a service order blanks the tax, discount
    // and surcharge lines. With the anchor at 27.2, freight moves to 27.2 and the total to 31.4.
    // The other branch restores positions but not the blanked texts.
    if (Pedido_de_Servico) {
        for (TextItem *t : {lbTitle_IPI, lbTotal_IPI, lbTitle_ICMS, lbTotal_ICMS, lbTitle_Desconto, lbDesconto, lbTitle_Acrescimo, lbAcrescimo})
            t->setText(QString());
        mover(lbTitle_Frete, topo);
        mover(lbTitle_Total, topo + kLinha);
        mover(lbTotal, topo + kLinha);
    } else {
        // Discount goes two lines below the anchor and surcharge three: from 27.2 that is 35.6 and
        // 39.8, followed by freight at 44.0 and the total at 48.2.
        for (TextItem *t : {lbTitle_Desconto, lbDesconto, lbTitle_Acrescimo, lbAcrescimo})
            mover(t, topo + 2 * kLinha + (t == lbTitle_Acrescimo || t == lbAcrescimo ? kLinha : 0));
        mover(lbTitle_Frete, topo + 4 * kLinha);
        mover(lbTitle_Total, topo + 5 * kLinha);
        mover(lbTotal, topo + 5 * kLinha);
    }
}

void TrptCO_Emissao_Pedido_Compra::Preparar()
{
    // Call this again after changing labels or items; Visualizar reuses pages already laid out and
    // does not check whether they are current.
    paginas_ = qrpPedido_Compra.layout();
}

void TrptCO_Emissao_Pedido_Compra::Visualizar()
{
    if (!paginas_)
        Preparar();
    // The pages are moved into the preview, yet the optional still counts as filled afterwards.
    // The reset makes the next call lay the report out again instead of showing a moved-from
    // model.
    ReportPreview janela(std::move(*paginas_), owner_);
    paginas_.reset();
    vx::showModal(janela);
}
