/*
 * Builds a listing of paid funding-request items, grouped by company, and shows it in a preview.
 * The constructor lays out the bands once, before there are rows or labels; the expressions
 * capture the object and read its fields when the report prints. The caller therefore fills the
 * dataset, the period and the user between construction and Visualizar, and the object must stay
 * at the same address.
 */
#include "client/finance/UrptFI_Listagem_de_Solicitacao_de_Verba.h"

#include "client/finance/UrptFI_Relatorio_de_Titulos.h"
#include "client/shell/Select_Generico.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

TrptFI_Listagem_de_Solicitacao_de_Verba::TrptFI_Listagem_de_Solicitacao_de_Verba(QWidget *owner) : owner_(owner), rows_(cdsFI_Solicitacao_Verba)
{
    Report &r = QrptFI_Listagem_de_Solicitacao_de_Verba;
    const double largura = Pagina_de_Listagem_Financeira(r, rows_, QStringLiteral("Relatório de Solicitações de Verba Liquidadas"));
    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(13);
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 8, largura, 4}).setAlignment(Qt::AlignHCenter).setExpression([this](const ReportContext &) {
        return QVariant(qrlPeriodo);
    });

    Group &empresa = r.addGroup(QStringLiteral("qrgEmpresa"));
    empresa.setKeyField(QStringLiteral("ID_Empresa"));
    Band &cab_empresa = empresa.header().setHeight(6);
    cab_empresa.addText(QStringLiteral("qrlEmpresa"), {0, 1, largura, 4.5}).setBold(true).setFontSize(9).setExpression([this](const ReportContext &ctx) {
        return QVariant(qrlEmpresaPrint(ctx.value(QStringLiteral("ID_Empresa")).toInt()));
    });
    const QString valor = QStringLiteral("#,###,###,##0.00");
    const std::vector<ListingColumn> colunas = {
        {QStringLiteral("ID_Solicitacao_Verba"), QStringLiteral("S.V."), 12, Qt::AlignRight},
        {QStringLiteral("ID_Solicitacao_Verba_Item"), QStringLiteral("Item"), 9, Qt::AlignRight},
        {QStringLiteral("Descr_Geral_SV"), QStringLiteral("Descrição S.V."), 50},
        {QStringLiteral("Data_do_Movimento"), QStringLiteral("Pagamento"), 17, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Descr_SV_Item"), QStringLiteral("Descrição Item"), 55},
        {QStringLiteral("Descr_Conta"), QStringLiteral("Conta"), 35},
        {QStringLiteral("ID_Conta_Contabil"), QStringLiteral("Conta Contábil"), 22},
        {QStringLiteral("Descricao_Conta_Contabil"), QStringLiteral("Descrição"), 50},
        {QStringLiteral("Valor_Pago"), QStringLiteral("Valor Pago"), 24, Qt::AlignRight | Qt::AlignVCenter, valor},
    };
    // Hangs under the company's header, so the captions come again below each company name.
    // Captions start at 0.5 and the rule sits at 5, inside the band's 5.5.
    Band &titulos = cab_empresa.addChild(QStringLiteral("qrbCabecalho_Colunas"), 5.5);
    r.detail().setHeight(4);
    addColumns(titulos, r.detail(), colunas, 0.5);
    titulos.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);

    addIssueFooter(r.pageFooter(), largura, emissao_, QStringLiteral("qrlImpresso_por"), [this](const ReportContext &) { return QVariant(qrlImpresso_por); });
    // The time is taken when a print begins, not when the object is built, since emissao_ is still
    // a null date in the constructor.
    r.beforePrint = [this](Report &, bool) { emissao_ = vx::now(); };
}

QString TrptFI_Listagem_de_Solicitacao_de_Verba::qrlEmpresaPrint(int ID_Empresa)
{
    // The test is on the key, not on the text: a company whose name comes back empty is kept too
    // and not queried again. Names last as long as the object, so a later preview from it shows
    // the names already read. A null ID_Empresa arrives here as 0.
    auto it = empresas_.find(ID_Empresa);
    if (it == empresas_.end())
        it = empresas_.insert(ID_Empresa, Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia_Empresa From PG_Empresa Where ID_Empresa = ") +
                                                                      vx::sqlNumber(ID_Empresa))
                                              .trimmed());
    return it.value();
}

void TrptFI_Listagem_de_Solicitacao_de_Verba::Visualizar() { preview(QrptFI_Listagem_de_Solicitacao_de_Verba, owner_); }
