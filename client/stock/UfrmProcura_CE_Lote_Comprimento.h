#pragma once
// TfrmProcura_CE_Lote_Comprimento ("Procura de Lotes/Comprimentos"): the search of the lot
// lengths register. The user gives a lot, a warehouse and/or a third party; "Filtrar" leaves
// in Sentenca_SQL the register's list select with those conditions (empty when the dialog
// was closed without filtering; also left as a property of the same name).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
} // namespace vx

// The list of the lot lengths register: one row per lot, warehouse and third party of the
// current company that has length records, with the lot number, the third party's name and
// the lot's description. Conditions are appended to it ("  and A.…").
QString Sentenca_Base_Lote_Comprimento();

class TfrmProcura_CE_Lote_Comprimento : public QDialog {
public:
    explicit TfrmProcura_CE_Lote_Comprimento(QWidget *owner = nullptr);

    // ---- Output ----
    QString Sentenca_SQL;
    // ---- Working ----
    int ID_Terceiro = 0;

    vx::ClientDataSet cdsPG_Almoxarifado{QStringLiteral("cdsPG_Almoxarifado")};

    QLineEdit *edtLote = nullptr;
    QLineEdit *edtSerie_Lote = nullptr; // hidden: the series of the lot typed
    QLineEdit *edtID_Lote = nullptr;    // hidden: the number of the lot typed
    vx::DBLookupComboBox *dblkPG_Almoxarifado = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QPushButton *btnProc_Terceiro = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void edtLoteExit();
    void btnProc_TerceiroClick();
    void btnFiltrarClick();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
