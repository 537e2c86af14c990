#pragma once
// TfrmProcura_CO_Requisicao ("Procura de Requisições"): the search of the requisition window's
// Filter. It leaves the select of the current company's requisitions where the user is the
// requisitioner or the approver (or, with an approver chosen, the user's own requisitions
// addressed to that approver) in Sentenca_SQL, also a property; empty when closed unsearched.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_CO_Requisicao : public QDialog {
public:
    explicit TfrmProcura_CO_Requisicao(QWidget *owner = nullptr);

    QString Sentenca_SQL;
    int ID_Resp_Aprovacao_Requisicao = 0;

    vx::ClientDataSet cdsCO_Status_Requisicao{QStringLiteral("cdsCO_Status_Requisicao")};

    vx::DBCalcEdit *RxCedtID_Requisicao = nullptr;
    vx::DBDateEdit *edtInicial_Inclusao = nullptr, *edtFinal_Inclusao = nullptr;
    vx::DBDateEdit *edtInicial_Aprovacao = nullptr, *edtFinal_Aprovacao = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Requisicao = nullptr;
    QLineEdit *edtResp_Aprovacao_Requisicao = nullptr;
    QPushButton *btnSelecionar_Resp_Aprovacao = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnFiltrarClick();
    void btnSelecionar_Resp_AprovacaoClick();
};
