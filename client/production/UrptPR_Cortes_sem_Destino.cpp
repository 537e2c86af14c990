/*
 * Prints a landscape listing of cut lots from a select supplied by the caller in sSQL. The
 * constructor fixes the layout once: header, columns driven by a table, a total and a footer.
 * Preparar() then fetches the header texts and opens the rows, and Visualizar() lays out the pages
 * and shows them. The texts are read through callbacks on the object's fields, which is why
 * Preparar() has to run before the layout.
 */
#include "client/production/UrptPR_Cortes_sem_Destino.h"

#include "client/production/Producao_Relatorios.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Relatorio_Cortes_sem_Destino {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kToneladas = QStringLiteral("#,###,##0.000");

// The report's columns from left to right: dataset field, heading, width and, where needed,
// alignment and mask. The select in sSQL has to return these fields.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Descricao_Resu_Recurso"), QStringLiteral("Recurso"), 24},
    {QStringLiteral("Lote_Filho"), QStringLiteral("Lote"), 15},
    {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição"), 52},
    {QStringLiteral("Observacao_Lote"), QStringLiteral("Observação"), 34},
    {QStringLiteral("Qtde_Receb_OP_RecItem"), QStringLiteral("Qtde."), 18, kDireita, kToneladas},
    {QStringLiteral("Data_Producao_Receb"), QStringLiteral("Data de Entrada"), 19, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    {QStringLiteral("Descricao_Entidade"), QStringLiteral("Resp. Entrada"), 30},
    {QStringLiteral("Ordem_Producao_Processo"), QStringLiteral("OP/Proc."), 17},
    {QStringLiteral("Qtde_Proc"), QStringLiteral("Qtde. Proc"), 18, kDireita, kToneladas},
    {QStringLiteral("Aguardar_Inspecao_Fornecedor"), QStringLiteral("Aguard. Insp. Fornec."), 28},
    // The scrap share; empty when there is none.
    {QStringLiteral("Percentual_Subproduto"), QStringLiteral("% SubPr."), 15, kDireita, {},
     [](const ReportContext &c) {
         const QVariant v = c.value(QStringLiteral("Percentual_Subproduto"));
         // The value may arrive as a Decimal or as a plain number, and both are brought to a
         // double. A null gives 0 and so prints blank like a real zero, while 2.5 prints with two
         // decimals.
         const double p = v.canConvert<vx::Decimal>() ? v.value<vx::Decimal>().toDouble() : v.toDouble();
         return QVariant(p > 0 ? vx::formatFloat(QStringLiteral("#,###,##0.00"), p) : QString());
     }},
};
// Position of Qtde_Receb_OP_RecItem in kColunas, counted from 0. A column inserted before it
// requires a new value here, or the total would add up and sit under another column.
constexpr std::size_t kColuna_Quantidade = 4;

} // namespace Relatorio_Cortes_sem_Destino

// Builds the layout over rows_, which reads the member dataset while that is still closed. The
// callbacks capture this, so the object has to stay in place while the report is in use.
TrptPR_Cortes_sem_Destino::TrptPR_Cortes_sem_Destino(QWidget *owner) : owner_(owner), rows_(cdsPR_Ordem_Producao_Receb_Item)
{
    using namespace Relatorio_Cortes_sem_Destino;
    Report &r = qrptPR_Cortes_sem_Destino;
    r.setTitle(QStringLiteral("Listagem de Cortes sem Destino"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Cabecalho_Relatorio_Producao(r, largura, {{QStringLiteral("qrlEmpresaPrint"), [this] { return empresa_; }, true}});

    const std::vector<double> esquerda = addColumnBands(r, kColunas, largura);
    Band &resumo = addTotalsBand(r, largura);
    const ListingColumn &quantidade = kColunas[kColuna_Quantidade];
    r.addSum(QStringLiteral("totQtde_Receb_OP_RecItem"), quantidade.field);
    // The label is 16 wide and starts 18 before the quantity column, which leaves a gap of 2
    // before the total.
    resumo.addText(QStringLiteral("qrlTotal"), {esquerda[kColuna_Quantidade] - 18, 2, 16, 4}, QStringLiteral("TOTAL:")).setBold(true);
    addColumnTotal(resumo, QStringLiteral("qrlTotal_Qtde_Receb_OP_RecItem"), QStringLiteral("totQtde_Receb_OP_RecItem"),
                   esquerda[kColuna_Quantidade], quantidade);

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + impressoPor_);
    });
}

void TrptPR_Cortes_sem_Destino::Preparar()
{
    emissao_ = vx::now();
    impressoPor_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    empresa_ = Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_por_CNPJ_Empresa(frmMain->Empresa_Atual));
    Mensagem_Aguarde aguarde;
    // A dataset that already has a connection is reopened with the current sSQL, so the same
    // object can be prepared again after the criteria change.
    if (cdsPR_Ordem_Producao_Receb_Item.connection())
        Reabrir_Tabela(cdsPR_Ordem_Producao_Receb_Item, sSQL);
    else
        Abrir_Tabela(cdsPR_Ordem_Producao_Receb_Item, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Receb_Item"), sSQL);
}

void TrptPR_Cortes_sem_Destino::Visualizar()
{
    // Preparar() opens the rows but does not lay them out; layout() in the next line does, so the
    // order matters.
    Preparar();
    ReportPreview janela(qrptPR_Cortes_sem_Destino.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
