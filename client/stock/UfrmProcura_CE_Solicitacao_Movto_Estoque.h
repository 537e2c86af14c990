#pragma once
// TfrmProcura_CE_Solicitacao_Movto_Estoque ("Filtro de Solicitações de Movimento de Estoque"):
// the filter of the stock movement requests. The user gives a request number, a status, a lot,
// inclusion and approval periods (either bound alone) and/or a requester; "Filtrar" leaves in
// Sentenca_SQL_Filtro the select of the company's requests with those conditions (empty when
// the dialog was closed without filtering).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_CE_Solicitacao_Movto_Estoque : public QDialog {
public:
    explicit TfrmProcura_CE_Solicitacao_Movto_Estoque(QWidget *owner = nullptr);

    // ---- Output ----
    QString Sentenca_SQL_Filtro;

    vx::ClientDataSet cdsCE_Status_Solicitacao_Movto_Estoque{QStringLiteral("cdsCE_Status_Solicitacao_Movto_Estoque")};

    QLineEdit *edtID_Solicitacao_Movto_Estoque = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Solic_Movto_Estoque = nullptr;
    QLineEdit *edtLote = nullptr;
    QLabel *lbLote = nullptr;
    vx::DBDateEdit *edtData_Inclusao_Inicial = nullptr;
    vx::DBDateEdit *edtData_Inclusao_Final = nullptr;
    vx::DBDateEdit *edtData_Aprovacao_Inicial = nullptr;
    vx::DBDateEdit *edtData_Aprovacao_Final = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QPushButton *btnProcura_Outro_Responsavel = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void edtLoteExit();
    void btnProcura_Outro_ResponsavelClick();
    void btnFiltrarClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    qint64 ID_Resp_Inclusao = 0;
};
