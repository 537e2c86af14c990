#pragma once
// "Movimentos da Solicitação de Verba": the treasury movements that paid a funding request, one
// row per payment line, with the request's data in read-only texts the request window fills. A
// double click opens the movement's consult. The caller sets ID_Solicitacao_Verba_Selecionada.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmConsulta_Movimento_SV : public QDialog {
public:
    explicit TfrmConsulta_Movimento_SV(QWidget *owner = nullptr);

    int ID_Solicitacao_Verba_Selecionada = 0;

    vx::ClientDataSet cdsFI_Movimento_Item_SV{QStringLiteral("cdsFI_Movimento_Item_SV")};
    vx::DataSource dsFI_Movimento_Item_SV;

    // ---- Components ----
    QLineEdit *edtSolicitacao_Verba = nullptr, *edtData_de_Previsao = nullptr, *edtStatus_SV = nullptr, *edtDescricao_Geral_SV = nullptr,
              *edtObservacao = nullptr, *edtValor_Total_Solicitado = nullptr, *edtValor_Total_Aprovado = nullptr, *edtValor_Total_Pago = nullptr;
    vx::DBGrid *dbgBaixas_Cancelamentos = nullptr;

    void FormShow();
    void dbgBaixas_CancelamentosDblClick();

protected:
    void showEvent(QShowEvent *event) override;
};
