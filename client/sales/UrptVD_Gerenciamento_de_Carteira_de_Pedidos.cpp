#include "client/sales/UrptVD_Gerenciamento_de_Carteira_de_Pedidos.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QComboBox>

using namespace vx::report;

namespace Carteira_de_Pedidos_Relatorio {

struct Coluna_Carteira {
    const char *Campo;
    const char *Titulo;
    double Largura; // mm
    const char *Formato;
};

const Coluna_Carteira kColunas_Carteira[] = {
    {"PV_Numero_Item", "P.V.", 18, ""},
    {"Data_para_Entrega", "Data para Entrega", 32, "dd/mm/yyyy"},
    {"Descricao_Material_PV", "Descrição Material", 83, ""},
    {"Valor_Unitario_Item_PV", "Vlt. Unitário", 24, "#,##0.00000"},
    {"Quantidade_Pedida_Item_PV", "Qtd. Pedida", 28, "#,###,##0.000"},
    {"Quantidade_Atendida_Item_PV", "Qtd. Atendida", 28, "#,###,##0.000"},
    {"Qtde_Pronta", "Qtd. Pronta", 28, "#,###,##0.000"},
    {"Quantidade_Pendente", "Qtd. Pendente", 28, "#,###,##0.000"},
};

// The quantities each customer's footer sums.
bool Somado(const QString &campo)
{
    return campo.startsWith(QLatin1String("Quantidade_")) || campo == QLatin1String("Qtde_Pronta");
}

} // namespace Carteira_de_Pedidos_Relatorio

TrptVD_Gerenciamento_de_Carteira_de_Pedidos::TrptVD_Gerenciamento_de_Carteira_de_Pedidos(QWidget *owner)
    : owner_(owner), rows_(cdsVD_Pedido_Item_Entrega)
{
    using namespace Carteira_de_Pedidos_Relatorio;
    Report &r = qrptVD_Gerenciamento_de_Carteira_de_Pedidos;
    r.setTitle(QStringLiteral("Relatório Gerenciamento de Carteira de Pedidos"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setPrintIfEmpty(false);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalhoPagina = r.pageHeader();
    cabecalhoPagina.setHeight(10);
    cabecalhoPagina.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7})
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([](const ReportContext &ctx) {
            return QVariant(QStringLiteral("Relatorio de Gerenciamento de Carteira de Pedidos - ")
                            + ctx.text(QStringLiteral("Nome_Fantasia_Empresa")).trimmed());
        });

    Group &cliente = r.addGroup(QStringLiteral("qrgTerceiro"));
    cliente.setKeyField(QStringLiteral("Nome_Fantasia"));
    Band &cabecalho = cliente.header();
    cabecalho.setHeight(13);
    cabecalho.addText(QStringLiteral("qrlTerceiro"), {0, 1, 18, 5}, QStringLiteral("Terceiro")).setBold(true);
    cabecalho.addField(QStringLiteral("qrdbNome_Fantasia"), {18, 1, 150, 5}, QStringLiteral("Nome_Fantasia")).setBold(true);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    Band &rodape = cliente.footer();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Total"), 0, 0.5, largura);
    double x = 0;
    for (const Coluna_Carteira &c : kColunas_Carteira) {
        const QString campo = QString::fromLatin1(c.Campo);
        const QString formato = QString::fromLatin1(c.Formato);
        const bool numero = formato.startsWith(QLatin1Char('#'));
        const Qt::Alignment alinhamento = numero ? Qt::AlignRight : Qt::AlignLeft;
        cabecalho.addText(QStringLiteral("qrl") + campo, {x, 7, c.Largura - 1, 4}, QString::fromUtf8(c.Titulo))
            .setBold(true)
            .setAlignment(alinhamento);
        TextItem &item = detalhe.addField(QStringLiteral("qrdb") + campo, {x, 0, c.Largura - 1, 4}, campo).setAlignment(alinhamento);
        if (!formato.isEmpty())
            item.setDisplayFormat(formato);
        if (Somado(campo)) {
            // Each customer's own sums: the total starts again at each customer's header.
            r.addSum(QStringLiteral("tot") + campo, campo, TotalScope::Group, &cliente);
            rodape.addText(QStringLiteral("qrlTotal_") + campo, {x, 2, c.Largura - 1, 4})
                .setTotal(QStringLiteral("tot") + campo)
                .setDisplayFormat(QStringLiteral("###,###,##0.000"))
                .setAlignment(Qt::AlignRight)
                .setBold(true);
        }
        x += c.Largura;
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 12, largura);
    rodape.addText(QStringLiteral("qrlTotal"), {0, 2, 40, 4}, QStringLiteral("Total")).setBold(true);

    Band &rodapePagina = r.pageFooter();
    rodapePagina.setHeight(7);
    rodapePagina.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    rodapePagina.addText(QStringLiteral("qrlEmissao"), {0, 2, 16, 4}, QStringLiteral("Emissão:")).setBold(true);
    rodapePagina.addText(QStringLiteral("qrsData_Hora"), {16, 2, 36, 4}).setExpression([this](const ReportContext &) {
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    rodapePagina.addText(QStringLiteral("qrlEmitido_Por"), {56, 2, largura - 56 - 30, 4}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Emitido por: ") + emitidoPor_);
    });
    rodapePagina.addText(QStringLiteral("qrlPagina"), {largura - 28, 2, 14, 4}, QStringLiteral("Página:")).setBold(true);
    rodapePagina.addText(QStringLiteral("qrsPagina"), {largura - 14, 2, 14, 4}).setPageNumber(QStringLiteral("%1"));
}

void TrptVD_Gerenciamento_de_Carteira_de_Pedidos::Preparar()
{
    emissao_ = vx::now();
    emitidoPor_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
}

void TrptVD_Gerenciamento_de_Carteira_de_Pedidos::Visualizar()
{
    Preparar();
    if (!cdsVD_Pedido_Item_Entrega.active() || cdsVD_Pedido_Item_Entrega.isEmpty())
        return;
    ReportPreview janela(qrptVD_Gerenciamento_de_Carteira_de_Pedidos.layout(), owner_);
    janela.cbZoom->setCurrentText(QStringLiteral("Página inteira"));
    vx::showModal(janela);
}
