#pragma once
// "Títulos": the titles of one third party in one financial position (to fall due, overdue,
// liquidated, or the open ones issued from a date), of the current company, its group or every
// company, with their totals per company group; a click on a column title sorts its grid, and a
// double click opens the title in the title register for a user with behaviour 67. Read-only.
//
// Public fields (properties of the same names through the registry): ID_Especies_Titulo (the
// species' ids joined by commas), ID_Terceiro_Selecionado, Todas_as_Filiais, Todas_as_Empresas,
// Trazer_Todas_Filiais_Terceiro_Selecionado (every registration of the CNPJ's root),
// Data_Inicial_para_Consulta (none when invalid) and the six position flags.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDate>
#include <QDialog>

namespace vx {
class DBGrid;
} // namespace vx

class TfrmFI_Titulo_Grid : public QDialog {
public:
    explicit TfrmFI_Titulo_Grid(QWidget *owner = nullptr);

    QString ID_Especies_Titulo;
    int ID_Terceiro_Selecionado = 0;
    bool Todas_as_Filiais = false;
    bool Todas_as_Empresas = false;
    bool Trazer_Todas_Filiais_Terceiro_Selecionado = false;
    QDate Data_Inicial_para_Consulta;
    bool Posicao_Atual_Titulos_a_Receber_a_Vencer = false;
    bool Posicao_Atual_Titulos_a_Receber_em_Atraso = false;
    bool Posicao_Atual_Titulos_a_Receber_Liquidados = false;
    bool Posicao_Atual_Titulos_a_Pagar_a_Vencer = false;
    bool Posicao_Atual_Titulos_a_Pagar_em_Atraso = false;
    bool Posicao_Atual_Titulos_a_Pagar_Liquidados = false;

    vx::ClientDataSet cdsFI_Titulo_Grid{QStringLiteral("cdsFI_Titulo_Grid")};
    vx::ClientDataSet cdsFI_Titulo_Grid_Totais{QStringLiteral("cdsFI_Titulo_Grid_Totais")};
    vx::DataSource dsFI_Titulo_Grid, dsFI_Titulo_Grid_Totais;
    vx::DBGrid *dbgTitulo_Grid = nullptr;
    vx::DBGrid *DBGrid1 = nullptr;

    void FormShow();
    void dbgTitulo_GridDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The conditions after the species, joined by "and" (the third party's is always among them).
    QString Condicoes() const;
    void Totalizar_por_Grupo();
};
