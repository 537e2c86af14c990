/*
 * Builds a landscape A4 stock balance report in the constructor and shows it in Visualizar. One
 * local column table drives the headings, the detail fields and the totals, so a column is added
 * or resized in one place. The rows come from cdsRelatorio through rows_, and the caller must fill
 * that dataset before calling Visualizar. The constructor reads frmMain for the current user, so
 * the main window must exist and have its user set by then.
 */
#include "client/stock/UrptCE_Relacao_Saldos_em_Estoque_Gerencial.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

TrptCE_Relacao_Saldos_em_Estoque_Gerencial::TrptCE_Relacao_Saldos_em_Estoque_Gerencial(QWidget *owner)
    : owner_(owner), rows_(cdsRelatorio)
{
    Report &r = qrpRelacao_Saldos;
    r.setTitle(QStringLiteral("Relação de Saldos em Estoque - Gerencial"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(16);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, QStringLiteral("Relação de Saldos em Estoque - Gerencial"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    struct Coluna {
        const char *titulo, *campo, *formato;
        double largura;
    };
    // Columns print in this order, each starting where the one before ends. The widths add up to
    // 277 mm of the 297 mm of a landscape A4 sheet, so widening one column means narrowing
    // another. An empty formato marks a column that gets no number mask.
    const Coluna colunas[] = {
        {"Empresa", "Empresa", "", 26},
        {"Proprietário", "Proprietario", "", 26},
        {"Lote Pai", "Numero_do_Lote_Pai", "", 13},
        {"Descrição do Lote Pai", "Descricao_Lote_Pai", "", 35},
        {"Lote", "Lote", "", 13},
        {"Descrição", "Descricao", "", 35},
        {"DP", "DP", "", 8},
        {"Saldo Atual", "Saldo_Atual", "#,###,##0.000", 17},
        {"Reserva", "Qtde_Reservada", "#,###,##0.000", 17},
        {"Valor Atual", "Valor_Atual", "#,###,##0.00", 20},
        {"Custo Unit.", "Custo_Unitario", "#,###,##0.00", 15},
        {"Almoxarifado", "Almoxarifado", "", 20},
        {"Observação Gerencial", "Observacao_Gerencial", "", 32},
    };
    Band &detalhe = r.detail();
    detalhe.setHeight(4);
    Band &resumo = r.summary();
    resumo.setHeight(6);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, largura);
    double x = 0;
    for (const Coluna &c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        // DP has no mask but is still aligned right like the numbers, so it is named here.
        const bool numero = *c.formato || campo == QLatin1String("DP");
        const Qt::Alignment alinhamento = numero ? Qt::AlignRight : Qt::AlignLeft;
        cabecalho.addText(QStringLiteral("qrlTitulo_") + campo, {x, 10, c.largura - 1, 4}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        TextItem &valor = detalhe.addField(QStringLiteral("qrdb") + campo, {x, 0, c.largura - 1, 4}, campo).setAlignment(alinhamento);
        if (*c.formato)
            valor.setDisplayFormat(QString::fromLatin1(c.formato));
        // The three totals sit under their columns.
        if (campo == QLatin1String("Saldo_Atual") || campo == QLatin1String("Qtde_Reservada") || campo == QLatin1String("Valor_Atual")) {
            // The sum and the text that shows it are tied together by the name "tot" plus the
            // field; for Saldo_Atual both use totSaldo_Atual.
            r.addSum(QStringLiteral("tot") + campo, campo);
            resumo.addText(QStringLiteral("qrlTotal_") + campo, {x, 1.5, c.largura - 1, 4})
                .setTotal(QStringLiteral("tot") + campo)
                .setDisplayFormat(QString::fromLatin1(c.formato))
                .setBold(true)
                .setAlignment(Qt::AlignRight);
        }
        // The label ends under DP, just before the first total. DP starts at 148 mm, so the label
        // runs from 128 to 155 mm and Saldo_Atual begins at 156.
        if (campo == QLatin1String("DP"))
            resumo.addText(QStringLiteral("qrlTOTAL"), {x - 20, 1.5, 20 + c.largura - 1, 4}, QStringLiteral("TOTAL:"))
                .setBold(true)
                .setAlignment(Qt::AlignRight);
        x += c.largura;
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 15, largura);

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    // An expression rather than a fixed text, so the clock is read when the footer is evaluated
    // and not when the report object is made.
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 1, 70, 4}).setExpression([](const ReportContext &) {
        return QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now());
    });
    // The user's name is read once, when the report is made.
    rodape.addText(QStringLiteral("qrlResponsavel_Impressao"), {80, 1, 120, 4},
                   QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed());
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 40, 1, 40, 4})
        .setPageNumber(QStringLiteral("Página: %1"))
        .setAlignment(Qt::AlignRight);
}

void TrptCE_Relacao_Saldos_em_Estoque_Gerencial::Visualizar() { preview(qrpRelacao_Saldos, owner_); }
