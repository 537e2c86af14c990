/*
 * Prints the released quantities already summed by the server, so each row of the dataset is one
 * printed line. The constructor opens the dataset for the current company, builds the bands from
 * one column table and adds the totals; Paginas and Visualizar then stamp the time and run the
 * layout. The window registry reaches the report by name through a runner that creates it,
 * previews it and drops it.
 */
#include "client/dispatch/UrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados.h"

#include "client/dispatch/UrptPR_Expedicao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>

using namespace vx::report;

namespace expedicao_agrupada {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kMascara = QStringLiteral("#,###,##0.000");

// The table is built once and returned by reference, so the constructor can call this repeatedly
// and keep references to its columns. The field names must match the column names of
// Sentenca_Agrupada.
const std::vector<ListingColumn> &Colunas()
{
    static const std::vector<ListingColumn> colunas = {
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Cliente / Terceiro Processo"), 52},
        {QStringLiteral("Nome_Representante"), QStringLiteral("Representante"), 48},
        {QStringLiteral("Descricao_Representante_Grupo"), QStringLiteral("Grupo de Representantes"), 38},
        {QStringLiteral("Descricao_Tipo_Distribuicao"), QStringLiteral("Distribuição"), 22},
        {QStringLiteral("Quantidade_Liberada"), QStringLiteral("Qtde Liberada"), 26, kDireita, kMascara},
        {QStringLiteral("Quantidade_Bruta_Liberada"), QStringLiteral("Qtde Bruta Liberada"), 28, kDireita, kMascara},
        {QStringLiteral("Qtde_Fardos_Liberada"), QStringLiteral("Fardos Liberado"), 26, kDireita, kMascara},
        {QStringLiteral("Qtde_Pecas_Liberada"), QStringLiteral("Peças Liberada"), 26, kDireita, kMascara},
    };
    return colunas;
}
// From this position to the end the columns are quantities, and the constructor sums them all. A
// new text column belongs before it, with this number raised.
constexpr std::size_t kPrimeira_Soma = 4;

} // namespace expedicao_agrupada

// An order with a sales order takes customer and distribution type from it; one without (null or
// 0) takes its processing third party and type 2. The left joins keep the latter, with an empty
// representative and group. Two orders that agree in the four grouped columns, with 100 and 250
// released, give one line of 350; a sum over nulls alone comes out as 0.
QString TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados::Sentenca_Agrupada(int ID_Empresa)
{
    return QStringLiteral(
               "Select T.Nome_Fantasia, R.Nome_Razao_Representante as Nome_Representante, G.Descricao_Representante_Grupo,"
               " TD.Descricao_Tipo_Distribuicao, IsNull(Sum(A.Quantidade_Liberada), 0) as Quantidade_Liberada,"
               " IsNull(Sum(A.Quantidade_Bruta_Liberada), 0) as Quantidade_Bruta_Liberada,"
               " IsNull(Sum(A.Qtde_Pecas_Liberada), 0) as Qtde_Pecas_Liberada, IsNull(Sum(A.Qtde_Fardos_Liberada), 0) as Qtde_Fardos_Liberada"
               " From PR_Expedicao A"
               " Left Join VD_Pedido B On B.ID_Empresa = A.ID_Empresa and B.ID_Pedido_Venda = A.ID_Pedido_Venda"
               " Left Join PG_Terceiro T On T.ID_Terceiro = (Case When IsNull(A.ID_Pedido_Venda, 0) > 0 Then B.ID_Terceiro"
               " Else A.ID_Terceiro_Processo End)"
               " Left Join PG_Tipo_Distribuicao TD On TD.ID_Tipo_Distribuicao = (Case When IsNull(A.ID_Pedido_Venda, 0) > 0"
               " Then B.ID_Tipo_Distribuicao Else 2 End)"
               " Left Join PG_Representante R On R.ID_Representante = B.ID_Representante"
               " Left Join PG_Representante_Grupo G On G.ID_Representante_Grupo = R.ID_Representante_Grupo"
               " Where A.ID_Empresa = %1 and A.ID_Status_Expedicao In (1, 4)"
               " Group By T.Nome_Fantasia, R.Nome_Razao_Representante, G.Descricao_Representante_Grupo, TD.Descricao_Tipo_Distribuicao"
               " Order By T.Nome_Fantasia, R.Nome_Razao_Representante, G.Descricao_Representante_Grupo, TD.Descricao_Tipo_Distribuicao")
        .arg(vx::sqlNumber(ID_Empresa));
}

// The company is read from the main window here, so that window must exist, and a later change of
// company does not alter this report.
TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados::TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados(QWidget *owner)
    : owner_(owner), empresa_(frmMain->Nome_Empresa_Atual), rows_(cdsPR_Expedicao_Pendentes_Materiais_Prontos_Agrupados)
{
    using namespace expedicao_agrupada;
    Abrir_Tabela(cdsPR_Expedicao_Pendentes_Materiais_Prontos_Agrupados, QStringLiteral("SPR"), QStringLiteral("dspPR_Expedicao"),
                 Sentenca_Agrupada(frmMain->Empresa_Atual));

    Report &r = rptOrdemExpedicaoPendenteMatProntosAgrupado;
    // emissao_ has no value yet at this point; Paginas or Visualizar gives it one before the
    // layout.
    const double largura = Preparar_Lista_Expedicao(r, rows_, QStringLiteral("Ordens de Expedição Pendentes / Materiais Prontos - Agrupado"),
                                                    empresa_, emissao_);

    const std::vector<double> esquerda = addColumnBands(r, Colunas(), largura);

    Band &resumo = addTotalsBand(r, largura);
    // The caption is 45 mm wide and ends where the first summed column begins.
    resumo.addText(QStringLiteral("qrlTotal"), {esquerda[kPrimeira_Soma] - 45, 2, 45, 4}, QStringLiteral("Total da Qtde. Liberada:"))
        .setBold(true);
    for (std::size_t i = kPrimeira_Soma; i < Colunas().size(); ++i) {
        const ListingColumn &c = Colunas()[i];
        // The sum is registered under "tot" plus the field name, and the total below finds it by
        // that same name, so both must be spelled alike.
        r.addSum(QStringLiteral("tot") + c.field, c.field);
        addColumnTotal(resumo, QStringLiteral("qrsTotal_") + c.field, QStringLiteral("tot") + c.field, esquerda[i], c, kMascara);
    }
}

PageModel TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados::Paginas()
{
    // Stamped before the layout, so the pages carry the time of this run and not that of the
    // construction.
    emissao_ = vx::now();
    return rptOrdemExpedicaoPendenteMatProntosAgrupado.layout();
}

void TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados::Visualizar()
{
    emissao_ = vx::now();
    preview(rptOrdemExpedicaoPendenteMatProntosAgrupado, owner_);
}

void registerWindows_UrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados()
{
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados"),
                                             [](QWidget &carregador) {
                                                 // The report lives for this call alone, so each
                                                 // opening from the menu runs the query again. Its
                                                 // owner is the loader's parent, not the loader
                                                 // itself.
                                                 TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados relatorio(carregador.parentWidget());
                                                 relatorio.Visualizar();
                                                 return int(QDialog::Accepted);
                                             });
}
