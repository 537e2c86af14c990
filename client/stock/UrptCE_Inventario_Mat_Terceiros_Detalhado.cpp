/*
 * Prints the detailed inventory of third-party material from a query the caller supplies, and
 * holds the footer and company-name helpers that the raw-material report also uses. The
 * constructor binds the dataset to the server and builds the page, keeping pointers to three
 * header items whose text is not yet known. Visualizar fills those items, reopens the dataset with
 * sSQL and shows the preview, so the public strings must be set before it is called.
 */
#include "client/stock/UrptCE_Inventario_Mat_Terceiros_Detalhado.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

#include <QFont>

using namespace vx::report;

namespace Materiais_Terceiros {

// Call it after the page setup is chosen, because the page number is placed from the printable
// width read here. The date and the page number are worked out while printing, whereas the user
// name is fixed text from this call.
void Montar_Rodape(Report &relatorio)
{
    const double largura = relatorio.pageSetup().printableRect().width();
    Band &rodape = relatorio.pageFooter();
    rodape.setHeight(6);
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 1, 70, 4}).setExpression([](const ReportContext &) {
        // In this pattern mm is the month and nn the minutes.
        return QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now());
    });
    // The user's name is read once, when the report is made.
    rodape.addText(QStringLiteral("qrlResponsavel_Impressao"), {75, 1, 100, 4},
                   QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed());
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1, 30, 4})
        .setPageNumber(QStringLiteral("Página: %1"))
        .setAlignment(Qt::AlignRight);
}

QString Nome_Fantasia_Empresa_Atual() { return Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()).trimmed(); }

} // namespace Materiais_Terceiros

TrptCE_Inventario_Mat_Terceiros_Detalhado::TrptCE_Inventario_Mat_Terceiros_Detalhado(QWidget *owner)
    : owner_(owner), rows_(cdsInventario_Detalhado)
{
    // frmMain is dereferenced here and again for the footer, so the main window must exist before
    // this report is constructed. The query text is left for Visualizar.
    cdsInventario_Detalhado.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspGER_Clientes_de_Programacao"));
    Report &r = qrpInventario_Detalhado;
    r.setTitle(QStringLiteral("Relatório de Inventário de Materiais de Terceiros"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(26);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, QStringLiteral("Relatório de Inventário de Materiais de Terceiros"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    // The report owns the item; the pointer is kept so that Visualizar can set the text without
    // looking it up by name.
    qrlNome_Empresa_ = &cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {0, 8, largura, 5}).setBold(true).setAlignment(Qt::AlignHCenter);
    qrlProprietario_Lote_ = &cabecalho.addText(QStringLiteral("qrlProprietario_Lote"), {0, 14, largura, 5});
    qrlMateria_Prima_Cliente_ = &cabecalho.addText(QStringLiteral("qrlMateria_Prima_Cliente"), {0, 20, largura, 5});

    struct Coluna {
        const char *titulo, *campo, *formato;
        double largura;
        bool direita;
    };
    // Only widths are listed; the loop works out the positions by adding them up. They sum to 276,
    // so widening one column pushes those after it to the right and has to be made up elsewhere to
    // stay on the page.
    const Coluna colunas[] = {
        {"Lote", "Numero_Lote", "", 14, false},
        {"Descrição", "Descricao_Lote", "", 45, false},
        {"Saldo Atual", "Saldo_Atual_Lote", "#,###,##0.000", 20, true},
        {"Almoxarifado", "Nome_Almoxarifado", "", 20, false},
        {"Localiz.", "Descricao_Localizacao", "", 18, false},
        {"Dt. Entrada", "Data_do_Primeiro_Movto_Lote", "dd/mm/yyyy", 17, false},
        {"Lote Fornecedor", "Numero_Lote_Fornecedor", "", 20, false},
        {"Volume Usina", "Volume_da_Usina_Mat_Terceiros", "", 18, false},
        {"Material Cliente", "Codigo_Material_Cliente", "", 22, false},
        {"NF", "Nota_Fiscal_Recebimento", "", 14, true},
        {"Emissão", "Data_Emissao_NF_Recebimento", "dd/mm/yyyy", 17, false},
        {"NF Simbol.", "Nota_Fiscal_Simbolica_Numero", "", 15, true},
        {"Fornecedor", "Fornecedor", "", 20, false},
        {"AR/Item", "Recebimento_Item", "", 16, false},
    };
    // The column titles are printed once, on the first page.
    Band &titulos = r.titleBand();
    titulos.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(4);
    double x = 0;
    // Boxes are one unit narrower than their column to leave a gap: "Lote" takes 0 to 13,
    // "Descrição" starts at 14 and ends at 58, and "Saldo Atual" starts at 59.
    for (const Coluna &c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        const Qt::Alignment alinhamento = c.direita ? Qt::AlignRight : Qt::AlignLeft;
        titulos.addText(QStringLiteral("qrlTitulo_") + campo, {x, 0, c.largura - 1, 4}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        // This column needs an expression because its text depends on the value: "0" becomes blank
        // and "1520" stays as it is. The lambda copies campo, since the loop's string is gone by
        // the time the report runs.
        if (campo == QLatin1String("Nota_Fiscal_Simbolica_Numero")) {
            // No symbolic invoice is kept as 0 and printed blank.
            detalhe.addText(QStringLiteral("qrdb") + campo, {x, 0, c.largura - 1, 4})
                .setExpression([campo](const ReportContext &contexto) {
                    const QString numero = contexto.text(campo).trimmed();
                    return numero == QLatin1String("0") ? QString() : numero;
                })
                .setAlignment(alinhamento);
        } else {
            TextItem &valor = detalhe.addField(QStringLiteral("qrdb") + campo, {x, 0, c.largura - 1, 4}, campo).setAlignment(alinhamento);
            // Columns with an empty format keep the field's own text; the balance and the two
            // dates set one.
            if (*c.formato)
                valor.setDisplayFormat(QString::fromLatin1(c.formato));
        }
        x += c.largura;
    }
    titulos.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 5, largura);
    Materiais_Terceiros::Montar_Rodape(r);
}

// The body runs before the members are destroyed, so the dataset is closed while rows_ and the
// report that refer to it still exist.
TrptCE_Inventario_Mat_Terceiros_Detalhado::~TrptCE_Inventario_Mat_Terceiros_Detalhado() { cdsInventario_Detalhado.close(); }

void TrptCE_Inventario_Mat_Terceiros_Detalhado::Visualizar()
{
    qrlNome_Empresa_->setText(Materiais_Terceiros::Nome_Fantasia_Empresa_Atual());
    qrlProprietario_Lote_->setText(QStringLiteral("Proprietário Lote: ") + Proprietario_Lote);
    const QString filtro = Materia_Prima_Cliente.trimmed();
    // A blank filter sets an empty text instead of skipping the item, which also clears what an
    // earlier call left there.
    qrlMateria_Prima_Cliente_->setText(filtro.isEmpty() ? QString() : QStringLiteral("Matéria-Prima Cliente: ") + filtro);
    // Closing first lets the same object be shown again with another sSQL. The rows are fetched
    // before the preview, and a query without rows still gives a report because setPrintIfEmpty is
    // on.
    cdsInventario_Detalhado.close();
    cdsInventario_Detalhado.setCommandText(sSQL);
    cdsInventario_Detalhado.open();
    preview(qrpInventario_Detalhado, owner_);
}
