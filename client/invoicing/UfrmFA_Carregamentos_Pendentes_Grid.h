#pragma once
// "Carregamentos Pendentes": the picker of the loading window. It lists the select the loading
// window hands over (one row per loading and customer), totals the gross quantities of the rows
// whose distribution is exactly "Retira" or "Entrega", and prints the list. A double click
// chooses the row's loading.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>
#include <QString>

class QAction;
class QLineEdit;
class QMenu;
namespace vx {
class DBGrid;
}

class TfrmFA_Carregamentos_Pendentes_Grid : public QDialog {
public:
    explicit TfrmFA_Carregamentos_Pendentes_Grid(QWidget *owner = nullptr);

    // ---- Public fields (also as properties of the same names) ----
    QString sSQL_Pendentes;              // in: the select to show
    qint64 ID_Carregamento_Selecionado = 0; // out: 0 = none

    vx::Decimal Total_Retira;
    vx::Decimal Total_Entrega;

    vx::ClientDataSet cdsFA_Carregamentos_Pendentes{QStringLiteral("cdsFA_Carregamentos_Pendentes")};
    vx::DataSource dsFA_Carregamentos_Pendentes{&cdsFA_Carregamentos_Pendentes};

    vx::DBGrid *dbgCarregamentos_Pendentes = nullptr;
    QLineEdit *edtTotal_Retira = nullptr;
    QLineEdit *edtTotal_Entrega = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *mniImprimir = nullptr;

    // Opens the select and totals the rows (what showing the window does).
    void Carregar_Pendentes();
    void dbgCarregamentos_PendentesDblClick();
    void mniImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool carregado_ = false;
};
