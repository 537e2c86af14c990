/*
 * Lays out the consumption report in the constructor and leaves its data to be supplied
 * afterwards. Montar_Cabecalho_Report fills in the company name and opens the dataset with the
 * caller's SQL, so Sentenca_SQL_Atual must be set before it runs. Visualizar only previews what
 * the dataset holds by then, read through rows_.
 */
#include "client/stock/UrptCE_Consumo_Material.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

TrptCE_Consumo_Material::TrptCE_Consumo_Material(QWidget *owner) : owner_(owner), rows_(cdsCE_Movimento)
{
    cdsCE_Movimento.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento"));
    Report &r = qrpConsumo_Material;
    r.setTitle(QStringLiteral("Relatório de Consumo de Material"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(24);
    qrlNome_Empresa = &cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {0, 1, largura, 6}).setFontSize(12).setBold(true);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 8, largura, 6}, QStringLiteral("Relatório de Consumo de Material"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    // One entry drives both the head and the detail field of a column, which keeps the two
    // aligned.
    struct Coluna {
        const char *titulo, *campo, *formato;
        double x, largura;
        bool direita;
    };
    // Positions are in mm with a 2 mm gap between columns: the first ends at 0 + 95 = 95 and the
    // second starts at 97. The last ends at 258 + 19 = 277, so widening one column means moving
    // those after it.
    const Coluna colunas[] = {
        {"Descrição do Lote", "Descricao_Lote", "", 0, 95, false},
        {"Número do Lote", "Numero_de_Lote", "", 97, 22, false},
        {"Pedido de Venda", "Numero_de_Pedido", "", 121, 24, false},
        {"Nome Fantasia", "Nome_Fantasia", "", 147, 50, false},
        {"Data Emissão NF Fat", "Data_Emissao_NF_Fat", "dd/mm/yyyy", 199, 30, false},
        {"Qtde Item Fat", "Quantidade_Item_Fat", "0.000", 231, 25, true},
        {"N. Fiscal", "ID_Nota_Fiscal", "", 258, 19, true},
    };
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    for (const Coluna &c : colunas) {
        const Qt::Alignment alinhamento = c.direita ? Qt::AlignRight : Qt::AlignLeft;
        const QString campo = QString::fromLatin1(c.campo);
        // Titles hold accented letters and are decoded as UTF-8; field names are plain ASCII, for
        // which Latin-1 is enough.
        cabecalho.addText(QStringLiteral("qrlTitulo_") + campo, {c.x, 17, c.largura, 5}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        TextItem &valor = detalhe.addField(QStringLiteral("qrdb") + campo, {c.x, 0, c.largura, 5}, campo).setAlignment(alinhamento);
        // An empty format string leaves the field with its default display.
        if (*c.formato)
            valor.setDisplayFormat(QString::fromLatin1(c.formato));
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsLinha"), 0, 23, largura);

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    // The clock is read when the expression runs, not when the report is built.
    rodape.addText(QStringLiteral("qrlData_Impressao"), {0, 1, 80, 4}).setExpression([](const ReportContext &) {
        return vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now());
    });
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 40, 1, 40, 4})
        .setPageNumber(QStringLiteral("Página %1"))
        .setAlignment(Qt::AlignRight);
}

TrptCE_Consumo_Material::~TrptCE_Consumo_Material() { cdsCE_Movimento.close(); }

void TrptCE_Consumo_Material::Montar_Cabecalho_Report()
{
    // The pointer was set in the constructor and leads to an item inside the report, so it is of
    // use only while the report lives.
    qrlNome_Empresa->setText(Retornar_Razao_Social_Empresa_Atual());
    // Closed first so that a repeated call runs the new statement instead of staying on the rows
    // already open.
    cdsCE_Movimento.close();
    cdsCE_Movimento.setCommandText(Sentenca_SQL_Atual);
    cdsCE_Movimento.open();
}

void TrptCE_Consumo_Material::Visualizar() { preview(qrpConsumo_Material, owner_); }
