/*
 * Builds the list entirely in the constructor: a heading, a one-line detail, a closing rule and a
 * footer are laid on the bands of qrptLivro. The edges in kX place titles, cells and vertical
 * rules alike, so changing one edge moves the whole column. Nothing is totalled; the only computed
 * text is the masked CNPJ or CPF, taken from the current row while the detail prints.
 */
#include "client/tax/UrptLF_Emitentes_Destinatarios.h"

#include "client/shell/Documentos.h"

using namespace vx::report;

namespace Lista_Emitentes {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
// Left edges in mm: code, name, state, CNPJ, registration, end.
constexpr double kX[] = {0, 40, 160, 190, 235, 281};

// Keeps text 0.5 mm off the rules on both sides: column 1 starts at 40.5 and is 160 - 40 - 1 = 119
// mm wide. It reads kX[coluna + 1], so 4 is the last valid column.
QRectF celula(int coluna, double top = 0.5) { return {kX[coluna] + 0.5, top, kX[coluna + 1] - kX[coluna] - 1, 4}; }

} // namespace Lista_Emitentes

TrptLF_Emitentes_Destinatarios::TrptLF_Emitentes_Destinatarios(QWidget *owner) : Listagem_Livro_Fiscal(owner)
{
    using namespace Lista_Emitentes;
    Report &r = qrptLivro;
    r.setTitle(QStringLiteral("Lista de Emitentes/Destinatários"));
    const double largura = kX[5];

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(34);
    cabecalho.addBox(QStringLiteral("qrsCabecalho"), {0, 0, largura, 34});
    Montar_Cabecalho(cabecalho, 230);
    cabecalho.addText(QStringLiteral("qrlModelo"), {232, 1.5, largura - 234, 4}, QStringLiteral("MODELO P10"))
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 26, largura);
    const QStringList titulos = {QStringLiteral("CÓDIGO DO EMITENTE"), QStringLiteral("EMITENTE DO DOCUMENTO FISCAL"),
                                 QStringLiteral("UNIDADE DA FEDERAÇÃO"), QStringLiteral("INSCRIÇÃO NO C.N.P.J."),
                                 QStringLiteral("INSCRIÇÃO ESTADUAL")};
    for (int i = 0; i < titulos.size(); ++i) {
        cabecalho.addText(QStringLiteral("qrlTitulo%1").arg(i + 1), celula(i, 28), titulos[i]).setFontSize(6).setAlignment(kCentro);
        // Column 0 is skipped because the box already draws the left edge. The rules run from the
        // title line at 26 to the bottom of the band, 26 + 8 = 34.
        if (i)
            cabecalho.addVerticalLine(QStringLiteral("qrsColuna%1").arg(i), kX[i], 26, 8);
    }

    // The stored number masked by its length (CNPJ or CPF), any other length empty.
    const Expression numero = [](const ReportContext &c) {
        return QVariant(Formatar_CNPJ_CPF(c.text(QStringLiteral("CNPJ_CPF_do_Terceiro")).trimmed()));
    };
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    detalhe.addText(QStringLiteral("QRDBText1"), celula(0)).setExpression(numero).setAlignment(kEsquerda);
    detalhe.addField(QStringLiteral("qrdbRazao_Social_do_Terceiro"), celula(1), QStringLiteral("Razao_Social_do_Terceiro"))
        .setAlignment(kEsquerda);
    detalhe.addField(QStringLiteral("qrdbSigla_Estado"), celula(2), QStringLiteral("Sigla_Estado")).setAlignment(kCentro);
    detalhe.addText(QStringLiteral("QRDBText4"), celula(3)).setExpression(numero).setAlignment(kCentro);
    detalhe.addField(QStringLiteral("qrdbInscricao_Estadual_do_Terceiro"), celula(4), QStringLiteral("Inscricao_Estadual_do_Terceiro"))
        .setAlignment(kEsquerda);
    // The detail has no box, so both outer edges are drawn too. The length equals the band height,
    // which lets the strokes of successive rows join.
    for (int i = 0; i <= 5; ++i)
        detalhe.addVerticalLine(QStringLiteral("qrsDetalhe%1").arg(i), kX[i], 0, 5);

    Band &totais = r.summary();
    totais.setHeight(1);
    totais.addHorizontalLine(QStringLiteral("qrsTotalizador"), 0, 0, largura);

    Band &rodape = r.pageFooter();
    rodape.setHeight(2);
    Montar_Rodape(rodape);
    for (int i = 0; i <= 5; ++i)
        rodape.addVerticalLine(QStringLiteral("qrsRodape%1").arg(i), kX[i], 0, 2);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 2, largura);
}
