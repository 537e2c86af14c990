#pragma once
// "Cancelamento de Cotação": the reason (of the current company) and the justification of a
// quotation's cancellation. Opened by name; on "OK" it leaves ID_Motivo_Cancelamento_Selecionado
// and Justificativa_Cancelamento_Selecionado also as properties. Closed otherwise, the reason
// stays 0.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class TfrmMotivo_Cancelamento_VD_Cotacao : public QDialog {
public:
    explicit TfrmMotivo_Cancelamento_VD_Cotacao(QWidget *owner = nullptr);

    int ID_Motivo_Cancelamento_Selecionado = 0;
    QString Justificativa_Cancelamento_Selecionado;

    vx::ClientDataSet cdsVD_Motivo_Cancelamento{QStringLiteral("cdsVD_Motivo_Cancelamento")};
    QComboBox *dblkpMotivo = nullptr;
    QPlainTextEdit *memoJustificativa = nullptr;
    QPushButton *btnAprovGerencia = nullptr;

    void btnAprovGerenciaClick();
};
