#pragma once
// TfrmProcura_CE_Solicitacao_Transf_Almoxarifado ("Procura Solicitação de Transferência entre
// Almoxarifado"): the filter of the warehouse transfer requests. The user gives a request
// number, a lot, a period of entry, an origin, a destination and/or a status; "Filtrar"
// leaves in Sentenca_SQL_Retorno the select of the company's requests with those conditions
// (empty when the dialog was closed without filtering; also left as a property of the same
// name). A period needs both dates; with one date alone there is no date condition.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_CE_Solicitacao_Transf_Almoxarifado : public QDialog {
public:
    explicit TfrmProcura_CE_Solicitacao_Transf_Almoxarifado(QWidget *owner = nullptr);

    // ---- Output ----
    QString Sentenca_SQL_Retorno;

    vx::ClientDataSet cdsPG_Almoxarifado{QStringLiteral("cdsPG_Almoxarifado")};
    vx::ClientDataSet cdsCE_Status_Solicitacao_Transf_Almoxarifado{QStringLiteral("cdsCE_Status_Solicitacao_Transf_Almoxarifado")};

    QLineEdit *edtID_Solicitacao_Transf_Almox = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtSerie_Lote = nullptr; // hidden: the series of the lot typed
    QLineEdit *edtID_Lote = nullptr;    // hidden: the number of the lot typed
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    vx::DBLookupComboBox *rxdblkpAlmoxarifado_Origem = nullptr;
    vx::DBLookupComboBox *rxdblkpAlmoxarifado_Destino = nullptr;
    vx::DBLookupComboBox *rxdblkpStatus = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void edtLoteExit();
    void btnFiltrarClick();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
