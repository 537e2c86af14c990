/*
 * Lays out an account statement in which each line carries the balance before and after it. The
 * constructor describes the bands once and binds them to rows_, which starts empty. Paginas and
 * Visualizar both call Preparar first, to rebuild rows_ from the dataset, and then lay the report
 * out. The period and the final balance are read from the object's fields during layout, so those
 * fields and the dataset must be filled before either method is called.
 */
#include "client/finance/uRpt_Movimentacao_de_Contas.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Extrato_de_Conta {

const QString kValor = QStringLiteral("#,###,##0.00");
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// The report's own columns besides the statement's: each line's balances before and after it.
const QStringList kColunas = {QStringLiteral("ID_Movimento"),   QStringLiteral("Data_do_Movimento"), QStringLiteral("Historico"),
                              QStringLiteral("Valor_Debito"),   QStringLiteral("Valor_Credito"),     QStringLiteral("Descr_Conta_Grupo"),
                              QStringLiteral("Descr_Conta"),    QStringLiteral("Saldo_Anterior_Linha"), QStringLiteral("Saldo_Atual_Linha")};

// Keeps the amount as a vx::Decimal inside the variant instead of passing it through a
// floating-point number.
QVariant Decimal(const vx::Decimal &v) { return QVariant::fromValue(v); }

} // namespace Extrato_de_Conta

// The report holds the address of rows_ and several expressions capture this, so the object must
// stay where it was built for as long as the report is used.
Trpt_Movimentacao_de_Contas::Trpt_Movimentacao_de_Contas(QWidget *owner) : owner_(owner), rows_(Extrato_de_Conta::kColunas)
{
    namespace X = Extrato_de_Conta;
    Report &r = QrptMovimentacao_de_Contas;
    r.setTitle(QStringLiteral("Extrato de Conta Corrente"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    // Bound by address: Preparar may replace the contents of rows_, but the member itself has to
    // remain the source.
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(20);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 6}, QStringLiteral("Extrato de Conta do Financeiro"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    cabecalho.addText(QStringLiteral("qrlGrupo"), {0, 7, largura / 2, 5}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Grupo: ") + c.text(QStringLiteral("Descr_Conta_Grupo")).trimmed());
    });
    cabecalho.addText(QStringLiteral("qrlConta"), {largura / 2, 7, largura / 2, 5}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Conta: ") + c.text(QStringLiteral("Descr_Conta")).trimmed());
    });
    // The dates are not set yet when the constructor runs. The expression postpones reading them
    // until the page is laid out.
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 13, largura, 5}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Período: ") + vx::dateToStr(Periodo_Inicial) + QStringLiteral(" à ") + vx::dateToStr(Periodo_Final));
    });

    const std::vector<ListingColumn> colunas = {
        {QStringLiteral("ID_Movimento"), QStringLiteral("Mov"), 16},
        {QStringLiteral("Data_do_Movimento"), QStringLiteral("Data"), 20, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Historico"), QStringLiteral("Histórico"), 60},
        {QStringLiteral("Saldo_Anterior_Linha"), QStringLiteral("Anterior"), 22, X::kDireita, X::kValor},
        {QStringLiteral("Valor_Debito"), QStringLiteral("Débito"), 22, X::kDireita, X::kValor},
        {QStringLiteral("Valor_Credito"), QStringLiteral("Crédito"), 22, X::kDireita, X::kValor},
        {QStringLiteral("Saldo_Atual_Linha"), QStringLiteral("Atual"), 22, X::kDireita, X::kValor},
    };
    // Left edges in the order of colunas. The totals below use positions 3 to 6 for Anterior,
    // Débito, Crédito and Atual, so moving a column means changing those indexes too.
    const std::vector<double> esquerdas = addColumnBands(r, colunas, largura);

    // The names given to the two sums are the ones addColumnTotal refers to below and must match.
    r.addSum(QStringLiteral("totDebito"), QStringLiteral("Valor_Debito"));
    r.addSum(QStringLiteral("totCredito"), QStringLiteral("Valor_Credito"));
    Band &totais = addTotalsBand(r, largura);
    totais.addText(QStringLiteral("qrlTotais"), {esquerdas[3], 2, colunas[3].width, 4}, QStringLiteral("Totais:")).setBold(true).setAlignment(X::kDireita);
    addColumnTotal(totais, QStringLiteral("qrlTotal_Debito"), QStringLiteral("totDebito"), esquerdas[4], colunas[4]);
    addColumnTotal(totais, QStringLiteral("qrlTotal_Credito"), QStringLiteral("totCredito"), esquerdas[5], colunas[5]);
    // Makes room for a second row: the final balance starts at 8 and is 4 high, so it ends at 12
    // within the 14.
    totais.setHeight(14);
    totais.addText(QStringLiteral("qrlSaldo_Final"), {esquerdas[4], 8, colunas[4].width + colunas[5].width + 1, 4}, QStringLiteral("Saldo Final:"))
        .setBold(true)
        .setAlignment(X::kDireita);
    // Prints the Saldo_Atual field supplied by the caller, not the running balance of the last
    // row.
    totais.addText(QStringLiteral("qrlValor_Saldo_Final"), {esquerdas[6], 8, colunas[6].width, 4})
        .setBold(true)
        .setAlignment(X::kDireita)
        .setExpression([this](const ReportContext &) { return QVariant(vx::formatFloat(X::kValor, Saldo_Atual)); });

    // The footer names the current user through frmMain, so the main window must exist when the
    // report is laid out.
    addIssueFooter(r.pageFooter(), largura, emissao_, QStringLiteral("qrlResponsavel"), [](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
    });
    // Takes the issue time when the report starts, not when the object was created.
    r.beforePrint = [this](Report &, bool) { emissao_ = vx::now(); };
}

// The rows of the clone, in order, each with the balance before and after it: "Atual" is the
// previous balance plus the running credits less debits, this line included.
void Trpt_Movimentacao_de_Contas::Preparar()
{
    namespace X = Extrato_de_Conta;
    // Starts from an empty table, so calling Paginas and then Visualizar does not list the rows
    // twice. A closed dataset leaves it empty.
    rows_ = TableRows(X::kColunas);
    vx::Decimal saldo = Saldo_Anterior;
    if (cdsMovimentacao.active())
        for (cdsMovimentacao.first(); !cdsMovimentacao.eof(); cdsMovimentacao.next()) {
            const auto campo = [&](const char *nome) { return cdsMovimentacao.fieldByName(QString::fromLatin1(nome)); };
            const vx::Decimal debito = campo("Valor_Debito")->asDecimal(), credito = campo("Valor_Credito")->asDecimal();
            const vx::Decimal anterior = saldo;
            // With a Saldo_Anterior of 100, a debit of 30 gives 100 before and 70 after; a credit
            // of 50 on the next row then gives 70 and 120.
            saldo = saldo + credito - debito;
            // The values follow the order of kColunas, which is what ties each one to its column
            // name.
            rows_.addRow(QVariantList{campo("ID_Movimento")->asInteger(), campo("Data_do_Movimento")->asDate(), campo("Historico")->asString().trimmed(),
                                      X::Decimal(debito), X::Decimal(credito), campo("Descr_Conta_Grupo")->asString(), campo("Descr_Conta")->asString(),
                                      X::Decimal(anterior), X::Decimal(saldo)});
        }
}

PageModel Trpt_Movimentacao_de_Contas::Paginas()
{
    Preparar();
    return QrptMovimentacao_de_Contas.layout();
}

void Trpt_Movimentacao_de_Contas::Visualizar()
{
    Preparar();
    ReportPreview janela(QrptMovimentacao_de_Contas.layout(), owner_);
    // Adds the maximised flag to the existing state, keeping other flags that are set.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
