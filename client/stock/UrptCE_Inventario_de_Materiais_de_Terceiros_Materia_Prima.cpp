/*
 * Prints third-party raw material with its balance split into available, in process, finished and
 * scrap, and a total under each quantity. The constructor binds the dataset, adds the calculated
 * available quantity and builds the bands from one column table. Abrir then writes the company
 * name and runs sSQL, and Visualizar previews the rows it loaded, so the order is sSQL, Abrir,
 * Visualizar. The footer comes from the helper shared with the detailed report.
 */
#include "client/stock/UrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima.h"

#include "client/shell/UfrmMain.h"
#include "client/stock/UrptCE_Inventario_Mat_Terceiros_Detalhado.h"

#include "platform/dataset/Field.h"
#include "platform/report/Output.h"

#include <QFont>

using namespace vx::report;

TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima(QWidget *owner)
    : owner_(owner), rows_(cdsInventario_Detalhado)
{
    // Uses the main window's connection, so frmMain must exist before this object is made.
    cdsInventario_Detalhado.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspGER_Clientes_de_Programacao"));
    // What is neither scrap, finished nor in process; negative when a balance counts twice.
    cdsInventario_Detalhado.addCalculatedField(QStringLiteral("Total_Disponivel"), vx::FieldType::BCD);
    // With a Saldo_Total of 100, 5 in scrap, 20 finished and 15 in process, the available quantity
    // is 60. The handler works on the dataset it is passed and captures nothing, and the query in
    // sSQL has to return the four source fields under these names.
    cdsInventario_Detalhado.onCalcFields = [](vx::ClientDataSet &d) {
        const auto valor = [&d](const char *campo) { return d.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
        d.fieldByName(QStringLiteral("Total_Disponivel"))
            ->setAsDecimal(valor("Saldo_Total") - valor("Total_em_Sucata") - valor("Total_em_Material_Acabado")
                           - valor("Total_em_Material_em_Processo"));
    };

    Report &r = qrpInventario_Materia_Prima;
    r.setTitle(QStringLiteral("Inventário de Materiais de Terceiros (Matéria-Prima)"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(14);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, QStringLiteral("Inventário de Materiais de Terceiros (Matéria-Prima)"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    qrlNome_Empresa_ = &cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {0, 8, largura, 5}).setBold(true).setAlignment(Qt::AlignHCenter);

    struct Coluna {
        const char *titulo, *campo, *formato;
        double largura;
    };
    // The widths add up to 190 and the loop turns them into positions. A non-empty format also
    // marks the column as a quantity, which brings right alignment and a total, so giving a text
    // column a format would make the report try to sum it.
    const Coluna colunas[] = {
        {"Cód Matéria-Prima Cliente", "Numero_Lote_Fornecedor", "", 34},
        {"Descrição", "Descricao_MP_do_Cliente", "", 56},
        {"Disponível", "Total_Disponivel", "#,###,##0.000", 20},
        {"Processo", "Total_em_Material_em_Processo", "###,##0.000", 20},
        {"Mat. Acabado", "Total_em_Material_Acabado", "#,###,##0.000", 20},
        {"Sucata", "Total_em_Sucata", "###,##0.000", 20},
        {"Total", "Saldo_Total", "###,##0.000", 20},
    };
    Band &titulos = r.columnHeader();
    titulos.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(4);
    Band &resumo = r.summary();
    resumo.setHeight(6);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, largura);
    double x = 0;
    for (const Coluna &c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        const bool quantidade = *c.formato != '\0';
        const Qt::Alignment alinhamento = quantidade ? Qt::AlignRight : Qt::AlignLeft;
        titulos.addText(QStringLiteral("qrlTitulo_") + campo, {x, 0, c.largura - 1, 4}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        TextItem &valor = detalhe.addField(QStringLiteral("qrdb") + campo, {x, 0, c.largura - 1, 4}, campo).setAlignment(alinhamento);
        if (quantidade) {
            valor.setDisplayFormat(QString::fromLatin1(c.formato));
            // The sum is registered under "tot" plus the field name, for example "totSaldo_Total",
            // and the summary item asks for it by that same name; the two must match.
            r.addSum(QStringLiteral("tot") + campo, campo);
            // Takes the x and width of the column, so the total stands under its figures. It uses
            // the wider pattern for the five quantities, including those whose lines use the
            // shorter one.
            resumo.addText(QStringLiteral("qrlTotal_") + campo, {x, 1.5, c.largura - 1, 4})
                .setTotal(QStringLiteral("tot") + campo)
                .setDisplayFormat(QStringLiteral("#,###,##0.000"))
                .setBold(true)
                .setAlignment(Qt::AlignRight);
        }
        // Advanced for text columns too; after the first two, x is 90, where "Disponível" and its
        // total start.
        x += c.largura;
    }
    titulos.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 5, largura);
    // Ends at 40, well clear of the first total at 90.
    resumo.addText(QStringLiteral("qrlTOTAL"), {0, 1.5, 40, 4}, QStringLiteral("TOTAL")).setBold(true);
    // Reads the printable width, so it has to follow setPageSetup.
    Materiais_Terceiros::Montar_Rodape(r);
}

TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::~TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima()
{
    // Closes the dataset while the members that refer to it are still alive, since they are
    // destroyed after this body.
    cdsInventario_Detalhado.close();
}

// Loading is kept apart from showing, so the rows can be inspected between the two calls.
void TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::Abrir()
{
    qrlNome_Empresa_->setText(Materiais_Terceiros::Nome_Fantasia_Empresa_Atual());
    // Closed before the text changes, so Abrir can be called again after sSQL is replaced.
    cdsInventario_Detalhado.close();
    cdsInventario_Detalhado.setCommandText(sSQL);
    cdsInventario_Detalhado.open();
}

// Shows what the last Abrir loaded and does not refresh it. There is no check for rows, and
// setPrintIfEmpty lets an empty result print as well.
void TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima::Visualizar() { preview(qrpInventario_Materia_Prima, owner_); }
