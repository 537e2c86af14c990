/*
 * Turns the lots of a print reply into a portrait A4 list with group and general totals.
 * Preencher_TBL_Estoque copies Lista_dos_Lotes into tblEstoque, the report reads that table
 * through rows_, and Preparar lays out the pages that Visualizar shows. The layout is fixed in the
 * constructor, while the company name and the rows arrive only with Preencher_TBL_Estoque, so that
 * call must come before Preparar or Visualizar. The table declaration, the lot append and the page
 * header set-up are free functions, so that other outputs can use them without this class.
 */
#include "client/stock/UrptLista_de_Estoque.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Lista_de_Estoque {

// Three decimals, at least one digit before the point and no thousands separator.
const QString kTotal_Lista = QStringLiteral("##0.000");

// Column of the list: title, field, left edge and width in millimetres, alignment.
struct Coluna_Lista {
    const char *nome, *titulo, *campo;
    double x, largura;
    Qt::Alignment alinhamento;
};
// The positions are absolute: changing a width means moving x of every column after it by hand.
// The last column ends at 176 + 14 = 190 mm. The names in campo must match the fields declared in
// Declarar_Tabela_Lista_de_Estoque. Lote_Reserva has an empty title and so gets no heading.
const Coluna_Lista kColunas_Lista[] = {
    {"Descricao", "Descrição", "Descricao_Lote", 0, 50, Qt::AlignLeft},
    {"Lote_For", "Lote For", "Numero_Lote_Fornecedor", 50, 18, Qt::AlignLeft},
    {"Entrada", "Entrada", "Data_Entrada_Lote", 68, 15, Qt::AlignLeft},
    {"FOR", "FOR", "Fornecedor", 83, 7, Qt::AlignLeft},
    {"DP", "DP", "Dias_no_Estoque", 90, 8, Qt::AlignHCenter},
    {"Quant", "Quant.", "Quantidade_Lote", 98, 16, Qt::AlignRight},
    {"Reserva", "Reserva", "Quantidade_Reservada", 114, 16, Qt::AlignRight},
    {"Lote_Reserva", "", "Lote_Reserva", 130, 3, Qt::AlignRight},
    {"Terceiro", "Terceiro", "Nome_Terceiro", 134, 22, Qt::AlignLeft},
    {"Almoxarifado", "Almoxarifado", "Nome_Almoxarifado", 156, 20, Qt::AlignLeft},
    {"Local", "Local.", "Descricao_Localizacao", 176, 14, Qt::AlignLeft},
};

// Finds a column by its field name, so that the totals can take their position from the same table
// as the detail.
const Coluna_Lista &coluna_Lista(const char *campo)
{
    for (const Coluna_Lista &c : kColunas_Lista)
        if (qstrcmp(c.campo, campo) == 0)
            return c;
    // An unknown name gives the first column and no error, so a misspelt field would place its
    // total under the description.
    return kColunas_Lista[0];
}

} // namespace Lista_de_Estoque

using namespace Lista_de_Estoque;

// Can be called again on the same table: the constructor calls it once and each fill calls it
// again. The fields are added only the first time, since adding them twice would duplicate their
// names, while the data set is created anew on every call.
void Declarar_Tabela_Lista_de_Estoque(vx::ClientDataSet &Tabela)
{
    using vx::FieldType;
    Tabela.close();
    if (Tabela.fieldCount() == 0) {
        Tabela.addField(QStringLiteral("Descricao_Lote"), FieldType::String, 100);
        Tabela.addField(QStringLiteral("Data_Entrada_Lote"), FieldType::Date)->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        Tabela.addField(QStringLiteral("Dias_no_Estoque"), FieldType::Integer);
        Tabela.addField(QStringLiteral("Quantidade_Lote"), FieldType::BCD)->setDisplayFormat(QStringLiteral("0.000"));
        Tabela.addField(QStringLiteral("Quantidade_Reservada"), FieldType::BCD)->setDisplayFormat(QStringLiteral("0.000"));
        Tabela.addField(QStringLiteral("Descricao_Tipo_Produto"), FieldType::String, 50);
        Tabela.addField(QStringLiteral("Nome_Terceiro"), FieldType::String, 20);
        Tabela.addField(QStringLiteral("Nome_Almoxarifado"), FieldType::String, 30);
        Tabela.addField(QStringLiteral("Fornecedor"), FieldType::String, 4);
        Tabela.addField(QStringLiteral("Lote_Reserva"), FieldType::String, 2);
        Tabela.addField(QStringLiteral("Descricao_Localizacao"), FieldType::String, 30);
        Tabela.addField(QStringLiteral("Observacao_Lote"), FieldType::String, 300);
        Tabela.addField(QStringLiteral("Numero_Lote_Fornecedor"), FieldType::String, 20);
    }
    Tabela.createDataSet();
}

// Tabela must already have been declared by Declarar_Tabela_Lista_de_Estoque, because the fields
// are found by name and the text sizes are read from them.
void Adicionar_Lote_Lista_de_Estoque(vx::ClientDataSet &Tabela, const Lote_Impressao &Lote, bool Com_Observacao)
{
    // Cuts a text to the declared size of its field: Fornecedor holds 4 characters, so "ABCDE" is
    // stored as "ABCD".
    const auto texto = [&Tabela](const char *campo, const QString &valor) {
        vx::Field *f = Tabela.fieldByName(QString::fromLatin1(campo));
        f->setAsString(valor.left(f->size()));
    };
    Tabela.append();
    texto("Descricao_Lote", Lote.Descricao_Lote);
    // In Qt's format the month is MM, since mm means minutes there; the display masks of the
    // fields write it as mm. An empty or invalid date leaves the field unset.
    const QDate entrada = QDate::fromString(Lote.Data_Entrada_Lote.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (entrada.isValid())
        Tabela.fieldByName(QStringLiteral("Data_Entrada_Lote"))->setAsDate(entrada);
    // Blank text leaves the field unset instead of storing 0, so an unknown age is not shown as
    // zero days. Text that is not a number is converted to 0.
    if (!Lote.Dias_no_Estoque.trimmed().isEmpty())
        Tabela.fieldByName(QStringLiteral("Dias_no_Estoque"))->setAsInteger(Lote.Dias_no_Estoque.trimmed().toLongLong());
    Tabela.fieldByName(QStringLiteral("Quantidade_Lote"))->setAsDecimal(Lote.Quantidade_Lote);
    Tabela.fieldByName(QStringLiteral("Quantidade_Reservada"))->setAsDecimal(Lote.Quantidade_Reservada);
    texto("Descricao_Tipo_Produto", Lote.Descricao_Tipo_Produto);
    texto("Nome_Terceiro", Lote.Nome_Terceiro);
    texto("Nome_Almoxarifado", Lote.Nome_Almoxarifado);
    texto("Fornecedor", Lote.Fornecedor.trimmed());
    texto("Lote_Reserva", Lote.Lote_Reserva.trimmed());
    texto("Descricao_Localizacao", Lote.Descricao_Localizacao.trimmed());
    // Leaving the field unset is also what keeps the observation line off the page, as the report
    // prints that line only for a row with text here.
    if (Com_Observacao)
        texto("Observacao_Lote", Lote.Observacao_Lote.trimmed());
    texto("Numero_Lote_Fornecedor", Lote.Numero_Lote_Fornecedor.trimmed());
    Tabela.post();
}

// Sets the page up before measuring its printable width, on which the name's width depends. The
// header is 13 mm high: the company name takes the top, and the callers put their column titles at
// 8 mm and a line at 12.5 mm. The returned item has no text yet; each caller keeps its address and
// sets the name when it fills its table.
TextItem &Montar_Cabecalho_Lista_de_Estoque(Report &Relatorio, const QString &Titulo, RowSource &Linhas, double Espaco_a_Direita)
{
    Relatorio.setTitle(Titulo);
    Relatorio.setPageSetup(PageSetup::a4(Orientation::Portrait));
    Relatorio.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    Relatorio.setSource(&Linhas);
    const double largura = Relatorio.pageSetup().printableRect().width();
    Band &cabecalho = Relatorio.pageHeader();
    cabecalho.setHeight(13);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 1, 14, 5}, QStringLiteral("Empresa:")).setFontSize(9).setBold(true);
    return cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {14, 1, largura - 14 - Espaco_a_Direita, 5}).setFontSize(9).setBold(true);
}

TrptLista_de_Estoque::TrptLista_de_Estoque(QWidget *owner) : owner_(owner)
{
    Declarar_Tabela_Lista_de_Estoque(tblEstoque);
    Report &r = qrpLista_de_Estoque;
    qrlNome_Empresa = &Montar_Cabecalho_Lista_de_Estoque(r, QStringLiteral("Lista de Estoque"), rows_, 0);
    const double largura = r.pageSetup().printableRect().width();
    Band &cabecalho = r.pageHeader();
    for (const Coluna_Lista &c : kColunas_Lista)
        if (*c.titulo)
            cabecalho.addText(QStringLiteral("qrl") + QLatin1String(c.nome), {c.x, 8, c.largura - 0.5, 4}, QString::fromUtf8(c.titulo))
                .setBold(true)
                .setAlignment(c.alinhamento);
    cabecalho.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 12.5, largura);

    // Nothing here sorts the rows, so the lots of one product type must arrive next to each other
    // to share a header and a total.
    Group &tipo = r.addGroup(QStringLiteral("grpTipo_Produto"));
    tipo.setKeyField(QStringLiteral("Descricao_Tipo_Produto"));
    tipo.header().setHeight(6);
    tipo.header()
        .addField(QStringLiteral("qrdbDescricao_Tipo_Produto"), {0, 1, largura, 4.5}, QStringLiteral("Descricao_Tipo_Produto"))
        .setFontSize(8)
        .setBold(true);

    Band &detalhe = r.detail();
    detalhe.setHeight(4);
    for (const Coluna_Lista &c : kColunas_Lista) {
        TextItem &item = detalhe.addField(QStringLiteral("qrdb") + QLatin1String(c.campo), {c.x, 0, c.largura - 0.5, 4},
                                          QLatin1String(c.campo))
                             .setAlignment(c.alinhamento);
        // Right alignment stands for a quantity, except in Lote_Reserva, which is text. Its width
        // of 3 mm keeps it out, while the two quantities are 16 mm wide.
        if (c.alinhamento == Qt::AlignRight && c.largura > 5)
            item.setDisplayFormat(QStringLiteral("0.000"));
    }
    // Looks the item up by the name the loop gave it, "qrdb" plus the field, so this must stay
    // after the loop.
    detalhe.text(QStringLiteral("qrdbData_Entrada_Lote")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // The observation line, only for a lot that has one in the table.
    Band &observacao = detalhe.addChild(QStringLiteral("ChildBand1"), 4);
    observacao.printWhen = [](const ReportContext &c) { return !c.text(QStringLiteral("Observacao_Lote")).trimmed().isEmpty(); };
    observacao.addText(QStringLiteral("qrlObs"), {0, 0, 8, 4}, QStringLiteral("Obs.:")).setBold(true);
    // The text may have up to 300 characters, so it wraps and stretches beyond the 4 mm of its
    // band.
    observacao.addField(QStringLiteral("qrdbObservacao_Lote"), {8, 0, largura - 8, 4}, QStringLiteral("Observacao_Lote"))
        .setWordWrap(true)
        .setAutoStretch(true);

    const Coluna_Lista &quantidade = coluna_Lista("Quantidade_Lote");
    const Coluna_Lista &reservada = coluna_Lista("Quantidade_Reservada");
    // These sums belong to the tipo group and feed its footer; the general ones are separate sums
    // over the same two fields.
    r.addSum(QStringLiteral("totGrupo_Quantidade"), QStringLiteral("Quantidade_Lote"), TotalScope::Group, &tipo);
    r.addSum(QStringLiteral("totGrupo_Reservada"), QStringLiteral("Quantidade_Reservada"), TotalScope::Group, &tipo);
    Band &rodapeGrupo = tipo.footer();
    rodapeGrupo.setHeight(6);
    // One line spans both quantity columns, 98 to 130 mm. Twice the first width is enough only
    // because the two are adjacent and equally wide.
    rodapeGrupo.addHorizontalLine(QStringLiteral("qrsTotais"), quantidade.x, 0.5, 2 * quantidade.largura);
    rodapeGrupo.addText(QStringLiteral("qrlTotais"), {quantidade.x - 20, 1, 20, 4}, QStringLiteral("Totais..:"))
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    rodapeGrupo.addText(QStringLiteral("qrexTotal_Quantidade"), {quantidade.x, 1, quantidade.largura - 0.5, 4})
        .setTotal(QStringLiteral("totGrupo_Quantidade"))
        .setDisplayFormat(kTotal_Lista)
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    rodapeGrupo.addText(QStringLiteral("qrexTotal_Reservada"), {reservada.x, 1, reservada.largura - 0.5, 4})
        .setTotal(QStringLiteral("totGrupo_Reservada"))
        .setDisplayFormat(kTotal_Lista)
        .setBold(true)
        .setAlignment(Qt::AlignRight);

    r.addSum(QStringLiteral("totQuantidade"), QStringLiteral("Quantidade_Lote"));
    r.addSum(QStringLiteral("totReservada"), QStringLiteral("Quantidade_Reservada"));
    Band &resumo = r.summary();
    resumo.setHeight(7);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal_Geral"), 0, 0.5, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {quantidade.x - 25, 1.5, 25, 4}, QStringLiteral("Total Geral"))
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    resumo.addText(QStringLiteral("qrexTotal_Geral_Quantidade"), {quantidade.x, 1.5, quantidade.largura - 0.5, 4})
        .setTotal(QStringLiteral("totQuantidade"))
        .setDisplayFormat(kTotal_Lista)
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    resumo.addText(QStringLiteral("qrexTotal_Geral_Reservada"), {reservada.x, 1.5, reservada.largura - 0.5, 4})
        .setTotal(QStringLiteral("totReservada"))
        .setBold(true)
        .setAlignment(Qt::AlignRight);

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    // Evaluated with the footer, so it shows the time of the layout and not that of the
    // constructor.
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 1.5, 50, 4}).setExpression([](const ReportContext &) {
        return QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now());
    });
    // The user's name is read once, when the report is made.
    rodape.addText(QStringLiteral("qrlResponsavel_Impressao"), {55, 1.5, 100, 4},
                   QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed());
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1.5, 30, 4})
        .setPageNumber(QStringLiteral("Página: %1"))
        .setAlignment(Qt::AlignRight);
}

// Declaring the table again discards the rows of an earlier fill, so changing Lista_dos_Lotes or
// Imprimir_Observacao_Lote has no effect on the pages until this is called again. An empty list
// leaves a table without rows.
void TrptLista_de_Estoque::Preencher_TBL_Estoque()
{
    qrlNome_Empresa->setText(frmMain->Nome_Empresa_Atual);
    Declarar_Tabela_Lista_de_Estoque(tblEstoque);
    for (const Lote_Impressao &lote : Lista_dos_Lotes)
        Adicionar_Lote_Lista_de_Estoque(tblEstoque, lote, Imprimir_Observacao_Lote);
    // The appends leave the cursor on the last lot; the table is handed over at its first row.
    tblEstoque.first();
}

PageModel TrptLista_de_Estoque::Preparar()
{
    return qrpLista_de_Estoque.layout();
}

// The pages are laid out before the window exists, so the preview shows the rows as they were at
// this call. The maximised flag is added to the window's present state before it is shown, and the
// window lives on the stack until the modal call returns.
void TrptLista_de_Estoque::Visualizar()
{
    ReportPreview janela(Preparar(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
