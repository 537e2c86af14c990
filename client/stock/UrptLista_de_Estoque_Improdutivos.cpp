/*
 * Prints a flat portrait A4 list of products with one general total and no groups. It follows the
 * same path as the lot list, whose page header function it borrows: Preencher_TBL_Estoque copies
 * Lista_dos_Produtos into tblEstoque, rows_ feeds that table to the report, and Preparar lays out
 * the pages for Visualizar. The fields and the layout are made once in the constructor, so a fill
 * replaces only the company name and the rows.
 */
#include "client/stock/UrptLista_de_Estoque_Improdutivos.h"

#include "client/stock/UrptLista_de_Estoque.h"

#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Lista_de_Estoque_Improdutivos {

const QString kTotal_Improdutivos = QStringLiteral("##0.000");

struct Coluna_Improdutivos {
    const char *titulo, *campo;
    double x, largura;
    Qt::Alignment alinhamento;
};
// The order matters as well as the positions: the summary takes entries 1 and 2 as the balance and
// the reserve, so a column inserted before them would move the totals away from their figures. The
// x values are absolute, with a gap of 2 mm between Reserva, which ends at 124 mm, and Terceiro.
const Coluna_Improdutivos kColunas_Improdutivos[] = {
    {"Descrição", "Descricao_Produto", 0, 80, Qt::AlignLeft},
    {"Quant.", "Saldo_Atual_Produto", 80, 22, Qt::AlignRight},
    {"Reserva", "Quantidade_Reservada", 102, 22, Qt::AlignRight},
    {"Terceiro", "Nome_Terceiro", 126, 30, Qt::AlignLeft},
    {"Almoxarifado", "Nome_Almoxarifado", 156, 34, Qt::AlignLeft},
};

} // namespace Lista_de_Estoque_Improdutivos

using namespace Lista_de_Estoque_Improdutivos;

TrptLista_de_Estoque_Improdutivos::TrptLista_de_Estoque_Improdutivos(QWidget *owner) : owner_(owner)
{
    using vx::FieldType;
    // The text sizes given here are the lengths to which Preencher_TBL_Estoque cuts its values.
    tblEstoque.addField(QStringLiteral("Descricao_Produto"), FieldType::String, 100);
    tblEstoque.addField(QStringLiteral("Saldo_Atual_Produto"), FieldType::BCD)->setDisplayFormat(QStringLiteral("0.000"));
    tblEstoque.addField(QStringLiteral("Quantidade_Reservada"), FieldType::BCD)->setDisplayFormat(QStringLiteral("0.000"));
    tblEstoque.addField(QStringLiteral("Nome_Almoxarifado"), FieldType::String, 30);
    tblEstoque.addField(QStringLiteral("Nome_Terceiro"), FieldType::String, 20);
    tblEstoque.createDataSet();

    Report &r = qrpLista_de_Estoque_Improdutivos;
    // The 30 mm kept free beside the company name are the place of the date added below, at
    // largura - 30 on the same line.
    qrlNome_Empresa = &Montar_Cabecalho_Lista_de_Estoque(r, QStringLiteral("Lista de Estoque de Materiais Improdutivos"), rows_, 30);
    const double largura = r.pageSetup().printableRect().width();
    Band &cabecalho = r.pageHeader();
    cabecalho.addText(QStringLiteral("qrlData"), {largura - 30, 1, 30, 5})
        .setExpression([](const ReportContext &) { return vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), vx::now()); })
        .setAlignment(Qt::AlignRight);
    Band &detalhe = r.detail();
    detalhe.setHeight(4);
    for (const Coluna_Improdutivos &c : kColunas_Improdutivos) {
        const QString campo = QLatin1String(c.campo);
        cabecalho.addText(QStringLiteral("qrlTitulo_") + campo, {c.x, 8, c.largura - 0.5, 4}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(c.alinhamento);
        TextItem &item = detalhe.addField(QStringLiteral("qrdb") + campo, {c.x, 0, c.largura - 0.5, 4}, campo).setAlignment(c.alinhamento);
        // Here the columns aligned to the right are exactly the two quantities, so the alignment
        // alone selects the number format.
        if (c.alinhamento == Qt::AlignRight)
            item.setDisplayFormat(QStringLiteral("0.000"));
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 12.5, largura);

    r.addSum(QStringLiteral("totSaldo"), QStringLiteral("Saldo_Atual_Produto"));
    r.addSum(QStringLiteral("totReservada"), QStringLiteral("Quantidade_Reservada"));
    Band &resumo = r.summary();
    resumo.setHeight(7);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal_Geral"), 0, 0.5, largura);
    // The label ends where the balance column starts: 80 - 25 = 55 mm, and 25 mm wide.
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {kColunas_Improdutivos[1].x - 25, 1.5, 25, 4}, QStringLiteral("Total Geral"))
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    resumo.addText(QStringLiteral("qrexTotal_Saldo"), {kColunas_Improdutivos[1].x, 1.5, kColunas_Improdutivos[1].largura - 0.5, 4})
        .setTotal(QStringLiteral("totSaldo"))
        .setDisplayFormat(kTotal_Improdutivos)
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    resumo.addText(QStringLiteral("qrexTotal_Reservada"), {kColunas_Improdutivos[2].x, 1.5, kColunas_Improdutivos[2].largura - 0.5, 4})
        .setTotal(QStringLiteral("totReservada"))
        .setBold(true)
        .setAlignment(Qt::AlignRight);

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1.5, 30, 4})
        .setPageNumber(QStringLiteral("Página: %1"))
        .setAlignment(Qt::AlignRight);
}

// Must run before Preparar or Visualizar, and again after Lista_dos_Produtos changes, because the
// report reads the table and not the list.
void TrptLista_de_Estoque_Improdutivos::Preencher_TBL_Estoque()
{
    qrlNome_Empresa->setText(frmMain->Nome_Empresa_Atual);
    // Removes the rows of an earlier fill but keeps the fields from the constructor, so a second
    // call does not print the products twice.
    tblEstoque.emptyDataSet();
    // Cuts a text to its field's declared size, such as 20 characters for Nome_Terceiro; the
    // quantities are stored without such a cut.
    const auto texto = [this](const char *campo, const QString &valor) {
        vx::Field *f = tblEstoque.fieldByName(QString::fromLatin1(campo));
        f->setAsString(valor.left(f->size()));
    };
    for (const Produto_Impressao &p : Lista_dos_Produtos) {
        tblEstoque.append();
        texto("Descricao_Produto", p.Descricao_Produto);
        tblEstoque.fieldByName(QStringLiteral("Saldo_Atual_Produto"))->setAsDecimal(p.Saldo_Atual_Produto);
        tblEstoque.fieldByName(QStringLiteral("Quantidade_Reservada"))->setAsDecimal(p.Quantidade_Reservada);
        texto("Nome_Almoxarifado", p.Nome_Almoxarifado);
        texto("Nome_Terceiro", p.Nome_Terceiro);
        tblEstoque.post();
    }
    // Returns the cursor from the last appended product to the first.
    tblEstoque.first();
}

PageModel TrptLista_de_Estoque_Improdutivos::Preparar()
{
    return qrpLista_de_Estoque_Improdutivos.layout();
}

// Lays out the pages first and then shows them; the window keeps its default state and is
// destroyed when the modal call returns.
void TrptLista_de_Estoque_Improdutivos::Visualizar()
{
    ReportPreview janela(Preparar(), owner_);
    vx::showModal(janela);
}
