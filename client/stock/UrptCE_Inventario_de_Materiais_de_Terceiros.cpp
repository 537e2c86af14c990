/*
 * Prints the movements and balances of third-party material from a table the caller has already
 * filled; no query is run for the rows here. The constructor builds the page with empty header
 * items, Montar_Cabecalho later finds them by name and writes the parameters, and Visualizar calls
 * it just before the preview. The item names therefore link the two methods and must be changed
 * together. Without rows nothing is shown.
 */
#include "client/stock/UrptCE_Inventario_de_Materiais_de_Terceiros.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

TrptCE_Inventario_de_Materiais_de_Terceiros::TrptCE_Inventario_de_Materiais_de_Terceiros(QWidget *owner)
    : owner_(owner), rows_(RxMDInventario_de_Materiais_Relatorio)
{
    Report &r = qrpInventario_de_Materiais;
    r.setTitle(QStringLiteral("Relatório de Inventário de Materiais de Terceiros"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(34);
    // Created without text; Montar_Cabecalho looks this item up as "qrlNome_Empresa", as it does
    // the three items below the title.
    cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {0, 1, largura, 6}).setFontSize(12).setBold(true).setAlignment(Qt::AlignHCenter);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 8, largura, 6}, QStringLiteral("Relatório de Inventário de Materiais de Terceiros"))
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    cabecalho.addText(QStringLiteral("qrlData_Base"), {0, 16, largura, 5});
    cabecalho.addText(QStringLiteral("qrlProprietario_Lote"), {0, 21, largura, 5});
    cabecalho.addText(QStringLiteral("qrlMateria_Prima_Cliente"), {0, 26, largura, 5});

    struct Coluna {
        const char *titulo, *campo;
        double x, largura;
        bool quantidade;
    };
    // Positions are written out, with a gap of one unit between columns: 0 to 30, then 31 to 49,
    // and so on. The last column takes what is left from 165 to the printable width, so it alone
    // follows a change of page margins.
    const Coluna colunas[] = {
        {"Lote Fornecedor", "Numero_Lote_Fornecedor", 0, 30, false},
        {"Data", "Data_Movimento", 31, 18, false},
        {"Nº Nota Fiscal", "Numero_Documento", 50, 22, false},
        {"NF Simbolica", "Nota_Fiscal_Simbolica_Numero", 73, 20, false},
        {"Movimento", "Descricao_Movimento", 94, 24, false},
        {"Recebida", "Qtde_Total_Recebida", 119, 22, true},
        {"Faturada", "Qtde_Total_Faturada", 142, 22, true},
        {"Saldo", "Saldo_Atual_Total", 165, largura - 165, true},
    };
    Band &titulos = r.titleBand();
    titulos.setHeight(7);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // Drawn at the top of the detail band, above the fields that start at 0.5; beforePrint decides
    // for each line whether it shows.
    detalhe.addHorizontalLine(QStringLiteral("qrsSaldo_Inicial"), 0, 0.2, largura);
    for (const Coluna &c : colunas) {
        const Qt::Alignment alinhamento = c.quantidade ? Qt::AlignRight : Qt::AlignLeft;
        const QString campo = QString::fromLatin1(c.campo);
        titulos.addText(QStringLiteral("qrlTitulo_") + campo, {c.x, 1, c.largura, 5}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        // The name is "qrdb" plus the field name, and the lines after the loop use it to find the
        // date and symbolic invoice items, so they have to come after it.
        TextItem &valor = detalhe.addField(QStringLiteral("qrdb") + campo, {c.x, 0.5, c.largura, 4.5}, campo).setAlignment(alinhamento);
        if (c.quantidade)
            valor.setDisplayFormat(QStringLiteral("###,##0.000"));
    }
    detalhe.text(QStringLiteral("qrdbData_Movimento")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // The symbolic invoice only when there is one.
    detalhe.text(QStringLiteral("qrdbNota_Fiscal_Simbolica_Numero")).setExpression([](const ReportContext &c) {
        // Compared as a number, so 0 prints blank, while 1520 prints as "1520" with no thousands
        // separator.
        const qint64 numero = c.value(QStringLiteral("Nota_Fiscal_Simbolica_Numero")).toLongLong();
        return numero == 0 ? QString() : QString::number(numero);
    });
    titulos.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 6.5, largura);
    // The band and its shape are reused from line to line, so visibility is set both ways each
    // time; setting it just to true would leave the rule on for the lines that follow. The match
    // is on the exact words "Saldo Inicial" once outer spaces are trimmed, so the text in the
    // table and this literal must stay the same.
    detalhe.beforePrint = [](BandEvent &e) {
        // A rule where each code starts.
        e.band.shape(QStringLiteral("qrsSaldo_Inicial"))
            .setVisible(e.context.text(QStringLiteral("Descricao_Movimento")).trimmed() == QLatin1String("Saldo Inicial"));
    };

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 1, 60, 4}).setExpression([](const ReportContext &) {
        return QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now());
    });
    // An expression, so the current user is looked up when the footer is printed and not when the
    // report is constructed.
    rodape.addText(QStringLiteral("qrlResponsavel_Impressao"), {62, 1, 90, 4}).setExpression([](const ReportContext &) {
        return QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    });
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1, 30, 4}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(Qt::AlignRight);
}

void TrptCE_Inventario_de_Materiais_de_Terceiros::Montar_Cabecalho()
{
    Band &cabecalho = qrpInventario_de_Materiais.pageHeader();
    cabecalho.text(QStringLiteral("qrlNome_Empresa")).setText(Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()));
    // QDate::toString takes MM for the month, unlike the lower-case mm of the formatDateTime
    // pattern in the footer. An invalid date gives an empty string and leaves just the label.
    cabecalho.text(QStringLiteral("qrlData_Base")).setText(QStringLiteral("Data Base: ") + Data_Base_Relatorio.toString(QStringLiteral("dd/MM/yyyy")));
    cabecalho.text(QStringLiteral("qrlProprietario_Lote")).setText(QStringLiteral("Proprietário Lote: ") + Proprietario_Lote);
    // A filter of blanks counts as no filter and empties the line, label included.
    cabecalho.text(QStringLiteral("qrlMateria_Prima_Cliente"))
        .setText(Materia_Prima_Cliente.trimmed().isEmpty() ? QString() : QStringLiteral("Matéria Prima Cliente: ") + Materia_Prima_Cliente.trimmed());
}

void TrptCE_Inventario_de_Materiais_de_Terceiros::Visualizar()
{
    // active() is tested first, so isEmpty() is not asked of a table that was never opened. The
    // return is silent: a caller who wants to tell the user there is nothing to print must check
    // beforehand.
    if (!RxMDInventario_de_Materiais_Relatorio.active() || RxMDInventario_de_Materiais_Relatorio.isEmpty())
        return;
    // Done on each call, so parameters changed since the last preview reach the header.
    Montar_Cabecalho();
    preview(qrpInventario_de_Materiais, owner_);
}
