/*
 * Builds the printed list from a column table: Montar sets up the page, then walks the columns
 * once, placing each heading and its field at the same x so that they line up. It leaves the user
 * label without text and hands it back, and Impresso_Por supplies a text for it from the session's
 * user.
 */
#include "client/stock/Relatorio_Inventario_Eletronico.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/Report.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Relatorio_Inventario_Eletronico {

TextItem &Montar(Report &Relatorio, const QString &Titulo, std::initializer_list<Coluna> Colunas)
{
    Relatorio.setTitle(Titulo);
    Relatorio.setPageSetup(PageSetup::letter(Orientation::Landscape));
    const double largura = Relatorio.pageSetup().printableRect().width();

    Band &titulo = Relatorio.titleBand();
    titulo.setHeight(10);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, Titulo).setFontSize(12).setBold(true).setAlignment(Qt::AlignHCenter);

    Band &cabecalho = Relatorio.columnHeader();
    cabecalho.setHeight(7);
    Band &detalhe = Relatorio.detail();
    detalhe.setHeight(5);
    double x = 0;
    for (const Coluna &c : Colunas) {
        // A column with a display format is taken as numeric: heading and value go to the right.
        // An empty format means left-aligned text; the pointer itself must not be null.
        const bool numero = *c.Formato != '\0';
        const Qt::Alignment alinhamento = numero ? Qt::AlignRight : Qt::AlignLeft;
        const QString campo = QString::fromLatin1(c.Campo);
        // Without a field the heading's own text completes the item name.
        const QString sufixo = campo.isEmpty() ? QString::fromUtf8(c.Titulo) : campo;
        cabecalho.addText(QStringLiteral("qrlTitulo_") + sufixo, {x, 1, c.Largura - 1, 5}, QString::fromUtf8(c.Titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        if (!campo.isEmpty()) {
            TextItem &valor = detalhe.addField(QStringLiteral("qrdb") + campo, {x, 0, c.Largura - 1, 5}, campo).setAlignment(alinhamento);
            if (numero)
                valor.setDisplayFormat(QString::fromLatin1(c.Formato));
        }
        // Items are 1 mm narrower than their column, which leaves the gap: widths 30 and 20 give
        // items at 0 and 30, 29 and 19 wide.
        x += c.Largura;
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsLinha"), 0, 6.5, largura);

    Band &rodape = Relatorio.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    // An expression, so the clock is read when the footer is produced and not while the layout is
    // built.
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 1.5, 80, 5}).setExpression([](const ReportContext &) {
        return QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now());
    });
    TextItem &usuario = rodape.addText(QStringLiteral("qrlUsuario"), {largura / 2 - 60, 1.5, 120, 5}).setAlignment(Qt::AlignHCenter);
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 40, 1.5, 40, 5})
        .setPageNumber(QStringLiteral("Página: %1"))
        .setAlignment(Qt::AlignRight);
    return usuario;
}

QString Impresso_Por()
{
    return QStringLiteral("Impresso por: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
}

} // namespace Relatorio_Inventario_Eletronico
