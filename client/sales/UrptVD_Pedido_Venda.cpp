/*
 * Prints sales orders grouped by representative, with a total for each and, if Definir_SubTotal is
 * called before the layout, a subtotal for a chosen set of fields. The two group footers share one
 * layout helper, and so do the two places that carry the column titles. Handlers on the bands pass
 * state to one another while the pages are laid out: which header may print, whether the
 * representative's name shows, and the last customer printed. Iniciar_Impressao resets that state
 * for each pass, and Preparar stamps the time before it starts the layout.
 */
#include "client/sales/UrptVD_Pedido_Venda.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

// One entry places a column in the titles, the detail and the totals. The name is also the dataset
// field the detail reads. Each left edge is the previous one plus its width, up to 248 + 29 = 277,
// the full length of the title line, so widening one column means moving those after it.
struct Coluna_Relatorio_Vendas {
    const char *nome;   // item name after its prefix
    const char *titulo; // the column title
    double esquerda, largura;
    bool direita;
};
// Cliente, Competência, P.V./Item, Dt. entrega, material, payment, quantity, unit price, value.
const Coluna_Relatorio_Vendas kColunas_Relatorio_Vendas[] = {
    {"Nome_Fantasia", "Cliente", 0, 34, false},
    {"Data_Competencia_PV", "Competência", 34, 21, false},
    {"Numero_Pedido_Venda", "P.V./Item", 55, 18, false},
    {"Data_Entrega_Item_PV", "Dt. entrega", 73, 19, false},
    {"Descricao_Material_PV", "Descricao do Material Vendido", 92, 67, false},
    {"Descricao_Resu_Cond_Pagto", "Condição de Pagamento", 159, 41, false},
    {"Quantidade_Pedida_Item_PV", "Quantidade", 200, 26, true},
    {"Valor_Unitario_Item_PV", "Pço. Unit.", 226, 22, true},
    {"Valor_Total_PV", "Valor", 248, 29, true},
};
// Shared by the detail rows and the footers, so that a total reads like the figures above it.
const QString kFormato_Quantidade_Vendas = QStringLiteral("0.000");
const QString kFormato_Valor_Vendas = QStringLiteral("#,###,##0.00");

QRectF colunaVendas(const Coluna_Relatorio_Vendas &c, double topo, double altura)
{
    // Leaves half a unit free on either side: the column at 34 with width 21 gets text from 34.5
    // to 54.5, and the next one starts at 55.5.
    return {c.esquerda + 0.5, topo, c.largura - 1, altura};
}

// "Representante:", the name and the column titles; pagamento names the payment column.
void cabecalhoRepresentante(Band &b, const QString &sufixo, const QString &pagamento)
{
    b.setHeight(12);
    b.addText(QStringLiteral("qrlRepresentante") + sufixo, {0, 1, 26, 5}, QStringLiteral("Representante:")).setBold(true);
    b.addField(QStringLiteral("qrdbNome_Razao_Representante") + sufixo, {26, 1, 150, 5}, QStringLiteral("Nome_Razao_Representante"))
        .setBold(true);
    for (const Coluna_Relatorio_Vendas &c : kColunas_Relatorio_Vendas) {
        const QString nome = QString::fromLatin1(c.nome);
        // The payment title is the one that differs between the two uses of this layout. The
        // suffix keeps the item names of the two bands apart.
        const QString titulo = nome == QLatin1String("Descricao_Resu_Cond_Pagto") ? pagamento : QString::fromUtf8(c.titulo);
        b.addText(QStringLiteral("qrlTitulo_") + nome + sufixo, colunaVendas(c, 7, 4.5), titulo)
            .setBold(true)
            .setAlignment((c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    b.addHorizontalLine(QStringLiteral("qrsTitulos") + sufixo, 0, 11.5, 277);
}

// A footer with its caption and the sums of the quantity (with the unit of the group's last
// row) and of the value.
void rodapeTotais(Band &b, const QString &sufixo, const QString &titulo, const QString &quantidade, const QString &valor)
{
    b.setHeight(6);
    // Positions 6 and 8 are the quantity and the value in the table, so an insertion or a new
    // order there has to be followed here.
    const Coluna_Relatorio_Vendas &q = kColunas_Relatorio_Vendas[6];
    const Coluna_Relatorio_Vendas &v = kColunas_Relatorio_Vendas[8];
    b.addHorizontalLine(QStringLiteral("qrsTotal") + sufixo, q.esquerda, 0.5, 277 - q.esquerda);
    // The caption ends one unit before the quantity column: it starts at 200 - 60 = 140 and is 59
    // wide, so it stops at 199.
    b.addText(QStringLiteral("qrlTitulo") + sufixo, {q.esquerda - 60, 1.2, 59, 4.5}, titulo)
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b.addText(QStringLiteral("qrlQuantidade") + sufixo, colunaVendas(q, 1.2, 4.5))
        .setExpression([quantidade](const ReportContext &c) {
            return QVariant(vx::formatFloat(kFormato_Quantidade_Vendas, c.total(quantidade)) + QLatin1Char(' ')
                            + c.text(QStringLiteral("Codigo_Unidade_PV")));
        })
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b.addText(QStringLiteral("qrlValor") + sufixo, colunaVendas(v, 1.2, 4.5))
        .setTotal(valor)
        .setDisplayFormat(kFormato_Valor_Vendas)
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TrptVD_Pedido_Venda::TrptVD_Pedido_Venda(QWidget *owner) : owner_(owner), linhas_(cdsVD_Pedido_Relatorio)
{
    // Only ties the dataset to the main window's connection and provider, so frmMain must exist
    // before this object is built; the dataset is not opened here.
    cdsVD_Pedido_Relatorio.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"));

    Report &r = qrpPedido_Venda;
    r.setTitle(QStringLiteral("Relatórios de Pedidos de Venda"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setSource(&linhas_);
    const double largura = r.pageSetup().printableRect().width();
    r.beforePrint = [this](Report &, bool) { Iniciar_Impressao(); };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(14);
    cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {0, 0, largura, 6})
        .setExpression([](const ReportContext &) { return QVariant(frmMain->Nome_Empresa_Atual); })
        .setFontSize(11)
        .setBold(true);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 6.5, largura, 6}, QStringLiteral("Relatórios de Pedidos de Venda"))
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    grpRepresentante_ = &r.addGroup(QStringLiteral("qrgRepresentante"));
    // Grouping by id keeps two representatives with the same name apart.
    grpRepresentante_->setKeyField(QStringLiteral("ID_Representante"));
    cabecalhoRepresentante(grpRepresentante_->header(), QStringLiteral("_Grupo"), QStringLiteral("Cod. Pagto"));

    // The band under the page header: its representative's line prints on a page only when a
    // representative ended since the last one (his footer switches it on again).
    Band &colunas = r.columnHeader();
    cabecalhoRepresentante(colunas, QString(), QStringLiteral("Condição de Pagamento"));
    // Once this band has printed, the page already has the titles, so the group's own header is
    // switched off to keep them from appearing twice.
    colunas.beforePrint = [this](BandEvent &) { grpRepresentante_->header().setEnabled(false); };
    colunas.afterPrint = [](BandEvent &e) {
        e.band.item(QStringLiteral("qrlRepresentante")).setVisible(false);
        e.band.item(QStringLiteral("qrdbNome_Razao_Representante")).setVisible(false);
    };

    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    for (const Coluna_Relatorio_Vendas &c : kColunas_Relatorio_Vendas) {
        const QString campo = QString::fromLatin1(c.nome);
        TextItem &item = detalhe.addField(QStringLiteral("qrdb") + campo, colunaVendas(c, 0, 4.5), campo);
        if (c.direita)
            item.setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    // A long material description takes a second line rather than being cut.
    detalhe.text(QStringLiteral("qrdbDescricao_Material_PV")).setWordWrap(true).setAutoStretch(true);
    detalhe.text(QStringLiteral("qrdbData_Competencia_PV")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    detalhe.text(QStringLiteral("qrdbData_Entrega_Item_PV")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    detalhe.text(QStringLiteral("qrdbValor_Unitario_Item_PV")).setDisplayFormat(QStringLiteral("#,##0.00000"));
    detalhe.text(QStringLiteral("qrdbValor_Total_PV")).setDisplayFormat(kFormato_Valor_Vendas);
    // Replaces the plain field text so that the unit can follow the quantity.
    detalhe.text(QStringLiteral("qrdbQuantidade_Pedida_Item_PV")).setExpression([](const ReportContext &c) {
        return QVariant(vx::formatFloat(kFormato_Quantidade_Vendas, c.decimal(QStringLiteral("Quantidade_Pedida_Item_PV")))
                        + QLatin1Char(' ') + c.text(QStringLiteral("Codigo_Unidade_PV")));
    });
    // Measured again when the row moves to a new page, after the page footer cleared the memory.
    detalhe.text(QStringLiteral("qrdbNome_Fantasia")).setExpression([this](const ReportContext &c) {
        const QString nome = c.text(QStringLiteral("Nome_Fantasia"));
        // A customer's name prints on the first of its consecutive rows: A, A, B gives A, blank,
        // B. The memory changes while the text is evaluated, so evaluating the same row twice
        // gives a blank the second time unless the memory is cleared in between.
        if (nome == ultimoCliente_)
            return QVariant(QString());
        ultimoCliente_ = nome;
        return QVariant(nome);
    });

    r.addSum(QStringLiteral("totQuantidade_Representante"), QStringLiteral("Quantidade_Pedida_Item_PV"), TotalScope::Group,
             grpRepresentante_);
    r.addSum(QStringLiteral("totValor_Representante"), QStringLiteral("Valor_Total_PV"), TotalScope::Group, grpRepresentante_);
    Band &rodapeRepresentante = grpRepresentante_->footer();
    rodapeTotais(rodapeRepresentante, QStringLiteral("_Representante"), QStringLiteral("Total geral:"),
                 QStringLiteral("totQuantidade_Representante"), QStringLiteral("totValor_Representante"));
    // Undoes the hiding done after the column header printed, so that the next page names the
    // representative whose rows it starts with.
    rodapeRepresentante.beforePrint = [this](BandEvent &) {
        Band &linha = qrpPedido_Venda.columnHeader();
        linha.item(QStringLiteral("qrlRepresentante")).setVisible(true);
        linha.item(QStringLiteral("qrdbNome_Razao_Representante")).setVisible(true);
    };

    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlData_Impressao"), {0, 1.5, 80, 4.5})
        .setExpression([this](const ReportContext &) { return QVariant(vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), impressao_)); });
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 60, 1.5, 60, 4.5})
        .setPageNumber(QStringLiteral("Página: %1"))
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Makes the first row of the next page name its customer even when the customer continues from
    // the page before.
    rodape.beforePrint = [this](BandEvent &) { ultimoCliente_.clear(); };
}

// Takes effect once: an empty list or a second call changes nothing, so the first choice of fields
// holds for the life of the object. It has to come before Preparar or Visualizar to show in their
// pages.
void TrptVD_Pedido_Venda::Definir_SubTotal(const QStringList &Campos, const QString &Titulo)
{
    if (Campos.isEmpty() || grpSubTotal_)
        return;
    Report &r = qrpPedido_Venda;
    grpSubTotal_ = &r.addGroup(QStringLiteral("qrgSubTotal"));
    // A new subtotal starts when the joined text of the fields changes. The bar keeps neighbouring
    // values apart: 1 and 23 give "1|23", while 12 and 3 give "12|3". The field list is copied
    // into the lambda, which outlives the caller's argument.
    grpSubTotal_->setKey([Campos](const ReportContext &c) {
        QStringList partes;
        for (const QString &campo : Campos)
            partes << c.text(campo);
        return QVariant(partes.join(QLatin1Char('|')));
    });
    r.addSum(QStringLiteral("totQuantidade_SubTotal"), QStringLiteral("Quantidade_Pedida_Item_PV"), TotalScope::Group, grpSubTotal_);
    r.addSum(QStringLiteral("totValor_SubTotal"), QStringLiteral("Valor_Total_PV"), TotalScope::Group, grpSubTotal_);
    Band &rodape = grpSubTotal_->footer();
    rodapeTotais(rodape, QStringLiteral("_SubTotal"), Titulo, QStringLiteral("totQuantidade_SubTotal"),
                 QStringLiteral("totValor_SubTotal"));
    // After a subtotal the next row names its customer again, and a representative who starts
    // further down the same page gets a header of his own.
    rodape.beforePrint = [this](BandEvent &) {
        ultimoCliente_.clear();
        grpRepresentante_->header().setEnabled(true);
    };
}

// Each pass of the layout starts from the same state.
void TrptVD_Pedido_Venda::Iniciar_Impressao()
{
    // A finished pass can leave the group header off, the representative's line hidden and a
    // customer remembered, which would change the first page of the next pass.
    ultimoCliente_.clear();
    grpRepresentante_->header().setEnabled(true);
    Band &linha = qrpPedido_Venda.columnHeader();
    linha.item(QStringLiteral("qrlRepresentante")).setVisible(true);
    linha.item(QStringLiteral("qrdbNome_Razao_Representante")).setVisible(true);
}

PageModel TrptVD_Pedido_Venda::Preparar()
{
    // Stamped before the layout, because the page footer's expression reads it while the pages are
    // made; the pages of one run therefore carry the same time.
    impressao_ = vx::now();
    return qrpPedido_Venda.layout();
}

void TrptVD_Pedido_Venda::Visualizar()
{
    // The pages are complete before the window exists, so the preview works on a finished model.
    ReportPreview janela(Preparar(), owner_);
    vx::showModal(janela);
}
