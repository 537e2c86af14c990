/*
 * Builds the two commission listings on shared bands and prints or lays them out. Each form's
 * constructor passes its columns to Montar, which assembles page, groups, detail, sums and footer
 * before any rows exist. Everything known later, such as the grouping label, the moment of issue
 * and the printing user, is therefore read through callbacks or a reference at print time. The
 * detailed form also hangs a child band under its detail and fills it with a query for the title
 * being printed. Paginas and Visualizar work on the same report.
 */
#include "client/finance/UrptFI_Relatorio_de_Titulos_Comissoes.h"

#include "client/finance/Relatorio_de_Comissoes.h"
#include "client/finance/UrptFI_Relatorio_de_Titulos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/system/Clock.h"

#include <QStringList>

using namespace vx::report;

namespace Relatorio_de_Comissoes {

// Value and balance sums are wider than the other sums.
const QString kSoma_Valor = QStringLiteral("##,###,##0.00");
const QString kSoma = QStringLiteral("#,###,##0.00");

// "Impresso por : " and the logged-in user's description.
QString qrlImpresso_PorPrint()
{
    // The parentheses keep the label outside the choice: without a main window the text is the
    // label alone, with no name after it.
    return QStringLiteral("Impresso por : ") + (frmMain ? Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed() : QString());
}

} // namespace Relatorio_de_Comissoes

// rows_ is built over cdsFI_Titulo, which the class declares earlier, so the dataset already
// exists here. Keep that order of declaration.
TrptFI_Relatorio_de_Titulos_Comissoes_Base::TrptFI_Relatorio_de_Titulos_Comissoes_Base(QWidget *owner) : owner_(owner), rows_(cdsFI_Titulo) {}

// Runs from the constructors, once per object, because it adds groups and bands to Relatorio_. The
// callbacks it installs capture this, so they are tied to this very object.
std::vector<double> TrptFI_Relatorio_de_Titulos_Comissoes_Base::Montar(const QString &legenda, const QString &item_agrupamento,
                                                                       const std::vector<ListingColumn> &colunas)
{
    namespace C = Relatorio_de_Comissoes;
    Report &r = Relatorio_;
    r.setTitle(QStringLiteral("Relatório de Títulos à Recber Comissões - ") + legenda);
    titulo_ = QStringLiteral("Relatório de Títulos à Receber (Comissões) - ") + legenda;
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(8, 8, 8, 8));
    // The company group is added before Grupo_Atual, which makes it the outer one. Nothing here
    // sorts the rows, so their order is up to whoever fills the dataset.
    Group &empresa = Cabecalho_e_Empresa_de_Titulos(r, rows_, 6.5, titulo_, QStringLiteral("Razao_Social_Empresa"));
    const double largura = r.pageSetup().printableRect().width();
    Group &atual = r.addGroup(QStringLiteral("Grupo_Atual"));
    atual.setKeyField(QStringLiteral("Campo_para_Agrupamento"));
    Band &cab_atual = atual.header().setHeight(5);
    cab_atual.addText(QStringLiteral("qrlTipo_Agrupamento"), {0, 0.5, 22, 4}).setBold(true);
    // The value starts at 22, where the label's box ends, and takes the rest: on a 210 wide page
    // with margins of 8, 194 - 22 = 172.
    cab_atual.addField(item_agrupamento, {22, 0.5, largura - 22, 4}, QStringLiteral("Campo_para_Agrupamento")).setBold(true);
    // Grupo_AtualBeforePrint: the grouping's label.
    cab_atual.beforePrint = [this](BandEvent &e) { e.band.text(QStringLiteral("qrlTipo_Agrupamento")).setText(Descr_Tipo_Agrupamento); };
    Band &titulos = cab_atual.addChild(QStringLiteral("qrbCabecalho_Colunas"), 5.5);
    Band &banda = r.detail();
    banda.setHeight(3.8);
    const std::vector<double> esquerdas = addColumns(titulos, banda, colunas, 0.5);
    titulos.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);

    // The masks change on a copy, after addColumns has used the originals, so the detail lines
    // keep their own format. Mascara_Grupo and Mascara_Totais stay empty, which makes the sums use
    // these column masks.
    std::vector<ListingColumn> somas = colunas;
    for (ListingColumn &c : somas)
        c.displayFormat = c.field == QLatin1String("Titulo_Valor") || c.field == QLatin1String("Titulo_Saldo") ? C::kSoma_Valor : C::kSoma;
    Totais_de_Titulos totais;
    totais.Item_Quem = QStringLiteral("qrlImpresso_Por");
    totais.Quem = [this](const ReportContext &) { return QVariant(impresso_por_); };
    // emissao_ goes in by reference and is still unset here; beforePrint fills it before the
    // footer needs it.
    Totais_e_Rodape_de_Titulos(r, atual, empresa, somas, esquerdas, totais, emissao_);
    // Who printed it, asked once per print.
    r.beforePrint = [this](Report &, bool) {
        emissao_ = vx::now();
        impresso_por_ = C::qrlImpresso_PorPrint();
    };
    return esquerdas;
}

vx::report::PageModel TrptFI_Relatorio_de_Titulos_Comissoes_Base::Paginas() { return Relatorio_.layout(); }

void TrptFI_Relatorio_de_Titulos_Comissoes_Base::Visualizar() { Mostrar_Relatorio_de_Titulos(Relatorio_, owner_, Relatorio_.title()); }

TrptFI_Relatorio_de_Titulos_Comissoes_Resumido::TrptFI_Relatorio_de_Titulos_Comissoes_Resumido(QWidget *owner)
    : TrptFI_Relatorio_de_Titulos_Comissoes_Base(owner)
{
    namespace R = Relatorio_de_Titulos;
    // The widths add up to 181 of the 194 printable. The returned left edges are not needed, as
    // this form adds no band of its own.
    Montar(QStringLiteral("Resumido"), QStringLiteral("qrdbNome_Razao_Representante"),
           {R::coluna("Razao_Social_Terceiro", "Razão Social", 60), R::coluna("Descr_Especie_Titulo", "Espécie", 30), R::valor("Titulo_Valor", "Valor", 20),
            R::valor("Titulo_Saldo", "Saldo", 20), R::valor("Juros_Saldo", "Juros", 17), R::valor("Multa_Saldo", "Multa", 17),
            R::valor("Abatimento_Valor", "Abatim.", 17)});
}

TrptFI_Relatorio_de_Titulos_Comissoes::TrptFI_Relatorio_de_Titulos_Comissoes(QWidget *owner) : TrptFI_Relatorio_de_Titulos_Comissoes_Base(owner)
{
    namespace R = Relatorio_de_Titulos;
    // The eleven widths add up to 174 of 194; a wider column has to fit in what remains.
    const std::vector<double> esquerdas =
        Montar(QStringLiteral("Detalhado"), QStringLiteral("qrdbCampo_para_Agrupamento"),
               {R::coluna("Razao_Social_Terceiro", "Razão Social", 28), R::coluna("Descr_Especie_Titulo", "Espécie", 16),
                R::coluna("Numero_Titulo", "Título", 14), R::data("Data_Emissao", "Emissão", 13), R::data("Data_Vencimento", "Vencimento", 13),
                R::coluna("Nome_Razao_Representante", "Representante", 24), R::valor("Titulo_Valor", "Valor", 15), R::valor("Titulo_Saldo", "Saldo", 15),
                R::valor("Juros_Saldo", "Juros", 12), R::valor("Multa_Saldo", "Multa", 12), R::valor("Abatimento_Valor", "Abatim.", 12)});
    // One line under each title, from the species column on; blank when its invoice has no items.
    Report &r = Relatorio_;
    Band &familias = r.detail().addChild(QStringLiteral("qrSubDetalhe_Familia_Produtos"), 3.8);
    // Index 1 is the second column of the list above, so reordering the columns moves this line
    // too.
    const double esquerda = esquerdas.at(1);
    familias.addText(QStringLiteral("qrlFamilia_Produtos"), {esquerda, 0, r.pageSetup().printableRect().width() - esquerda, 3.5});
    // Runs a query for every title line laid out, so long listings cost as many trips to the data.
    familias.beforePrint = [this](BandEvent &e) { e.band.text(QStringLiteral("qrlFamilia_Produtos")).setText(cdsFI_TituloAfterScroll(e.context)); };
}

QString TrptFI_Relatorio_de_Titulos_Comissoes::cdsFI_TituloAfterScroll(const ReportContext &Linha)
{
    // An ID_Titulo that is null or not a number becomes 0 here.
    const QString sql = Sentenca_Familias_do_Titulo(Linha.value(QStringLiteral("ID_Titulo")).toInt());
    // The dataset is kept between titles: once it has a connection, it is just reopened with the
    // next title's sentence.
    if (cdsDetalhe_Familia.connection())
        Reabrir_Tabela(cdsDetalhe_Familia, sql);
    else
        Abrir_Tabela(cdsDetalhe_Familia, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"), sql);
    QStringList familias;
    for (cdsDetalhe_Familia.first(); !cdsDetalhe_Familia.eof(); cdsDetalhe_Familia.next())
        familias << cdsDetalhe_Familia.fieldByName(QStringLiteral("Descricao_Tipo_Produto"))->asString().trimmed();
    // Rows holding "Camisas " and "Meias" give "Camisas/Meias". Repeated families are not merged,
    // and no rows give an empty text, hence the blank line.
    return familias.join(QLatin1Char('/')).trimmed();
}
