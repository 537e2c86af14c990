#include "client/stock/UrptCE_Consulta_Lote_Reserva.h"

#include "client/shell/UfrmMain.h"

#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Consulta_Lote_Reserva_Relatorio {

struct Coluna_Relatorio {
    const char *Campo;
    const char *Titulo;
    double Largura; // mm
};

// Left to right, the header's captions over the detail's fields.
const Coluna_Relatorio kColunas_Relatorio[] = {
    {"Numero_de_Lote", "Lote", 17},
    {"Descricao_Lote", "Descrição", 62},
    {"Data_e_Hora_Reserva", "Reserva", 28},
    {"Qtde_Reservada", "Reservada", 18},
    {"Nome_Razao_Representante", "Representante", 38},
    {"Reserva_Ativa", "Ativa", 10},
    {"Descricao_Entidade", "Inclusão", 30},
    {"Entidade_Desativacao", "Desativação", 30},
    {"Data_e_Hora_Desativacao", "Data Desativação", 28},
};

} // namespace Consulta_Lote_Reserva_Relatorio

TrptCE_Consulta_Lote_Reserva::TrptCE_Consulta_Lote_Reserva(QWidget *owner) : owner_(owner), rows_(cdsCE_Lote_Reserva)
{
    Report &r = qrptCE_Consulta_Lote_Reserva;
    r.setTitle(QStringLiteral("Consulta de Lotes Reservados por Representantes"));
    r.setPageSetup(PageSetup::letter(Orientation::Landscape).setMargins(6, 8, 6, 8));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &titulo = r.titleBand();
    titulo.setHeight(10);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Consulta de Lotes Reservados por Representantes"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Band &cabecalho = r.columnHeader();
    cabecalho.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    double x = 0;
    for (const Consulta_Lote_Reserva_Relatorio::Coluna_Relatorio &c : Consulta_Lote_Reserva_Relatorio::kColunas_Relatorio) {
        const QString campo = QString::fromLatin1(c.Campo);
        const bool direita = campo == QLatin1String("Qtde_Reservada") || campo == QLatin1String("Data_e_Hora_Desativacao");
        const Qt::Alignment alinhamento = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        cabecalho.addText(QStringLiteral("qrl") + campo, {x, 1, c.Largura - 1, 4}, QString::fromUtf8(c.Titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        TextItem &item = detalhe.addField(QStringLiteral("qrdb") + campo, {x, 0, c.Largura - 1, 4}, campo).setAlignment(alinhamento);
        if (campo == QLatin1String("Qtde_Reservada"))
            item.setDisplayFormat(QStringLiteral("##0.000"));
        x += c.Largura;
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 5.5, largura);

    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.setPrintOnLastPage(true);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlPagina"), {0, 2, 14, 4}, QStringLiteral("Página:")).setBold(true);
    rodape.addText(QStringLiteral("qrsPagina"), {14, 2, 20, 4}).setPageNumber(QStringLiteral("%1")).setBold(true);
    rodape.addText(QStringLiteral("qrlEmissao"), {60, 2, 16, 4}, QStringLiteral("Emissão:")).setBold(true);
    rodape.addText(QStringLiteral("qrsData_Hora"), {76, 2, 40, 4}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    rodape.addText(QStringLiteral("qrlImpresso_por"), {150, 2, 24, 4}, QStringLiteral("Impresso por:")).setBold(true);
    rodape.addText(QStringLiteral("qrdbEntidade_Atual"), {174, 2, largura - 174, 4}).setBold(true).setExpression(
        [this](const ReportContext &) { return QVariant(impressoPor_); });
}

void TrptCE_Consulta_Lote_Reserva::Visualizar()
{
    emissao_ = vx::now();
    impressoPor_ = frmMain->Nome_Entidade_Atual;
    if (cdsCE_Lote_Reserva.active() && !cdsCE_Lote_Reserva.isEmpty()) {
        cdsCE_Lote_Reserva.first();
        if (const vx::Field *f = cdsCE_Lote_Reserva.findField(QStringLiteral("Entidade_Atual")); f && !f->isNull())
            impressoPor_ = f->asString();
    }
    preview(qrptCE_Consulta_Lote_Reserva, owner_);
}
