#include "client/sales/UrptVD_Reservas_Ativas_PVs_nao_Finalizados.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

using namespace vx::report;

namespace Reservas_Ativas_Relatorio {

const std::vector<ListingColumn> kColunas_Reservas = {
    {QStringLiteral("Nome_Razao_Representante"), QStringLiteral("Representante"), 45},
    {QStringLiteral("Nome_Fantasia_Empresa"), QStringLiteral("Empresa"), 32},
    {QStringLiteral("Numero_Pedido_Venda"), QStringLiteral("PV/Item"), 18},
    {QStringLiteral("Numero_Lote"), QStringLiteral("Lote"), 17},
    {QStringLiteral("Quantidade_Reservada_PV"), QStringLiteral("Qtde"), 20, Qt::AlignRight, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Data_Emissao_PV"), QStringLiteral("Data Emi."), 19, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    {QStringLiteral("Descricao_Produto"), QStringLiteral("Produto PV"), 63},
    {QStringLiteral("Descricao_Produto_Lote"), QStringLiteral("Produto Lote"), 63},
};
constexpr std::size_t kColuna_Quantidade = 4;

} // namespace Reservas_Ativas_Relatorio

TrptVD_Reservas_Ativas_PVs_nao_Finalizados::TrptVD_Reservas_Ativas_PVs_nao_Finalizados(QWidget *owner)
    : owner_(owner), rows_(cdsVD_Reservas_Ativas_PVs_nao_Finalizados)
{
    using namespace Reservas_Ativas_Relatorio;
    Report &r = qrptVD_Reservas_Ativas_PVs_nao_Finalizados;
    r.setTitle(QStringLiteral("Reservas Ativas em PV's Não Finalizados"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalhoPagina = r.pageHeader();
    cabecalhoPagina.setHeight(10);
    cabecalhoPagina.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Reservas Ativas em PV's Não Finalizados"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Band &resumo = addTotalsBand(r, largura);
    const std::vector<double> esquerda = addColumnBands(r, kColunas_Reservas, largura, QStringLiteral("qrlLinha_Cabecalho"));
    const ListingColumn &quantidade = kColunas_Reservas[kColuna_Quantidade];
    const double x = esquerda[kColuna_Quantidade];
    r.addSum(QStringLiteral("totQuantidade_Reservada_PV"), quantidade.field);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {x - 30, 2, 30, 4}, QStringLiteral("Total Geral")).setBold(true);
    resumo.addText(QStringLiteral("qrlTotal_Quantidade_Reservada_PV"), {x, 2, quantidade.width - 1, 4})
        .setTotal(QStringLiteral("totQuantidade_Reservada_PV"))
        .setDisplayFormat(QStringLiteral("###,###,##0.00"))
        .setAlignment(Qt::AlignRight)
        .setBold(true);

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + responsavel_);
    });
}

QString TrptVD_Reservas_Ativas_PVs_nao_Finalizados::Sentenca_Reservas(int ID_Empresa)
{
    QString sql = QStringLiteral(
        "Select C.Data_Emissao_PV, D.Nome_Fantasia_Empresa, E.Nome_Razao_Representante, F.Nome_Fantasia as Nome_Fantasia_Terceiro,"
        " Cast(A.ID_Pedido_Venda as varchar(6)) + '/' + Right('0' + Cast(A.ID_Pedido_Venda_Item as varchar(10)), 2)"
        " as Numero_Pedido_Venda,"
        " A.Serie_Lote + Right('000000' + Cast(A.ID_Lote as varchar(10)), 6) as Numero_Lote,"
        " G.Descricao_Produto, A.Quantidade_Reservada_PV, I.Descricao_Produto as Descricao_Produto_Lote"
        " From VD_Pedido_Item_Entrega_Reserva A"
        " Inner Join VD_Pedido_Item B On B.ID_Pedido_Venda = A.ID_Pedido_Venda and B.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
        " Inner Join VD_Pedido C On C.ID_Pedido_Venda = A.ID_Pedido_Venda"
        " Inner Join PG_Empresa D On D.ID_Empresa = A.ID_Empresa"
        " Left Join PG_Representante E On E.ID_Representante = C.ID_Representante"
        " Left Join PG_Terceiro F On F.ID_Terceiro = C.ID_Terceiro"
        " Left Join CE_Produto G On G.ID_Produto = B.ID_Produto"
        " Left Join CE_Lote H On H.ID_Empresa = A.ID_Empresa and H.Serie_Lote = A.Serie_Lote and H.ID_Lote = A.ID_Lote"
        " Left Join CE_Produto I On I.ID_Produto = H.ID_Produto"
        " Where C.ID_Status_Pedido_Venda = 1 and A.Reserva_Ativa = 'S'");
    if (ID_Empresa > 0)
        sql += QStringLiteral(" and A.ID_Empresa = ") + vx::sqlNumber(ID_Empresa);
    sql += QStringLiteral(" Order By A.ID_Empresa, C.Data_Emissao_PV, A.ID_Pedido_Venda, A.ID_Pedido_Venda_Item, A.Data_Entrega_Item_PV, A.Serie_Lote, A.ID_Lote, A.ID_Almoxarifado, A.ID_Terceiro");
    return sql;
}

void TrptVD_Reservas_Ativas_PVs_nao_Finalizados::Preparar()
{
    emissao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    const bool todas = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Reservas_PV_Todas_Empresas, false);
    const QString sentenca = Sentenca_Reservas(todas ? 0 : frmMain->Empresa_Atual);
    if (cdsVD_Reservas_Ativas_PVs_nao_Finalizados.connection())
        Reabrir_Tabela(cdsVD_Reservas_Ativas_PVs_nao_Finalizados, sentenca);
    else
        Abrir_Tabela(cdsVD_Reservas_Ativas_PVs_nao_Finalizados, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"), sentenca);
}

void TrptVD_Reservas_Ativas_PVs_nao_Finalizados::Visualizar()
{
    Preparar();
    ReportPreview janela(qrptVD_Reservas_Ativas_PVs_nao_Finalizados.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.cbZoom->setCurrentText(QStringLiteral("Página inteira"));
    vx::showModal(janela);
}

void registerWindows_UrptVD_Reservas_Ativas_PVs_nao_Finalizados()
{
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TrptVD_Reservas_Ativas_PVs_nao_Finalizados"), [](QWidget &carregador) {
        TrptVD_Reservas_Ativas_PVs_nao_Finalizados relatorio(carregador.parentWidget());
        relatorio.Visualizar();
        return int(QDialog::Accepted);
    });
}
