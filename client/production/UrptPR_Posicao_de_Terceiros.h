#pragma once
// The printouts of the positions of material with third parties, on A4 landscape: the company
// and the window's caption on each page, one group per third party headed by its name and the
// column titles and closed by "Total à Receber: " with its balance, "Total Geral à Receber: "
// at the end.
//
//   TrptPR_Posicao_de_Terceiros form(owner);
//   form.cdsPR_Posicao_de_Terceiros.cloneCursor(window.cdsPR_Posicao_de_Terceiros);
//   form.Titulo = window.windowTitle();
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Listing.h"
#include "platform/report/Report.h"

#include <QDateTime>

#include <vector>

class QWidget;

// Material of the company held by third parties.
class TrptPR_Posicao_de_Terceiros {
public:
    explicit TrptPR_Posicao_de_Terceiros(QWidget *owner = nullptr);
    virtual ~TrptPR_Posicao_de_Terceiros() = default;

    QString Titulo; // the window's caption

    vx::ClientDataSet cdsPR_Posicao_de_Terceiros{QStringLiteral("cdsPR_Posicao_de_Terceiros")};
    vx::report::Report qrptPR_Posicao_de_Terceiros;

    // Reads the company's name and lays the report out.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

protected:
    // The columns of a group, left to right, and the balance summed under them.
    TrptPR_Posicao_de_Terceiros(QWidget *owner, const std::vector<vx::report::ListingColumn> &Colunas, const QString &Campo_Saldo);

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_;
    vx::report::DataSetRows rows_;
};

// Third parties' material held by the company.
class TrptPR_Posicao_de_Terceiros_em_Nosso_Poder : public TrptPR_Posicao_de_Terceiros {
public:
    explicit TrptPR_Posicao_de_Terceiros_em_Nosso_Poder(QWidget *owner = nullptr);
};

// Previews Linhas (a clone, in their order) with the report form R under the title.
template <class R>
void Imprimir_Posicao_de_Terceiros(QWidget *Dono, vx::ClientDataSet &Linhas, const QString &Titulo)
{
    R relatorio(Dono);
    relatorio.cdsPR_Posicao_de_Terceiros.cloneCursor(Linhas);
    relatorio.Titulo = Titulo;
    relatorio.Visualizar();
}
