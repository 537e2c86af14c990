#pragma once
// "Consulta de Lotes Reservados por Representante": the lot reservations of the current
// company, of one lot, of one lot position or of all lots (active ones first, then by the
// moment of reservation); a double-click opens one in the reservation window, the print
// button previews the list in its current order.
//
// Openers create it, set Lote and Nao_Mostrar_Reservas_Inativas, show it modally and read
// Modificacoes_Efetuadas_na_Reserva. Through the window registry the inputs are the
// property Lote (a map of the members of TkeyLote) and Nao_Mostrar_Reservas_Inativas, and
// the output is left as a property of its name.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QToolButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

// The key of a lot balance.
struct TkeyLote {
    QString Serie_Lote;    // empty: no lot
    qint64 ID_Lote = 0;    // 0: no lot
    int ID_Almoxarifado = 0; // 0: any warehouse
    qint64 ID_Terceiro = 0;
    double Qtde_Reservada = 0; // as the caller knows it; not read here
};

class TfrmCE_Consulta_Lote_Reserva : public QDialog {
public:
    explicit TfrmCE_Consulta_Lote_Reserva(QWidget *owner = nullptr);

    TkeyLote Lote;                              // all empty: every lot
    bool Nao_Mostrar_Reservas_Inativas = false; // only active reservations
    bool Modificacoes_Efetuadas_na_Reserva = false;

    vx::ClientDataSet cdsCE_Lote_Reserva{QStringLiteral("cdsCE_Lote_Reserva")};
    vx::DataSource dsCE_Lote_Reserva;

    QToolButton *btnPrimeiro = nullptr, *btnAnterior = nullptr, *btnProximo = nullptr, *btnUltimo = nullptr,
                *btnImprimir = nullptr;
    vx::DBGrid *grdPR_Expedicao = nullptr;

    // The list's select, given to the dataset, opened.
    void Carregar_Reservas();
    QString Sentenca_SQL_Reservas() const;

    void FormShow();
    void grdPR_ExpedicaoTitleClick(vx::Field *Campo);
    void grdPR_ExpedicaoDblClick();
    void btnImprimirClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Ler_Propriedades();
};
