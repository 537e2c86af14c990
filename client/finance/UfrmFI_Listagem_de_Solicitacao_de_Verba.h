#pragma once
// "Relatório de Solicitação de Verba Liquidadas": the funding-request items of approved requests
// paid in a period by a finalised movement that was not cancelled, of the current company or of
// its group, optionally narrowed by the request's and the item's descriptions.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmFI_Listagem_de_Solicitacao_de_Verba : public QDialog {
public:
    explicit TfrmFI_Listagem_de_Solicitacao_de_Verba(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Solicitacao_Verba{QStringLiteral("cdsFI_Solicitacao_Verba")};

    vx::DBDateEdit *edtData_Pagamento_Inicial = nullptr, *edtData_Pagamento_Final = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    QLineEdit *edtDescricao_Geral = nullptr, *edtDescricao_Item = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnImprimirClick();
};

// The paid items of the period (dates as typed), by company, movement date, request and item.
QString Sentenca_Solicitacoes_Liquidadas(const QDate &Inicial, const QDate &Final, bool Todas_as_Filiais, const QString &Descricao_Geral,
                                         const QString &Descricao_Item);
