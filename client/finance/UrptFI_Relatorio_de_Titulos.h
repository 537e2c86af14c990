#pragma once
// The printouts of the titles report window. TrptFI_Relatorio_de_Titulos (A4 landscape): titles
// by company (a new page each) and by the chosen grouping, one line each, the write-off
// movements under a title on request, the notary dates when asked and present, and the sums of
// value, balance, interest, fine and rebate per grouping, company and report.
// TrptFI_Relatorio_de_Solicitacao_de_Verba (A4 portrait): payable titles and funding requests by
// company and date with the sums of value and balance. The window clones its rows into
// cdsFI_Titulo, sets the public fields and calls Visualizar.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Listing.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

// The columns of the titles listings: a text, an amount (right-aligned, with its mask) and a date.
namespace Relatorio_de_Titulos {
const QString kDetalhe = QStringLiteral("#,###,##0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
vx::report::ListingColumn coluna(const char *campo, const char *titulo, double largura);
vx::report::ListingColumn valor(const char *campo, const char *titulo, double largura, const QString &mascara = kDetalhe);
vx::report::ListingColumn data(const char *campo, const char *titulo, double largura);
} // namespace Relatorio_de_Titulos

// What the titles listings begin with: the rows, the font, the title across the page header and
// the company group ("Empresa:" and campo_empresa, largura_empresa wide or to the right edge),
// a new page for each company.
vx::report::Group &Cabecalho_e_Empresa_de_Titulos(vx::report::Report &r, vx::report::RowSource &linhas, double pontos, const QString &titulo,
                                                  const QString &campo_empresa, double largura_empresa = 0);

// What they end with: the sums per grouping, per company and of the report, and the page footer
// with the moment of issue, the text of Item_Quem and the page number.
struct Totais_de_Titulos {
    QString Prefixo_Grupo = QStringLiteral("Agrupamento");
    QString Rotulo_Grupo = QStringLiteral("Total por Agrupamento");
    QString Mascara_Grupo, Mascara_Totais; // empty: each column's own
    QString Item_Quem = QStringLiteral("qrlResponsavel");
    vx::report::Expression Quem = [](const vx::report::ReportContext &) { return QVariant(); };
};
void Totais_e_Rodape_de_Titulos(vx::report::Report &r, vx::report::Group &atual, vx::report::Group &empresa,
                                const std::vector<vx::report::ListingColumn> &colunas, const std::vector<double> &esquerdas,
                                const Totais_de_Titulos &totais, QDateTime &emissao);

// What the titles printouts share: the five sums of a totals band under their columns (the
// right-aligned ones), over `escopo`; and the preview, maximised, with its title.
void Somas_de_Titulos(vx::report::Report &r, vx::report::Band &banda, const QString &prefixo, const QString &rotulo,
                      const std::vector<vx::report::ListingColumn> &colunas, const std::vector<double> &esquerdas, vx::report::TotalScope escopo,
                      vx::report::Group *grupo, const QString &mascara);
void Mostrar_Relatorio_de_Titulos(vx::report::Report &r, QWidget *dono, const QString &titulo);
// The page of the treasury's listings: A4 landscape, 7 pt, the rows of fonte and the title
// centred on a 9 mm page header ("qrlTitulo"). Returns the printable width.
double Pagina_de_Listagem_Financeira(vx::report::Report &r, vx::report::RowSource &fonte, const QString &titulo);

class TrptFI_Relatorio_de_Titulos {
public:
    explicit TrptFI_Relatorio_de_Titulos(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Descr_Tipo_Agrupamento;
    bool Detalhar_Operacoes_Baixa = false;
    bool Agrupamento_por_Terceiro = false;
    int Tipo_de_Relatorio = 0;
    bool Listar_Informacoes_de_Acompanhamento_de_Cobranca = false;
    QString Titulo_Relatorio;

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::ClientDataSet cdsFI_Movimento{QStringLiteral("cdsFI_Movimento")};
    vx::report::Report QrptFI_Relatorio_de_Titulos;

    // The write-off movements of the current title (none without the detail option) and the
    // follow-up line's switch.
    void cdsFI_TituloAfterScroll(const vx::report::ReportContext &Linha);

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    vx::report::DataSetRows movimentos_;
    vx::report::SubDetail *qrsdFI_Movimento_ = nullptr;
    vx::report::Band *cbAcompanhamento_de_Cobranca_ = nullptr;
    QDateTime emissao_;
};

class TrptFI_Relatorio_de_Solicitacao_de_Verba {
public:
    explicit TrptFI_Relatorio_de_Solicitacao_de_Verba(QWidget *owner = nullptr);

    QString Tipo_Agrupamento;
    QString Titulo_Relatorio;

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::report::Report QrptFI_Relatorio_de_Solicitacao_de_Verba;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
};
