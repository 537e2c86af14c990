/*
 * Lays out a printed list of lot balances in the constructor, once, and leaves Visualizar() only
 * the job of showing it. Column titles and row values are both generated from a single table, so
 * each title stands over its own field with the same width and alignment. The company name is
 * created without a text: the caller fills it through lblEmpresa between construction and
 * Visualizar().
 */
#include "client/stock/UrptMaterial_Localizacao_Fisica.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Output.h"

#include <QFont>

using namespace vx::report;

TrptMaterial_Localizacao_Fisica::TrptMaterial_Localizacao_Fisica(vx::ClientDataSet &Dados, QWidget *owner)
    : owner_(owner), rows_(Dados)
{
    Report &r = qrpMaterial_Localizacao_Fisica;
    r.setTitle(QStringLiteral("Relatorio por Localização Física do Material"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    r.setSource(&rows_);
    // Read after setPageSetup, because the printable width follows from the paper and orientation
    // chosen there.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(24);
    lblEmpresa = &cabecalho.addText(QStringLiteral("lblEmpresa"), {0, 1, largura, 6})
                      .setFontSize(12)
                      .setBold(true)
                      .setAlignment(Qt::AlignHCenter);
    cabecalho.addText(QStringLiteral("lblTitulo"), {0, 8, largura, 5}, QStringLiteral("Relatório por Localização Fisica do Material"))
        .setFontSize(10)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);

    struct Coluna {
        const char *titulo, *campo;
        double largura;
    };
    // Widths in parts of the printable width (190 mm on A4 portrait).
    const Coluna colunas[] = {
        {"Localiz.", "Descricao_Localizacao", 30},     {"Almoxarifado", "Nome_Almoxarifado", 28},
        {"Lote", "Numero_de_Lote", 17},                {"Descrição do Lote", "Descricao_Lote", 67},
        {"Saldo Atual", "Saldo_Atual_Lote", 18},       {"Prop. do Lote", "Nome_Fantasia_Proprietario_Lote", 30},
    };
    // The parts add up to 30 + 28 + 17 + 67 + 18 + 30 = 190. Dividing by the sum makes the columns
    // fill the printable width even when a part is changed.
    double total = 0;
    for (const Coluna &c : colunas)
        total += c.largura;
    Band &detalhe = r.detail();
    detalhe.setHeight(4);
    double x = 0;
    for (const Coluna &c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        // At 190 mm one part is 1 mm, so the columns start at 0, 30, 58, 75, 142 and 160.
        const double w = c.largura * largura / total;
        const bool saldo = campo == QLatin1String("Saldo_Atual_Lote");
        const Qt::Alignment alinhamento = saldo ? Qt::AlignRight : Qt::AlignLeft;
        // The 1 taken off each width keeps neighbours apart: the right-aligned balance ends at 159
        // and the owner's name starts at 160. Titles go through fromUtf8 for their accents; field
        // names are plain ASCII.
        cabecalho.addText(QStringLiteral("qrlTitulo_") + campo, {x, 18, w - 1, 4}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        TextItem &valor = detalhe.addField(QStringLiteral("qrdb") + campo, {x, 0, w - 1, 4}, campo).setAlignment(alinhamento);
        if (saldo)
            valor.setDisplayFormat(QStringLiteral("0.000"));
        x += w;
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 23, largura);
}

void TrptMaterial_Localizacao_Fisica::Visualizar() { preview(qrpMaterial_Localizacao_Fisica, owner_); }
